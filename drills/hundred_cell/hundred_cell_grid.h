#pragma once

#include "hundred_cell_rules.h"

#include "designs/hundred_cell_grid_design.h"

#include <cstdint>
#include <functional>

namespace kivora {

// The answer cells of a hundred-cell sheet at a start and at a grading. The
// grid keeps no copy of the pupil's answers: grading reads the cells' texts.
class HundredCellGrid {
public:
    explicit HundredCellGrid(const HundredCellGridControls &controls) : m_controls(controls) {}

    // Empties every cell in the entry colour and zeroes the results. The
    // score and the score label are emptied by the frame's start.
    void clearGrid(hundredcell::ResultTable &results);

    // Works out and returns the right answer of cell (r, c) just before the
    // cell is judged.
    using ResultSource = std::function<hundredcell::CellResult(int r, int c)>;

    // Judges every cell, column by column: a right cell earns a point and
    // keeps its text and colour; a wrong or empty one shows its correction
    // in red. Returns the points.
    std::int16_t gradeGrid(const ResultSource &resultOf);

    const HundredCellGridControls &controls() const { return m_controls; }

private:
    HundredCellGridControls m_controls;
};

} // namespace kivora
