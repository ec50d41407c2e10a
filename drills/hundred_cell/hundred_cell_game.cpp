#include "hundred_cell_game.h"

#include "game_rules.h"

#include "frame/numbers.h"

namespace kivora {

HundredCellGame::HundredCellGame(DrillForm form, State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(form, state.frame, services, parent), m_state(state)
{
}

void HundredCellGame::attachGrid(const HundredCellGridControls &grid)
{
    m_grid = HundredCellGrid(grid);
}

void HundredCellGame::startProblems()
{
    hundredcell::ProblemSet &problems = m_state.problems;
    m_grid.clearGrid(problems.results);

    const Operation operation = selectedOperation();
    const Level level = selectedLevel();
    const HundredCellGridControls &grid = m_grid.controls();
    grid.Label1[10]->setText(hundredcell::cornerSign(operation));
    frame().instructionLabel->setText(hundredcell::instruction(form(), operation, level));
    hundredcell::drawRound(problems, random(), form(), operation, level);
    for (std::size_t c = 0; c < 10; ++c)
        grid.Label1[c]->setText(numberText(problems.colNumbers[c]));
    for (std::size_t r = 0; r < 10; ++r)
        grid.Label2[r]->setText(numberText(problems.rowNumbers[r]));
}

void HundredCellGame::gradeProblems()
{
    hundredcell::ProblemSet &problems = m_state.problems;
    const Operation operation = selectedOperation();
    m_grid.gradeGrid(score(), [&](int r, int c) {
        const auto row = static_cast<std::size_t>(r);
        const auto column = static_cast<std::size_t>(c);
        const hundredcell::CellResult result =
            hundredcell::cellResult(form(), operation, problems.colNumbers[column], problems.rowNumbers[row]);
        // A cell without an answer is stored as 0, as a start leaves every result.
        problems.results[row][column] = result.value_or(0.0f);
        return result;
    });
}

} // namespace kivora
