#include "form5.h"

#include "frame/numbers.h"

namespace kivora {

using columndecimals::problemCount;

namespace {
constexpr auto sheet = columndecimals::Sheet::Subtraction;
}

Form5::Form5(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form5, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

void Form5::startProblems()
{
    for (std::size_t i = 0; i < problemCount; ++i) {
        m_ui.Label1[i]->setText(QString());
        m_ui.Label2[i]->setText(QString());
        m_ui.Label14[i]->setText(QString());
        m_ui.Text1[i]->setText(QString());
    }

    columndecimals::ProblemSet &p = m_state.problems;
    columndecimals::drawRound(p, random(), sheet, selectedLevel());
    for (std::size_t i = 0; i < problemCount; ++i) {
        m_ui.Label1[i]->setText(numberText(p.firstOperands[i]));
        m_ui.Label2[i]->setText(numberText(p.secondOperands[i]));
    }
}

void Form5::gradeProblems()
{
    std::array<QString, problemCount> typed;
    for (std::size_t i = 0; i < problemCount; ++i)
        typed[i] = m_ui.Text1[i]->text();

    const columndecimals::Grading g = columndecimals::gradeAnswers(m_state.problems, sheet, typed);
    score() = static_cast<std::int16_t>(score() + g.points);
    for (std::size_t i = 0; i < problemCount; ++i)
        m_ui.Label14[i]->setText(g.corrections[i]);
}

} // namespace kivora
