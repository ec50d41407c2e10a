#pragma once

#include "hundred_cell_rules.h"

#include "designs/hundred_cell_grid_design.h"
#include "frame/drill_rules.h"

#include <array>

namespace kivora {

// The answer cells of a hundred-cell sheet at a start and at a grading. The
// grid keeps no copy of the pupil's answers: grading reads the cells' texts.
class HundredCellGrid {
public:
    explicit HundredCellGrid(const HundredCellGridControls &controls);

    // Empties every cell in the entry colour. The rules zero the results, and
    // the frame's start empties the score and the score label.
    void clearGrid();

    // What the pupil wrote, in the cell order of the rules.
    hundredcell::CellTexts typedTexts() const;

    // Shows a grading: a right cell keeps its text and colour; a wrong or
    // empty one shows its correction in red.
    void showMarks(const Marks<hundredcell::cellCount> &marks);

    const HundredCellGridControls &controls() const { return m_controls; }

private:
    HundredCellGridControls m_controls;
    // The cells in the cell order of the rules, row by row.
    std::array<MultiLineTextBox *, hundredcell::cellCount> m_cells{};
};

} // namespace kivora
