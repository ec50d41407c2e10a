/*
 * Lays out twenty one-line problems in two columns of ten under the shared frame. A problem number
 * splits into a column (i / 10) and a line (i % 10), which choose the x places and the height.
 * Operands, answers and corrections are stored by problem number, but signs and equals signs share
 * one array with another numbering, which signIndex works out.
 */
#include "form7_design.h"

namespace kivora {

namespace {

constexpr QColor white{0xFF, 0xFF, 0xFF};
constexpr QColor black{0x00, 0x00, 0x00};
constexpr QColor firstGreen{0xC0, 0xFF, 0xC0};
constexpr QColor secondYellow{0xFF, 0xFF, 0x80};

constexpr int firstLineY = 2520;
constexpr int lineStep = 480;

// The x of each part of a problem line, left column then right column.
struct ColumnPlaces {
    int first;
    int sign;
    int second;
    int equals;
    int answer;
    int correction;
};
// The columns don't differ by one fixed shift: most parts move by 3720, the correction by 3840.
constexpr ColumnPlaces columns[2] = {{120, 840, 1200, 1920, 2160, 3120},
                                     {3840, 4560, 4920, 5640, 5880, 6960}};

std::size_t signIndex(int column, int line)
{
    return static_cast<std::size_t>(20 * column + line);
}

} // namespace

Label *Form7Design::signLabel(int i) const
{
    return Label10[signIndex(i / 10, i % 10)];
}

void Form7Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form7);

    DesignBuilder b(window);
    const Look first{.font = gothic(11.25), .back = firstGreen, .align = Align::Center, .border = true};
    const Look second{.font = gothic(11.25), .back = secondYellow, .align = Align::Center, .border = true};
    // Each sign starts as a plus; signLabel hands out the label for a caller that needs another
    // one.
    const Look sign{.text = QStringLiteral("＋"), .font = mincho(12), .back = white};
    const Look equals{.text = QStringLiteral("＝"), .font = mincho(12), .back = white};
    const Look answer{
        .font = gothic(11.25), .back = white, .fore = black, .align = Align::Center, .border = true};
    const Look correction{.font = mincho(9), .back = white, .fore = correctionRed};

    for (int i = 0; i < 20; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int column = i / 10;
        const int line = i % 10;
        const ColumnPlaces &x = columns[column];
        const int y = firstLineY + lineStep * line;
        Label1[n] = b.label(arrayName(QStringLiteral("Label1"), i), {x.first, y, 615, 375}, first);
        const std::size_t s = signIndex(column, line);
        Label10[s] =
            b.label(arrayName(QStringLiteral("Label10"), static_cast<int>(s)), {x.sign, y, 255, 255}, sign);
        Label2[n] = b.label(arrayName(QStringLiteral("Label2"), i), {x.second, y, 615, 375}, second);
        // The equals sign stands ten places after the sign of the same line, so 23 is followed by
        // 33.
        Label10[s + 10] = b.label(arrayName(QStringLiteral("Label10"), static_cast<int>(s + 10)),
                                  {x.equals, y, 255, 255}, equals);
        Text1[n] = b.multiLineTextBox(arrayName(QStringLiteral("Text1"), i), {x.answer, y, 855, 375}, answer);
        Label11[n] =
            b.label(arrayName(QStringLiteral("Label11"), i), {x.correction, y, 495, 255}, correction);
    }
}

} // namespace kivora
