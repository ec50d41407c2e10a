/*
 * Runs the sheet of four long divisions that come out even. A start empties the grid and puts a
 * new problem set into m_state; a grading marks the typed boxes against that same set, so it
 * relies on the start before it.
 */
#include "form2.h"

#include "drills/written_column/division_grid.h"

namespace kivora {

Form2::Form2(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form2, state.frame, services, parent), m_state(state)
{
    // attachFrame connects the frame's buttons, so setupUi has to build them first.
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

void Form2::startProblems()
{
    clearDivisionGrid(m_ui);
    frame().instructionLabel->setText(
        QStringLiteral("四角のマス に こたえ を いれてください。  けた を 合わせないと まちがえるよ！"));
    const Level level = selectedLevel();
    drawDivisionProblems(m_state.problems, random(), DivisionKind::Exact, level);
    showDivisionProblems(m_ui, m_state.problems, level);
}

void Form2::gradeProblems()
{
    const DivisionGrading grading = gradeDivisionSheet(m_state.problems, DivisionKind::Exact, selectedLevel(),
                                                       divisionBoxes(m_ui), m_state.working);
    showDivisionCorrections(m_ui, grading);
    score() = static_cast<std::int16_t>(score() + grading.points);
}

} // namespace kivora
