#pragma once

#include "designs/frame_design.h"

#include <array>

namespace kivora {

// The text colour of every answer cell of a hundred-cell sheet after a start.
inline constexpr QColor entryNavy{0x00, 0x00, 0x40};

// The ten-by-ten sheet of answer cells with its column numbers above, its row
// numbers at the left and the corner between them. Row r of cells is the array
// Text(r + 1), indexed by column.
struct HundredCellGridControls {
    using CellRow = std::array<MultiLineTextBox *, 10>;

    CellRow Text1{};
    CellRow Text2{};
    CellRow Text3{};
    CellRow Text4{};
    CellRow Text5{};
    CellRow Text6{};
    CellRow Text7{};
    CellRow Text8{};
    CellRow Text9{};
    CellRow Text10{};
    // The column numbers 0 to 9, and the corner as member 10.
    std::array<Label *, 11> Label1{};
    // The row numbers.
    std::array<Label *, 10> Label2{};

    CellRow &row(int r);
    const CellRow &row(int r) const;
    MultiLineTextBox *cell(int r, int c) const;
};

// Builds the sheet of a hundred-cell window (Form9, Form10 or Form11), whose
// places and looks differ between the games and the word problems.
HundredCellGridControls setupHundredCellGrid(QWidget *window, DrillForm form);

} // namespace kivora
