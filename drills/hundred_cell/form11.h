#pragma once

#include "designs/form11_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form11 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form11(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form11Design m_ui;
};

} // namespace kivora
