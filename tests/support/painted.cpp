/*
 * Renders a widget to an image, then reads single pixels from it to check a sunken edge or find
 * and count ink. A control's rectangle from placeOnWindow fits an image that painted made of that
 * control's window, not of the control alone. The functions keep no state.
 */
#include "painted.h"

namespace kivora::test {

QImage painted(QWidget *widget)
{
    return widget->grab().toImage();
}

QRect placeOnWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

QString sunkenEdgeFault(const QImage &image, const QRect &box)
{
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor darkShadow(0x40, 0x40, 0x40);
    const QColor light(0xC0, 0xC0, 0xC0);
    const QColor white(0xFF, 0xFF, 0xFF);
    // QRect's bottom() and right() lie inside the box: top 10 with height 20 gives bottom 29, so
    // the inner line is row 28.
    const int midX = box.center().x();
    const int midY = box.center().y();
    const struct {
        const char *where;
        QPoint at;
        QColor expected;
    } samples[] = {
        {"top, outer", {midX, box.top()}, shadow},      {"top, inner", {midX, box.top() + 1}, darkShadow},
        {"left, outer", {box.left(), midY}, shadow},    {"left, inner", {box.left() + 1, midY}, darkShadow},
        {"bottom, outer", {midX, box.bottom()}, white}, {"bottom, inner", {midX, box.bottom() - 1}, light},
        {"right, outer", {box.right(), midY}, white},   {"right, inner", {box.right() - 1, midY}, light},
    };
    // Stops at the first mismatch, so later differences go unreported.
    for (const auto &s : samples) {
        const QColor got = image.pixelColor(s.at);
        if (got != s.expected) {
            return QStringLiteral("%1 at (%2, %3): %4, not %5")
                .arg(QLatin1String(s.where))
                .arg(s.at.x())
                .arg(s.at.y())
                .arg(got.name(), s.expected.name());
        }
    }
    return {};
}

InkRows inkRows(const QImage &image, const QRect &area, const QColor &back)
{
    InkRows rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != back) {
                // Negative means no ink yet; with ink in rows 4 and 9, first stays 4 while last
                // moves to 9.
                if (rows.first < 0)
                    rows.first = y;
                rows.last = y;
                // Leaves only the column loop, as one differing pixel settles the row.
                break;
            }
        }
    }
    return rows;
}

int inkIn(const QImage &image, const QRect &area, const QColor &back)
{
    // Stays 0 for an empty area, since neither loop then counts anything.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixelColor(x, y) != back;
    }
    return ink;
}

} // namespace kivora::test
