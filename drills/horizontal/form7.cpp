/*
 * Runs rounds of twenty decimal sums or differences. A start clears the sheet, sets the signs and
 * draws operands into the window's state; a grading works out the results from those operands and
 * shows them as corrections.
 */
#include "form7.h"

#include "frame/number_rules.h"

namespace kivora {

using decimalrows::problemCount;

Form7::Form7(State &state, const DrillServices &services, QWidget *parent)
    : DesignedDrillWindow(DrillForm::Form7, state.frame, services, parent), m_state(state)
{
}

void Form7::startProblems()
{
    for (std::size_t i = 0; i < problemCount; ++i) {
        m_ui.Text1[i]->setText(QString());
        m_ui.Label1[i]->setText(QString());
        m_ui.Label2[i]->setText(QString());
        m_ui.Label11[i]->setText(QString());
    }

    const Operation operation = selectedOperation();
    frame().instructionLabel->setText(decimalrows::startInstruction());
    // The signs show the operation of the start; a switch before grading
    // changes the marking, not the signs.
    const QString sign = decimalrows::signText(operation);
    for (int i = 0; i < static_cast<int>(problemCount); ++i)
        m_ui.signLabel(i)->setText(sign);

    decimalrows::ProblemSet &p = m_state.problems;
    // Takes the operation the signs were set from: under Subtract at level One, a first operand of
    // at least 5.1 meets a second of at most 4.5.
    decimalrows::drawRound(p, random(), operation, selectedLevel());
    for (std::size_t i = 0; i < problemCount; ++i) {
        m_ui.Label1[i]->setText(numberText(p.firstOperands[i]));
        m_ui.Label2[i]->setText(numberText(p.secondOperands[i]));
    }
}

std::int16_t Form7::gradeProblems()
{
    // The stored operands 5.1 and 0.1 expect 5 under Subtract, but 5.2 once Add is selected.
    const decimalrows::Grading g =
        decimalrows::gradeAnswers(m_state.problems, selectedOperation(), typedAnswers(m_ui.Text1));
    showCorrections(m_ui.Label11, g);
    return g.points;
}

} // namespace kivora
