#pragma once

#include "designs/division_grid_design.h"
#include "drills/written_column/long_division_rules.h"
#include "frame/drill_window.h"

namespace kivora {

// What a division sheet keeps between openings.
struct LongDivisionState {
    FrameState frame;
    longdivision::ProblemSet problems;
    std::array<longdivision::Working, longdivision::slotCount> working;
};

// A start of a division sheet: empties its figures, writes the instruction,
// draws the four problems of the level and shows them.
void startLongDivision(DivisionGridDesign &grid, Label &instruction, LongDivisionState &state,
                       RandomSource &random, longdivision::Kind kind, Level level);
// A grading: marks every figure against its written algorithm, shows every
// expected value and returns the points.
std::int16_t gradeLongDivision(DivisionGridDesign &grid, LongDivisionState &state, longdivision::Kind kind,
                               Level level);

// A sheet of four written divisions, graded row by row; the two division
// windows differ only in whether the dividends leave a remainder.
template <typename Design> class LongDivisionSheet : public DesignedDrillWindow<Design> {
public:
    using State = LongDivisionState;

protected:
    LongDivisionSheet(DrillForm form, longdivision::Kind kind, State &state, const DrillServices &services,
                      QWidget *parent)
        : DesignedDrillWindow<Design>(form, state.frame, services, parent), m_kind(kind), m_state(state)
    {
    }

    void startProblems() override
    {
        startLongDivision(this->m_ui, *this->frame().instructionLabel, m_state, this->random(), m_kind,
                          this->selectedLevel());
    }
    std::int16_t gradeProblems() override
    {
        return gradeLongDivision(this->m_ui, m_state, m_kind, this->selectedLevel());
    }

private:
    longdivision::Kind m_kind;
    State &m_state;
};

} // namespace kivora
