#pragma once

#include "designs/form12_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form12 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form12(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form12Design m_ui;
};

} // namespace kivora
