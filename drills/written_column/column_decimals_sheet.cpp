#include "column_decimals_sheet.h"

#include "frame/numbers.h"

namespace kivora {

using columndecimals::problemCount;

ColumnDecimalsSheet::ColumnDecimalsSheet(DrillForm form, columndecimals::Sheet sheet, State &state,
                                         const DrillServices &services, QWidget *parent)
    : DrillWindow(form, state.frame, services, parent), m_sheet(sheet), m_state(state)
{
}

void ColumnDecimalsSheet::startProblems()
{
    const ColumnDecimalsDesign &ui = *m_design;
    for (std::size_t i = 0; i < problemCount; ++i) {
        ui.Label1[i]->setText(QString());
        ui.Label2[i]->setText(QString());
        ui.Label14[i]->setText(QString());
        ui.Text1[i]->setText(QString());
    }

    columndecimals::ProblemSet &p = m_state.problems;
    columndecimals::drawRound(p, random(), m_sheet, selectedLevel());
    for (std::size_t i = 0; i < problemCount; ++i) {
        ui.Label1[i]->setText(numberText(p.firstOperands[i]));
        ui.Label2[i]->setText(numberText(p.secondOperands[i]));
    }
}

void ColumnDecimalsSheet::gradeProblems()
{
    const ColumnDecimalsDesign &ui = *m_design;
    std::array<QString, problemCount> typed;
    for (std::size_t i = 0; i < problemCount; ++i)
        typed[i] = ui.Text1[i]->text();

    const columndecimals::Grading g = columndecimals::gradeAnswers(m_state.problems, m_sheet, typed);
    score() = static_cast<std::int16_t>(score() + g.points);
    for (std::size_t i = 0; i < problemCount; ++i)
        ui.Label14[i]->setText(g.corrections[i]);
}

} // namespace kivora
