#pragma once

#include "drills/elevator/elevator_addition_rules.h"

#include "designs/form8_design.h"
#include "frame/drill_window.h"

namespace kivora {

// The elevator of repeated addition and subtraction: two columns worked from
// the top down, each step adding or taking away the same number once more.
class Form8 : public DesignedDrillWindow<Form8Design> {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        elevator::AdditionProblemSet problems;
    };

    Form8(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    std::int16_t gradeProblems() override;

private:
    State &m_state;
};

} // namespace kivora
