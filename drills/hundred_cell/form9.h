#pragma once

#include "designs/form9_design.h"
#include "frame/drill_window.h"

namespace kivora {

class Form9 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
    };

    Form9(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override {}
    void gradeProblems() override {}

private:
    State &m_state;
    Form9Design m_ui;
};

} // namespace kivora
