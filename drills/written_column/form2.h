#pragma once

#include "designs/form2_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form2 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form2(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form2Design m_ui;
};

} // namespace kivora
