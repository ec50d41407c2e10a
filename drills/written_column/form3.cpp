/*
 * Runs the long division sheet whose problems leave a remainder, with m_state carrying the
 * problems from a start to the grading after it.
 */
#include "form3.h"

#include "drills/written_column/division_grid.h"

namespace kivora {

Form3::Form3(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form3, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

void Form3::startProblems()
{
    // Corrections of the last round go before the new problems appear, as the sheet reuses its
    // boxes.
    clearDivisionGrid(m_ui);
    frame().instructionLabel->setText(
        QStringLiteral(" きいろマス に こたえ を いれて ください。  けた を 合わせないと まちがえるよ！"));
    const Level level = selectedLevel();
    drawDivisionProblems(m_state.problems, random(), DivisionKind::WithRemainder, level);
    showDivisionProblems(m_ui, m_state.problems, level);
}

void Form3::gradeProblems()
{
    // The level is read afresh here, so a choice changed since the start is what the grading gets.
    const DivisionGrading grading = gradeDivisionSheet(m_state.problems, DivisionKind::WithRemainder,
                                                       selectedLevel(), divisionBoxes(m_ui), m_state.working);
    showDivisionCorrections(m_ui, grading);
    score() = static_cast<std::int16_t>(score() + grading.points);
}

} // namespace kivora
