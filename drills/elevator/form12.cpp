/*
 * Fills the sheet's number labels from a drawn round and grades the typed answers, reading the
 * selected level anew each time.
 */
#include "form12.h"

#include "frame/number_rules.h"

namespace kivora {

using namespace elevator;

Form12::Form12(State &state, const DrillServices &services, QWidget *parent)
    : ElevatorSheet(DrillForm::Form12, state, services, parent)
{
}

void Form12::poseRound()
{
    // Level Three has no draw, so the labels stay blank as startProblems left them.
    if (!drawMultiplicationRound(problems(), random(), selectedLevel()))
        return;
    for (std::size_t i = 0; i < m_ui.Label1.size(); ++i)
        m_ui.Label1[i]->setText(numberText(problems().chainNumbers[i]));
}

std::optional<Marks<Form12::answerCount>> Form12::markAnswers(const Answers &answers)
{
    return gradeMultiplicationAnswers(problems(), answers, selectedLevel());
}

} // namespace kivora
