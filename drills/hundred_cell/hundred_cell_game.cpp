#include "hundred_cell_game.h"

#include "frame/number_rules.h"

namespace kivora {

void startHundredCellGame(HundredCellGrid &grid, Label &instruction, hundredcell::ProblemSet &problems,
                          RandomSource &random, hundredcell::Game game, Operation operation, Level level)
{
    grid.clearGrid(problems.results);
    const HundredCellGridControls &cells = grid.controls();
    cells.Label1[10]->setText(hundredcell::cornerSign(operation));
    instruction.setText(hundredcell::instruction(game, operation, level));
    hundredcell::drawRound(problems, random, game, operation, level);
    for (std::size_t c = 0; c < 10; ++c)
        cells.Label1[c]->setText(numberText(problems.colNumbers[c]));
    for (std::size_t r = 0; r < 10; ++r)
        cells.Label2[r]->setText(numberText(problems.rowNumbers[r]));
}

std::int16_t gradeHundredCellGame(HundredCellGrid &grid, hundredcell::ProblemSet &problems,
                                  hundredcell::Game game, Operation operation)
{
    return grid.gradeGrid([&](int r, int c) {
        const auto row = static_cast<std::size_t>(r);
        const auto column = static_cast<std::size_t>(c);
        const hundredcell::CellResult result =
            hundredcell::cellResult(game, operation, problems.colNumbers[column], problems.rowNumbers[row]);
        // A cell without an answer is stored as 0, as a start leaves every result.
        problems.results[row][column] = result.value_or(0.0f);
        return result;
    });
}

} // namespace kivora
