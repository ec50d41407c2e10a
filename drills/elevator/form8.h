#pragma once

#include "designs/form8_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form8 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form8(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form8Design m_ui;
};

} // namespace kivora
