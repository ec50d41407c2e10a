#include "form10.h"

namespace kivora {

Form10::Form10(State &state, const DrillServices &services, QWidget *parent)
    : HundredCellGame(DrillForm::Form10, state, services, parent)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
    attachGrid(m_ui.grid);
}

void Form10::gradeProblems()
{
    // The note stands whatever the answers, until the next start.
    m_ui.frame.instructionLabel->setText(QStringLiteral(" まちがってる　答えは　赤色になるよ！　"));
    HundredCellGame::gradeProblems();
}

} // namespace kivora
