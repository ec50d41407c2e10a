#pragma once

#include "hundred_cell_grid.h"
#include "problem_set.h"

#include "frame/drill_window.h"

namespace kivora {

// What the two hundred-cell games share: a start draws the heads of the
// operation and level chosen then, and a grading works every cell's result
// out from the heads by the operation chosen at grading, whatever the start was.
class HundredCellGame : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        hundredcell::ProblemSet problems;
    };

protected:
    HundredCellGame(DrillForm form, State &state, const DrillServices &services, QWidget *parent);

    // Called by the window's constructor once its design is built.
    void attachGrid(const HundredCellGridControls &grid);

    void startProblems() override;
    void gradeProblems() override;

private:
    State &m_state;
    HundredCellGrid m_grid{{}};
};

} // namespace kivora
