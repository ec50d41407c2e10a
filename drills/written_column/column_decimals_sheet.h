#pragma once

#include "designs/column_decimals_design.h"
#include "drills/written_column/column_decimals.h"
#include "frame/drill_window.h"

namespace kivora {

// A sheet of fifteen column additions or subtractions of decimals, 6 points
// each; the two windows differ only in their operation and design texts.
class ColumnDecimalsSheet : public DrillWindow {
    Q_OBJECT
public:
    struct State {
        FrameState frame;
        columndecimals::ProblemSet problems;
    };

protected:
    ColumnDecimalsSheet(DrillForm form, columndecimals::Sheet sheet, State &state,
                        const DrillServices &services, QWidget *parent);

    // Called by the window's constructor once its design is built.
    void attachProblems(const ColumnDecimalsDesign &design) { m_design = &design; }

    void startProblems() override;
    void gradeProblems() override;

private:
    columndecimals::Sheet m_sheet;
    State &m_state;
    const ColumnDecimalsDesign *m_design = nullptr;
};

} // namespace kivora
