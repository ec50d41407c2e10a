#pragma once

#include "designs/form6_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form6 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form6(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form6Design m_ui;
};

} // namespace kivora
