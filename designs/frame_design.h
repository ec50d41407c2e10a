#pragma once

#include "platform/builder.h"

#include <array>

namespace kivora {

// The eleven drill windows, numbered as the menu opens them.
enum class DrillForm { Form2 = 2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12 };

inline constexpr QColor drillBackground{0xFF, 0xE0, 0xC0};
inline constexpr QColor correctionRed{0xFF, 0x00, 0x00};
inline constexpr QColor buttonBack{0xC0, 0xC0, 0xFF};

// The frame parts that every drill window shares: title line, sheet header,
// instruction label, decoration, seconds display, score label, the four buttons
// and the level and operation groups. Members that a window lacks stay null.
struct FrameControls {
    Label *titleLine = nullptr;
    std::array<Line *, 2> Line1{};

    // The sheet header, filled in by the pupil and never read.
    TextBox *monthBox = nullptr;
    TextBox *dayBox = nullptr;
    TextBox *nameBox = nullptr;
    Label *monthLabel = nullptr;
    Label *dayLabel = nullptr;
    Label *nameLabel = nullptr;

    Label *instructionLabel = nullptr;
    Picture *Image2 = nullptr;
    std::array<Shape *, 5> Shape5{};

    // The seconds display: caption, count and its rounded frame.
    Label *Label5 = nullptr;
    Label *Label4 = nullptr;
    Shape *Shape1 = nullptr;

    Label *scoreLabel = nullptr;

    CommandButton *Command1 = nullptr; // スタート
    CommandButton *Command3 = nullptr; // さいてん
    CommandButton *Command2 = nullptr; // back to the menu
    CommandButton *Command5 = nullptr; // いんさつ

    GroupFrame *Frame2 = nullptr; // レベル
    OptionButton *Option5 = nullptr;
    OptionButton *Option6 = nullptr;
    OptionButton *Option7 = nullptr;

    GroupFrame *Frame1 = nullptr; // えらんでね
    OptionButton *Option1 = nullptr;
    OptionButton *Option2 = nullptr;
    OptionButton *Option3 = nullptr;
    OptionButton *Option4 = nullptr;
};

// Sets up the window itself (title bar, client size, background) and builds its
// frame parts. A window's own design calls it first and then adds its problems.
FrameControls setupFrame(QWidget *window, DrillForm form);

// The prompts with which a window greets the pupil each time it opens.
QString longLoadPrompt();
QString shortLoadPrompt();

} // namespace kivora
