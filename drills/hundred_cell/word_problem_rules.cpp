/*
 * Poses and grades the word problems and gives their makers shared arithmetic. A pose finds the
 * maker by row and column, lets it draw into the column's two numbers and stores the answer, which
 * a grading reads as it stands. Posing another cell of the column redraws those numbers but leaves
 * the answers already stored.
 */
#include "word_problem_rules.h"

#include "frame/number_rules.h"

#include <cmath>

namespace kivora::wordproblems {

WordProblem poseProblem(RandomSource &random, int row, int column, DrawnValues values)
{
    // The three catalogue parts start at rows 0, 3 and 7, so row 5 is entry 2 of the second; row
    // and column are not range-checked.
    ProblemMaker maker = nullptr;
    const auto c = static_cast<std::size_t>(column);
    if (row < 3)
        maker = catalogueRows0To2()[static_cast<std::size_t>(row)][c];
    else if (row < 7)
        maker = catalogueRows3To6()[static_cast<std::size_t>(row - 3)][c];
    else
        maker = catalogueRows7To9()[static_cast<std::size_t>(row - 7)][c];
    return maker(random, values);
}

void numberPage(hundredcell::ProblemSet &problems)
{
    hundredcell::clearResults(problems);
    for (std::size_t i = 0; i < 10; ++i) {
        problems.colNumbers[i] = static_cast<float>(i);
        problems.rowNumbers[i] = static_cast<float>(i);
    }
}

WordProblem poseOnPage(hundredcell::ProblemSet &problems, RandomSource &random, int row, int column)
{
    const auto c = static_cast<std::size_t>(column);
    // The two numbers go in as references, so the maker writes its draws straight into the problem
    // set.
    WordProblem problem = poseProblem(random, row, column, {problems.colNumbers[c], problems.rowNumbers[c]});
    problems.results[static_cast<std::size_t>(row)][c] = problem.answer;
    return problem;
}

Marks<hundredcell::cellCount> gradePage(const hundredcell::ProblemSet &problems,
                                        const hundredcell::CellTexts &typed)
{
    Marks<hundredcell::cellCount> marks;
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c) {
            const std::size_t index = hundredcell::cellIndex(r, c);
            // The stored float always makes a present result, so a typed 0 counts in a cell not
            // yet posed.
            hundredcell::markCell(marks, index, typed[index], problems.results[r][c]);
        }
    }
    return marks;
}

float drawWhole(RandomSource &random, int count, int first)
{
    return static_cast<float>(randomWhole(random, count, first));
}

float drawTimes(RandomSource &random, int count, int first, double factor)
{
    return toSingle(randomWhole(random, count, first) * factor);
}

QString shown(double value)
{
    return numberText(toSingle(value));
}

QString shownDouble(double value)
{
    return numberText(value);
}

float answer(double value)
{
    return toSingle(value);
}

float decimalAnswer(double value)
{
    return roundHundredths(value);
}

double wholeQuotient(double x, double y)
{
    const double divisor = roundHalfEven(y);
    if (divisor == 0)
        return 0;
    return std::trunc(roundHalfEven(x) / divisor);
}

double wholeRemainder(double x, double y)
{
    const double divisor = roundHalfEven(y);
    if (divisor == 0)
        return 0;
    // 107 by 11 leaves 8; the test above keeps fmod from a zero divisor, which would give NaN.
    return std::fmod(roundHalfEven(x), divisor);
}

} // namespace kivora::wordproblems
