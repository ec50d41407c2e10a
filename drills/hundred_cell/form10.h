#pragma once

#include "designs/form10_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form10 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form10(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form10Design m_ui;
};

} // namespace kivora
