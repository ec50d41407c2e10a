#include "form12.h"

#include "frame/number_rules.h"

namespace kivora {

using namespace elevator;

Form12::Form12(State &state, const DrillServices &services, QWidget *parent)
    : DesignedDrillWindow(DrillForm::Form12, state.frame, services, parent), m_state(state)
{
}

void Form12::startProblems()
{
    for (Label *number : m_ui.Label1)
        number->setText(QString());
    for (std::size_t i = 0; i < multiplicationAnswerCount; ++i) {
        m_ui.Text1[i]->setText(QString());
        m_ui.Label9[i]->setText(QString());
    }

    if (!drawMultiplicationRound(m_state.problems, random(), selectedLevel()))
        return;
    for (std::size_t i = 0; i < m_ui.Label1.size(); ++i)
        m_ui.Label1[i]->setText(numberText(m_state.problems.chainNumbers[i]));
}

std::int16_t Form12::gradeProblems()
{
    std::array<QString, multiplicationAnswerCount> answers;
    for (std::size_t i = 0; i < multiplicationAnswerCount; ++i)
        answers[i] = m_ui.Text1[i]->text();
    const auto grading = gradeMultiplicationAnswers(m_state.problems, answers, selectedLevel());
    if (!grading)
        return 0;
    showCorrections(m_ui.Label9, *grading);
    return grading->points;
}

} // namespace kivora
