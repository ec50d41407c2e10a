#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

namespace kivora::test {

// What a window or control looks like as painted, not as its palette says.

// The pixels of a widget and everything on it, as painted now.
QImage painted(QWidget *widget);

// Where a control stands on its window, in the window's pixels.
QRect placeOnWindow(const QWidget *control);

// Empty when `box` (in the image's pixels) shows the classic sunken edge of a
// text box at the middle of each side: the outer line shadow grey above and
// left and white below and right, the inner line dark grey above and left and
// light grey below and right. Otherwise which pixel differs.
QString sunkenEdgeFault(const QImage &image, const QRect &box);

// The first and last rows of `area` with a pixel of another colour than
// `back`; -1 for both when there is none.
struct InkRows {
    int first = -1;
    int last = -1;
};
InkRows inkRows(const QImage &image, const QRect &area, const QColor &back);

// How many pixels of `area` differ from `back`.
int inkIn(const QImage &image, const QRect &area, const QColor &back);

} // namespace kivora::test
