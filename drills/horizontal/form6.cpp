/*
 * Runs rounds of ten expressions. A start blanks the sheet, draws operands and results together
 * into the window's state and shows the operands; a grading compares the typed answers with those
 * stored results.
 */
#include "form6.h"

#include "frame/number_rules.h"

namespace kivora {

using orderofoperations::rowCount;

Form6::Form6(State &state, const DrillServices &services, QWidget *parent)
    : DesignedDrillWindow(DrillForm::Form6, state.frame, services, parent), m_state(state)
{
}

void Form6::startProblems()
{
    for (std::size_t i = 0; i < rowCount; ++i) {
        m_ui.Label1[i]->setText(QString());
        m_ui.Label2[i]->setText(QString());
        m_ui.Label12[i]->setText(QString());
        m_ui.Text1[i]->setText(QString());
        m_ui.Label11[i]->setText(QString());
    }
    frame().instructionLabel->setText(orderofoperations::startInstruction());

    orderofoperations::ProblemSet &p = m_state.problems;
    orderofoperations::drawRound(p, random(), selectedLevel());
    for (std::size_t i = 0; i < rowCount; ++i) {
        m_ui.Label1[i]->setText(numberText(p.firstOperands[i]));
        m_ui.Label2[i]->setText(numberText(p.secondOperands[i]));
        m_ui.Label12[i]->setText(numberText(p.thirdOperands[i]));
    }
}

std::int16_t Form6::gradeProblems()
{
    // The results date from the start, so a level changed since then does not alter the marking.
    // Empty boxes earn nothing, and their corrections are shown too.
    const orderofoperations::Grading g =
        orderofoperations::gradeAnswers(m_state.problems, typedAnswers(m_ui.Text1));
    showCorrections(m_ui.Label11, g);
    return g.points;
}

} // namespace kivora
