/*
 * Carries out a start and a grading of a hundred-cell game. The heads in the problem set link the
 * two: a start draws and shows them, and a grading works the results out from them.
 */
#include "hundred_cell_game.h"

#include "frame/number_rules.h"

namespace kivora {

void startHundredCellGame(HundredCellGrid &grid, Label &instruction, hundredcell::ProblemSet &problems,
                          RandomSource &random, hundredcell::Game game, Operation operation, Level level)
{
    grid.clearGrid();
    hundredcell::clearResults(problems);
    const HundredCellGridControls &cells = grid.controls();
    // Label1 holds the column heads at 0 to 9 and the corner at 10.
    cells.Label1[10]->setText(hundredcell::cornerSign(operation));
    instruction.setText(hundredcell::instruction(game, operation, level));
    hundredcell::drawRound(problems, random, game, operation, level);
    // The labels can be filled only after the draw, which writes the heads.
    for (std::size_t c = 0; c < 10; ++c)
        cells.Label1[c]->setText(numberText(problems.colNumbers[c]));
    for (std::size_t r = 0; r < 10; ++r)
        cells.Label2[r]->setText(numberText(problems.rowNumbers[r]));
}

std::int16_t gradeHundredCellGame(HundredCellGrid &grid, hundredcell::ProblemSet &problems,
                                  hundredcell::Game game, Operation operation)
{
    const Marks<hundredcell::cellCount> marks =
        hundredcell::gradeGame(problems, game, operation, grid.typedTexts());
    grid.showMarks(marks);
    return marks.points;
}

} // namespace kivora
