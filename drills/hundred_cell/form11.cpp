/*
 * Runs the word-problem page: a start numbers the heads, a click poses a cell's problem and stores
 * its answer in the state, and a grading compares the typed texts with the stored answers. A cell
 * not posed since the start is graded against 0.
 */
#include "form11.h"

#include "word_problem_rules.h"

#include "frame/number_rules.h"

namespace kivora {

Form11::Form11(State &state, const DrillServices &services, QWidget *parent)
    : DesignedDrillWindow(DrillForm::Form11, state.frame, services, parent), m_state(state), m_grid(m_ui.grid)
{
    // The lambda captures r and c by value, so each cell keeps its own position after the loops
    // end.
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c)
            connect(m_ui.grid.cell(r, c), &MultiLineTextBox::clicked, this,
                    [this, r, c] { poseProblem(r, c); });
    }
}

void Form11::startProblems()
{
    m_grid.clearGrid();
    wordproblems::numberPage(m_state.problems);
    m_ui.grid.Label1[10]->setText(QString());
    frame().instructionLabel->setText(
        QStringLiteral("あおい はこを　おすともんだいが　でます、     このはこに　こたえてね！"));
    // numberPage has to run first, because the head labels are filled from the numbers it writes.
    const hundredcell::ProblemSet &problems = m_state.problems;
    for (std::size_t i = 0; i < 10; ++i) {
        m_ui.grid.Label1[i]->setText(numberText(problems.colNumbers[i]));
        m_ui.grid.Label2[i]->setText(numberText(problems.rowNumbers[i]));
    }
}

std::int16_t Form11::gradeProblems()
{
    const Marks<hundredcell::cellCount> marks =
        wordproblems::gradePage(m_state.problems, m_grid.typedTexts());
    m_grid.showMarks(marks);
    return marks.points;
}

void Form11::poseProblem(int row, int column)
{
    const wordproblems::WordProblem problem =
        wordproblems::poseOnPage(m_state.problems, random(), row, column);
    frame().instructionLabel->setText(problem.text);
}

} // namespace kivora
