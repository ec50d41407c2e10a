#pragma once

#include "drills/elevator/elevator_multiplication_rules.h"

#include "designs/form12_design.h"
#include "frame/drill_window.h"

namespace kivora {

// The elevator of multiplication beside a ladder of short divisions.
class Form12 : public DesignedDrillWindow<Form12Design> {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        elevator::MultiplicationProblemSet problems;
    };

    Form12(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    std::int16_t gradeProblems() override;

private:
    State &m_state;
};

} // namespace kivora
