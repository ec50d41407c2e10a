#pragma once

#include "designs/form3_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form3 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form3(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form3Design m_ui;
};

} // namespace kivora
