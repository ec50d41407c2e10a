#include "form10.h"

namespace kivora {

Form10::Form10(State &state, const DrillServices &services, QWidget *parent)
    : HundredCellGame(DrillForm::Form10, hundredcell::Game::Decimals, state, services, parent)
{
}

std::int16_t Form10::gradeProblems()
{
    // The note stands whatever the answers, until the next start.
    m_ui.frame.instructionLabel->setText(QStringLiteral(" まちがってる　答えは　赤色になるよ！　"));
    return HundredCellGame::gradeProblems();
}

} // namespace kivora
