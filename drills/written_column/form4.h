#pragma once

#include "designs/form4_design.h"
#include "drills/written_column/column_decimals.h"
#include "frame/drill_window.h"

namespace kivora {

// Column addition of decimals: fifteen sums, 6 points each.
class Form4 : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        columndecimals::ProblemSet problems;
    };

    Form4(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    void startProblems() override;
    void gradeProblems() override;

private:
    State &m_state;
    Form4Design m_ui;
};

} // namespace kivora
