#pragma once

#include "multiplication_sheet.h"

#include "designs/form12_design.h"
#include "frame/drill_window.h"

namespace kivora {

// The elevator of multiplication beside a ladder of short divisions.
class Form12 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        elevator::multiplication::ProblemSet problems;
    };

    Form12(State &state, const DrillServices &services, QWidget *parent = nullptr);

    const Form12Design &design() const { return m_ui; }

protected:
    void startProblems() override;
    void gradeProblems() override;

private:
    State &m_state;
    Form12Design m_ui;
};

} // namespace kivora
