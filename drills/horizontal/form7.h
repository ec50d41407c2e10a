#pragma once

#include "decimal_rows_rules.h"

#include "designs/form7_design.h"
#include "frame/drill_window.h"

namespace kivora {

// The horizontal decimals sheet: twenty additions or subtractions of two
// decimals, marked by the operation selected at grading time.
class Form7 : public DesignedDrillWindow<Form7Design> {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        decimalrows::ProblemSet problems;
    };

    Form7(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    std::int16_t gradeProblems() override;

private:
    State &m_state;
};

} // namespace kivora
