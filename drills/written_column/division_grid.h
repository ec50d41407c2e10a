#pragma once

#include "designs/division_grid_design.h"
#include "drills/written_column/long_division_rules.h"

namespace kivora {

// The steps by which both division sheets put their problems on the four
// figures and take the pupil's working off them.

// Empties every quotient box, working row and correction box.
void clearDivisionGrid(DivisionGridDesign &grid);

// Shows each slot's divisor and dividend, and rows 5 and 6 with their
// corrections only for three quotient digits.
void showDivisionProblems(DivisionGridDesign &grid, const longdivision::ProblemSet &set, Level level);

// What the pupil typed, slot by slot: the quotient box, then working rows 1
// to 6, hidden rows included.
std::array<longdivision::Boxes, longdivision::slotCount> divisionBoxes(const DivisionGridDesign &grid);

// The correction boxes of the whole sheet in the order of the sheet's marks:
// figure by figure, the quotient's first, then rows 1 to 6.
std::array<TextBox *, longdivision::boxCount> divisionCorrectionBoxes(const DivisionGridDesign &grid);

} // namespace kivora
