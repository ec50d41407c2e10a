/*
 * Lays out fifteen column problems on a sheet whose frame is already built, deriving each position
 * from the problem's number. The first loop builds the labels and rules and the second the pupil's
 * boxes. The closing lines then adjust single members that depart from the grid, so they have to
 * follow both loops.
 */
#include "column_decimals_design.h"

namespace kivora {

void ColumnDecimalsDesign::setupColumns(QWidget *window, const FrameControls &frame, const QString &sign)
{
    DesignBuilder b(window);
    const QColor white(Qt::white);
    const QPalette &system = window->palette();
    // Operands take their colours from the window's palette, while the other three looks have a
    // fixed white back.
    const Look operand{.font = gothic(12),
                       .back = system.color(QPalette::Base),
                       .fore = system.color(QPalette::Text),
                       .align = Align::Right,
                       .border = true};
    const Look signLook{.text = sign, .font = mincho(12), .back = white, .autoSize = true};
    const Look answer{.font = gothic(12), .back = white, .align = Align::Right, .border = true};
    const Look result{.font = gothic(9.75), .back = white, .fore = correctionRed, .align = Align::Right};

    // Problem 7 is column 2 of row 1: left gives 480 + 2 * 1440 = 3360, and top gives 1560 because
    // the integer division drops the column.
    auto left = [](std::size_t i) { return 480 + 1440 * static_cast<int>(i % 5); };
    auto top = [](std::size_t i) { return 1560 * static_cast<int>(i / 5); };

    Label6[5] = frame.titleLine;
    for (std::size_t i = 0; i < problemCount; ++i) {
        const int n = static_cast<int>(i);
        const int x = left(i);
        const int y = top(i);
        Label1[i] = b.label(arrayName(QStringLiteral("Label1"), n), {x, 2280 + y, 975, 375}, operand);
        // Steps over member 5, already taken by the title line: problem 4 has sign 4, problem 5
        // has sign 6.
        const std::size_t s = i < 5 ? i : i + 1;
        Label6[s] = b.label(arrayName(QStringLiteral("Label6"), static_cast<int>(s)),
                            {x - 240, 2760 + y, 0, 0}, signLook);
        Label2[i] = b.label(arrayName(QStringLiteral("Label2"), n), {x, 2640 + y, 975, 375}, operand);
        Line2[i] =
            b.line(arrayName(QStringLiteral("Line2"), n), x - 240, 3000 + y, x + 960, 3000 + y, Qt::black);
        Label14[i] = b.label(arrayName(QStringLiteral("Label14"), n), {x, 3360 + y, 975, 375}, result);
    }
    // The pupil's boxes in problem order, so that the Tab key walks the rows.
    for (std::size_t i = 0; i < problemCount; ++i) {
        Text1[i] = b.multiLineTextBox(arrayName(QStringLiteral("Text1"), static_cast<int>(i)),
                                      {left(i), 3000 + top(i), 975, 375}, answer);
    }

    // The bottom row's boxes are taller; two results of the middle row stand
    // lower and the first of the bottom row is shorter.
    for (std::size_t i = 11; i < problemCount; ++i)
        Text1[i]->resize(Text1[i]->width(), twipsToPixels(405));
    // The grid would put this top edge at 3360 + 1560 = 4920, so it moves 120 down. The builder
    // takes twips, but direct widget calls need pixels.
    Label14[8]->move(Label14[8]->x(), twipsToPixels(5040));
    Label14[9]->move(Label14[9]->x(), twipsToPixels(5040));
    Label14[10]->resize(Label14[10]->width(), twipsToPixels(255));
}

} // namespace kivora
