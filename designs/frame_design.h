#pragma once

#include "platform/builder.h"

#include <array>
#include <vector>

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

// The sheet header's boxes and labels: month box, month label, day box, day
// label, name label, name box. The division sheets share their header's
// control arrays with the working rows; the elevator sheets have it on the
// title line.
enum class HeaderKind { Division, Common, Elevator };

struct HeaderPlaces {
    Twips monthBox, monthLabel, dayBox, dayLabel, nameLabel, nameBox;
};

// The seconds display: small beside the score, or large under the sheet with
// its caption in a white box.
enum class StopwatchStyle { Small, Large };

// The score label: small (Label17) beside the seconds display, or large
// (Label9) under the sheet.
enum class ScoreStyle { Small, Large };

// What the opening writes into the instruction label: nothing (the design's
// text stays), the long prompt or the short one.
enum class LoadPrompt { None, Long, Short };

struct OptionPlace {
    QString text;
    Twips place;
};

// The operation group, where a window has one.
struct OperationGroup {
    Twips frame; // width 0: no group
    std::vector<OptionPlace> options;
    Font font;
    bool visible = true;
};

// One drill window's frame: its texts, where its parts stand, how they look
// and what its frame steps do that other windows' do not.
struct FrameFacts {
    DrillForm form;
    QString titleBar;
    QString titleLine;
    QString quitButton;
    // The design's text of the instruction label; empty where the opening
    // writes a prompt.
    QString instruction;

    // What the frame steps do on this window.
    bool prints = false;            // the print button prints the window
    bool keepsScoreAtStart = false; // a start leaves the last score shown
    QString scoreSuffix;            // follows the score number
    LoadPrompt loadPrompt = LoadPrompt::None;

    int clientWidth = 0;
    int clientHeight = 0;
    // The title line's control: a single Label6, or this member of a Label6 array.
    int titleLineIndex = -1;
    Twips titleLinePlace;
    HeaderKind header = HeaderKind::Common;
    HeaderPlaces headerPlaces;
    bool kanaHeader = false; // "がつ", "にち", "なまえ" instead of "月", "日", "名前"
    Font instructionFont;
    std::optional<QColor> instructionColour;
    Twips instructionPlace;
    // The decoration: a single Image2, or this member of an Image2 array.
    int decorationIndex = -1;
    Twips decorationPlace;
    StopwatchStyle stopwatch = StopwatchStyle::Small;
    Font secondsFont;     // of the count Label4
    int squaresShift = 0; // how much lower the five squares stand (large style)
    Twips shape1, label5, label4;
    ScoreStyle score = ScoreStyle::Small;
    Twips scorePlace;
    Align scoreAlign = Align::Left;
    Twips command1, command3, command2, command5;
    Twips levelGroup; // width 0: no level group
    QColor levelCaption;
    Font levelFont;
    bool thirdLevel = true; // whether "ﾚﾍﾞﾙ３" is offered
    OperationGroup operations;
};

// The row of the table for one window.
const FrameFacts &frameFacts(DrillForm form);

// Sets up the window itself (title bar, client size, background) and builds its
// frame parts. A window's own design calls it first and then adds its problems.
FrameControls setupFrame(QWidget *window, DrillForm form);

// The prompts with which a window greets the pupil each time it opens.
QString longLoadPrompt();
QString shortLoadPrompt();

} // namespace kivora
