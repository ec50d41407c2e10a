#include "form11.h"

#include "word_problem_rules.h"

#include "frame/number_rules.h"

namespace kivora {

Form11::Form11(State &state, const DrillServices &services, QWidget *parent)
    : DesignedDrillWindow(DrillForm::Form11, state.frame, services, parent), m_state(state), m_grid(m_ui.grid)
{
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c)
            connect(m_ui.grid.cell(r, c), &MultiLineTextBox::clicked, this,
                    [this, r, c] { poseProblem(r, c); });
    }
}

void Form11::startProblems()
{
    hundredcell::ProblemSet &problems = m_state.problems;
    m_grid.clearGrid(problems.results);
    m_ui.grid.Label1[10]->setText(QString());
    frame().instructionLabel->setText(
        QStringLiteral("あおい はこを　おすともんだいが　でます、     このはこに　こたえてね！"));
    for (std::size_t i = 0; i < 10; ++i) {
        problems.colNumbers[i] = static_cast<float>(i);
        m_ui.grid.Label1[i]->setText(numberText(problems.colNumbers[i]));
    }
    for (std::size_t i = 0; i < 10; ++i) {
        problems.rowNumbers[i] = static_cast<float>(i);
        m_ui.grid.Label2[i]->setText(numberText(problems.rowNumbers[i]));
    }
}

std::int16_t Form11::gradeProblems()
{
    const hundredcell::ResultTable &results = m_state.problems.results;
    return m_grid.gradeGrid([&](int r, int c) -> hundredcell::CellResult {
        return results[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    });
}

void Form11::poseProblem(int row, int column)
{
    hundredcell::ProblemSet &problems = m_state.problems;
    const auto c = static_cast<std::size_t>(column);
    const wordproblems::WordProblem problem =
        wordproblems::poseProblem(random(), row, column, {problems.colNumbers[c], problems.rowNumbers[c]});
    frame().instructionLabel->setText(problem.text);
    problems.results[static_cast<std::size_t>(row)][c] = problem.answer;
}

} // namespace kivora
