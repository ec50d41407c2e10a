#pragma once

#include "designs/form2_design.h"
#include "drills/written_column/long_division.h"
#include "frame/drill_window.h"

namespace kivora {

// Long division without remainder: every dividend is a multiple of its divisor.
class Form2 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        DivisionProblemSet problems;
        std::array<DivisionWorking, divisionSlots> working;
    };

    Form2(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    void gradeProblems() override;

private:
    State &m_state;
    Form2Design m_ui;
};

} // namespace kivora
