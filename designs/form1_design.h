#pragma once

#include "platform/builder.h"

#include <QPointF>

#include <array>

namespace kivora {

inline constexpr int menuRows = 11;

// The menu's drawing scale: one unit is 0.93 twip across and 0.9054545 twip down
// from the client area's top-left corner.
inline QPointF menuScaleToPixels(double x, double y)
{
    return {x * 0.93 / twipsPerPixel, y * 0.9054545 / twipsPerPixel};
}

// The menu: greeting, one row per drill (button, title, description), quit and
// print buttons, the background picture and four small pictures that wait just
// outside the visible area for the picture show.
struct Form1Design {
    Picture *Image1 = nullptr;
    Label *Label1 = nullptr;
    CommandButton *Command3 = nullptr; // やめる
    CommandButton *Command2 = nullptr; // 印刷
    std::array<CommandButton *, menuRows> Command1{};
    // The label indices do not follow the rows: row k's title and description
    // are rowTitle(k) and rowDescription(k); the unused indices stay null.
    std::array<Label *, 12> Label2{};
    std::array<Label *, 12> Label4{};
    Picture *Image2 = nullptr;
    Picture *Image3 = nullptr;
    Picture *Image4 = nullptr;
    Picture *Image5 = nullptr;

    Label *rowTitle(int row) const;
    Label *rowDescription(int row) const;

    void setupUi(QWidget *window);
};

} // namespace kivora
