#pragma once

#include "designs/form5_design.h"
#include "drills/written_column/column_decimals.h"
#include "frame/drill_window.h"

namespace kivora {

// Column subtraction of decimals: fifteen differences, 6 points each.
class Form5 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        columndecimals::ProblemSet problems;
    };

    Form5(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    void gradeProblems() override;

private:
    State &m_state;
    Form5Design m_ui;
};

} // namespace kivora
