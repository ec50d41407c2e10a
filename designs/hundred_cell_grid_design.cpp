/*
 * Builds the ten-by-ten answer sheet for one of three windows and gives access to its cells by row
 * and column. The setup function first settles places and looks from the window's form, then
 * creates the column heads, corner, row heads and cells, and returns their pointers by value. Its
 * cell loop stores through the same row lookup that callers use later, so both agree on which
 * array is which row.
 */
#include "hundred_cell_grid_design.h"

namespace kivora {

namespace {

// Pointers to members let a row number pick one of ten separately named arrays. The order here is
// the row order: entry 2 must stay Text3, because the control names are built from r + 1.
constexpr std::array rows{&HundredCellGridControls::Text1, &HundredCellGridControls::Text2,
                          &HundredCellGridControls::Text3, &HundredCellGridControls::Text4,
                          &HundredCellGridControls::Text5, &HundredCellGridControls::Text6,
                          &HundredCellGridControls::Text7, &HundredCellGridControls::Text8,
                          &HundredCellGridControls::Text9, &HundredCellGridControls::Text10};

constexpr int cellWidth = 615;
constexpr int cellHeight = 375;
// Cells stand 15 twips closer than their size, so that neighbouring borders
// lie on each other and the hundred cells form one block.
constexpr int columnStep = 600;
constexpr int rowStep = 360;
// One columnStep right of rowHeadX (480 + 600), so the row heads overlap the first column by the
// same 15 twips.
constexpr int firstColumnX = 1080;
constexpr int rowHeadX = 480;

constexpr QColor white{0xFF, 0xFF, 0xFF};
constexpr QColor columnGreen{0xC0, 0xFF, 0xC0};
constexpr QColor rowYellow{0xFF, 0xFF, 0x80};
constexpr QColor wordProblemCyan{0xC0, 0xFF, 0xFF};

} // namespace

// The index is unchecked, so r must be 0 to 9.
HundredCellGridControls::CellRow &HundredCellGridControls::row(int r)
{
    return this->*rows[static_cast<std::size_t>(r)];
}

const HundredCellGridControls::CellRow &HundredCellGridControls::row(int r) const
{
    return this->*rows[static_cast<std::size_t>(r)];
}

MultiLineTextBox *HundredCellGridControls::cell(int r, int c) const
{
    return row(r)[static_cast<std::size_t>(c)];
}

HundredCellGridControls setupHundredCellGrid(QWidget *window, DrillForm form)
{
    const bool wordProblems = form == DrillForm::Form11;
    // The word-problem sheet stands higher, with borderless heads on the window's colour.
    const int headY = wordProblems ? 1200 : 1440;
    // Both first rows lie one rowStep below their heads: 1200 + 360 and 1440 + 360.
    const int firstRowY = wordProblems ? 1560 : 1800;

    Look columnHead{.font = gothic(11.25), .back = columnGreen, .align = Align::Center, .border = true};
    Look rowHead{.font = gothic(11.25), .back = rowYellow, .align = Align::Center, .border = true};
    Look corner = columnHead;
    Look cellLook{.font = gothic(9), .align = Align::Center, .border = true};
    if (wordProblems) {
        // Assigning a whole new Look also drops the border set above, while cellLook below changes
        // only its background and keeps its border.
        columnHead = {.font = gothic(14.25), .back = Qt::transparent, .align = Align::Center};
        rowHead = columnHead;
        corner = {.font = gothic(15.75), .back = Qt::transparent, .align = Align::Center};
        cellLook.back = wordProblemCyan;
    }

    DesignBuilder b(window);
    HundredCellGridControls g;
    const QString label1 = QStringLiteral("Label1");
    const QString label2 = QStringLiteral("Label2");

    for (int c = 0; c < 10; ++c) {
        // The wider head runs 135 twips into column 4's place (735 - 600); the heads are
        // transparent on this sheet.
        const int width = wordProblems && c == 3 ? 735 : cellWidth;
        g.Label1[static_cast<std::size_t>(c)] = b.label(
            arrayName(label1, c), {firstColumnX + columnStep * c, headY, width, cellHeight}, columnHead);
    }
    g.Label1[10] = b.label(arrayName(label1, 10), {rowHeadX, headY, cellWidth, cellHeight}, corner);
    for (int r = 0; r < 10; ++r) {
        // These two heads reach 135 twips below their row's step; the rows themselves stay evenly
        // spaced.
        const int height = wordProblems && (r == 7 || r == 9) ? 495 : cellHeight;
        g.Label2[static_cast<std::size_t>(r)] =
            b.label(arrayName(label2, r), {rowHeadX, firstRowY + rowStep * r, cellWidth, height}, rowHead);
    }

    for (int r = 0; r < 10; ++r) {
        const QString name = QStringLiteral("Text%1").arg(r + 1);
        for (int c = 0; c < 10; ++c) {
            // A fresh copy for each cell keeps the top-left cell's special colours from spreading
            // to the others.
            Look look = cellLook;
            if (!wordProblems && r == 0 && c == 0) {
                look.back = white;
                if (form == DrillForm::Form9)
                    look.fore = correctionRed;
            }
            g.row(r)[static_cast<std::size_t>(c)] = b.multiLineTextBox(
                arrayName(name, c),
                {firstColumnX + columnStep * c, firstRowY + rowStep * r, cellWidth, cellHeight}, look);
        }
    }
    return g;
}

} // namespace kivora
