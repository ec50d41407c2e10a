#include "form8.h"

#include "frame/number_rules.h"

namespace kivora {

using namespace elevator;

Form8::Form8(State &state, const DrillServices &services, QWidget *parent)
    : DesignedDrillWindow(DrillForm::Form8, state.frame, services, parent), m_state(state)
{
}

void Form8::startProblems()
{
    for (Label *number : m_ui.Label1)
        number->setText(QString());
    for (std::size_t i = 0; i < additionAnswerCount; ++i) {
        m_ui.Text1[i]->setText(QString());
        m_ui.Label9[i]->setText(QString());
    }

    const Operation operation = selectedOperation();
    if (!drawAdditionRound(m_state.problems, random(), operation, selectedLevel()))
        return;
    const QString sign = signText(operation);
    for (Label *signLabel : m_ui.Label2)
        signLabel->setText(sign);
    for (std::size_t column = 0; column < 2; ++column) {
        const ColumnTexts texts = columnTexts(m_state.problems, operation, static_cast<int>(column));
        const std::size_t top = additionColumnSlot[column];
        m_ui.Label1[top]->setText(texts.startNumber);
        for (std::size_t k = 1; k <= 6; ++k)
            m_ui.Label1[top + k]->setText(texts.operand);
    }
}

std::int16_t Form8::gradeProblems()
{
    std::array<QString, additionAnswerCount> answers;
    for (std::size_t i = 0; i < additionAnswerCount; ++i)
        answers[i] = m_ui.Text1[i]->text();
    // The operation is read again here: a sheet started as subtraction and
    // graded as addition is graded as addition of the same numbers.
    const auto grading = gradeAdditionAnswers(m_state.problems, answers, selectedOperation());
    if (!grading)
        return 0;
    showCorrections(m_ui.Label9, *grading);
    return grading->points;
}

} // namespace kivora
