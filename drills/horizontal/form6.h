#pragma once

#include "order_of_operations_rules.h"

#include "designs/form6_design.h"
#include "frame/drill_window.h"

namespace kivora {

// The order-of-operations sheet: ten expressions whose operators and brackets
// are fixed, filled with new operands at each start.
class Form6 : public DesignedDrillWindow<Form6Design> {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        orderofoperations::ProblemSet problems;
    };

    Form6(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    std::int16_t gradeProblems() override;

private:
    State &m_state;
};

} // namespace kivora
