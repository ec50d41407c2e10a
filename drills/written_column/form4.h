#pragma once

#include "designs/form4_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form4 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form4(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form4Design m_ui;
};

} // namespace kivora
