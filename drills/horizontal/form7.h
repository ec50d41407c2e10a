#pragma once

#include "designs/form7_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form7 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form7(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form7Design m_ui;
};

} // namespace kivora
