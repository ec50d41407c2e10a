#pragma once

#include "designs/column_decimals_design.h"
#include "drills/written_column/column_decimals_rules.h"
#include "frame/drill_window.h"

namespace kivora {

// What a column-decimals sheet keeps between openings.
struct ColumnDecimalsState {
    FrameState frame;
    columndecimals::ProblemSet problems;
};

// A start: empties the fifteen problems, draws new ones and shows them.
void startColumnDecimals(const ColumnDecimalsDesign &ui, columndecimals::ProblemSet &problems,
                         RandomSource &random, columndecimals::Sheet sheet, Level level);
// A grading: marks the fifteen answers, shows every right result and returns the points.
std::int16_t gradeColumnDecimals(const ColumnDecimalsDesign &ui, columndecimals::ProblemSet &problems,
                                 columndecimals::Sheet sheet);

// A sheet of fifteen column additions or subtractions of decimals, 6 points
// each; the two windows differ only in their operation and design texts.
template <typename Design> class ColumnDecimalsSheet : public DesignedDrillWindow<Design> {
public:
    using State = ColumnDecimalsState;

protected:
    ColumnDecimalsSheet(DrillForm form, columndecimals::Sheet sheet, State &state,
                        const DrillServices &services, QWidget *parent)
        : DesignedDrillWindow<Design>(form, state.frame, services, parent), m_sheet(sheet), m_state(state)
    {
    }

    void startProblems() override
    {
        startColumnDecimals(this->m_ui, m_state.problems, this->random(), m_sheet, this->selectedLevel());
    }
    std::int16_t gradeProblems() override
    {
        return gradeColumnDecimals(this->m_ui, m_state.problems, m_sheet);
    }

private:
    columndecimals::Sheet m_sheet;
    State &m_state;
};

} // namespace kivora
