#include "form8.h"

namespace kivora {

using namespace elevator;

Form8::Form8(State &state, const DrillServices &services, QWidget *parent)
    : ElevatorSheet(DrillForm::Form8, state, services, parent)
{
}

void Form8::poseRound()
{
    const Operation operation = selectedOperation();
    if (!drawAdditionRound(problems(), random(), operation, selectedLevel()))
        return;
    const QString sign = signText(operation);
    for (Label *signLabel : m_ui.Label2)
        signLabel->setText(sign);
    for (std::size_t column = 0; column < 2; ++column) {
        const ColumnTexts texts = columnTexts(problems(), operation, static_cast<int>(column));
        const std::size_t top = additionColumnSlot[column];
        m_ui.Label1[top]->setText(texts.startNumber);
        for (std::size_t k = 1; k <= 6; ++k)
            m_ui.Label1[top + k]->setText(texts.operand);
    }
}

std::optional<Marks<Form8::answerCount>> Form8::markAnswers(const Answers &answers)
{
    // The operation is read again here: a sheet started as subtraction and
    // graded as addition is graded as addition of the same numbers.
    return gradeAdditionAnswers(problems(), answers, selectedOperation());
}

} // namespace kivora
