#pragma once

#include "hundred_cell_grid.h"
#include "hundred_cell_rules.h"

#include "frame/drill_window.h"

namespace kivora {

// What a hundred-cell game keeps between openings.
struct HundredCellGameState {
    FrameState frame;
    hundredcell::ProblemSet problems;
};

// A start of a hundred-cell game: empties the grid and forgets the results,
// writes the corner sign and the instruction, draws the heads of the
// operation and level and shows them.
void startHundredCellGame(HundredCellGrid &grid, Label &instruction, hundredcell::ProblemSet &problems,
                          RandomSource &random, hundredcell::Game game, Operation operation, Level level);
// A grading: marks the cells' texts by the game's rules for the operation
// chosen now, shows the corrections and returns the points.
std::int16_t gradeHundredCellGame(HundredCellGrid &grid, hundredcell::ProblemSet &problems,
                                  hundredcell::Game game, Operation operation);

// What the two hundred-cell games share: a start draws the heads of the
// operation and level chosen then, and a grading works every cell's result
// out from the heads by the operation chosen at grading, whatever the start was.
template <typename Design> class HundredCellGame : public DesignedDrillWindow<Design> {
public:
    using State = HundredCellGameState;

protected:
    HundredCellGame(DrillForm form, hundredcell::Game game, State &state, const DrillServices &services,
                    QWidget *parent)
        : DesignedDrillWindow<Design>(form, state.frame, services, parent), m_game(game), m_state(state),
          m_grid(this->m_ui.grid)
    {
    }

    void startProblems() override
    {
        startHundredCellGame(m_grid, *this->frame().instructionLabel, m_state.problems, this->random(),
                             m_game, this->selectedOperation(), this->selectedLevel());
    }
    std::int16_t gradeProblems() override
    {
        return gradeHundredCellGame(m_grid, m_state.problems, m_game, this->selectedOperation());
    }

private:
    hundredcell::Game m_game;
    State &m_state;
    HundredCellGrid m_grid;
};

} // namespace kivora
