#pragma once

#include "hundred_cell_grid.h"
#include "hundred_cell_rules.h"

#include "designs/form11_design.h"
#include "frame/drill_window.h"

namespace kivora {

// The hundred-cell word-problem page: a start numbers the columns and rows 0
// to 9, and a click on a cell poses that cell's word problem, at any time.
class Form11 : public DesignedDrillWindow<Form11Design> {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        // The column and row numbers of a start. Posing a problem of column c
        // keeps its two drawn values in colNumbers(c) and rowNumbers(c); the
        // numbers shown on the sheet stay as the start wrote them.
        hundredcell::ProblemSet problems;
    };

    Form11(State &state, const DrillServices &services, QWidget *parent = nullptr);

    // The click of cell (row, column): draws the cell's problem anew, shows its
    // text in the instruction label and stores its answer for the grading.
    void poseProblem(int row, int column);

protected:
    void startProblems() override;
    std::int16_t gradeProblems() override;

private:
    State &m_state;
    HundredCellGrid m_grid;
};

} // namespace kivora
