#pragma once

#include "designs/form3_design.h"
#include "drills/written_column/long_division.h"
#include "frame/drill_window.h"

namespace kivora {

// Long division with remainder: every dividend leaves a remainder the pupil carries down to the last row.
class Form3 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        DivisionProblemSet problems;
        std::array<DivisionWorking, divisionSlots> working;
    };

    Form3(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    void gradeProblems() override;

private:
    State &m_state;
    Form3Design m_ui;
};

} // namespace kivora
