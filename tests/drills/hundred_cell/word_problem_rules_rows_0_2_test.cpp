/*
 * Every problem of grid rows 0 to 2 is posed from a scripted random source, so each test knows
 * beforehand which numbers the draws will give. Chosen cases check text, answer, both drawn
 * numbers and the path over a numbered page to grading; the ends of the generator check the draw
 * ranges; and full sweeps check the span and step of the answers. The sweeps take their number of
 * values per draw from one table and go through a shared routine that hands each posed problem to
 * a callback. Answers and drawn numbers are mostly compared with plain equality, because a fuzzy
 * comparison would accept a neighbouring float.
 */
#include "drills/hundred_cell/hundred_cell_rules.h"
#include "drills/hundred_cell/word_problem_rules.h"
#include "frame/number_rules.h"
#include "tests/drills/hundred_cell/word_problem_cases.h"
#include "tests/support/hundredths.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace kivora;
using namespace kivora::wordproblems;
using kivora::test::ScriptedRandom;

namespace {

// What a column holds for B before a problem that names no B is posed.
constexpr float untouchedSecond = -777.0f;

// How many whole numbers each draw of a cell's problem can give, in the order
// of the draws.
struct CellDraws {
    // Row and column repeat the entry's place in the table, so a test that finds the entry by
    // position can check that it took the right one.
    int row;
    int column;
    // The first count belongs to the first draw. The length of the list is the number of draws, so
    // {9, 5} means two draws and 45 combinations.
    std::vector<int> counts;
};

// The entries must stay in row order with ten to a row, because answersOverEveryDraw() looks them
// up at row * 10 + column: row 1 column 2 is entry 12.
const std::vector<CellDraws> &cellDraws()
{
    static const std::vector<CellDraws> cells{
        {0, 0, {9999}},   {0, 1, {9999}},   {0, 2, {9999}},    {0, 3, {9, 5}},    {0, 4, {9, 99}},
        {0, 5, {99, 19}}, {0, 6, {9, 25}},  {0, 7, {989, 99}}, {0, 8, {299, 19}}, {0, 9, {150, 10}},
        {1, 0, {7, 5}},   {1, 1, {9, 9}},   {1, 2, {19, 25}},  {1, 3, {99, 99}},  {1, 4, {19, 19}},
        {1, 5, {19, 19}}, {1, 6, {9, 19}},  {1, 7, {89, 89}},  {1, 8, {9, 19}},   {1, 9, {50}},
        {2, 0, {35, 35}}, {2, 1, {20, 9}},  {2, 2, {25, 5}},   {2, 3, {19, 9}},   {2, 4, {99, 9}},
        {2, 5, {140, 5}}, {2, 6, {15, 15}}, {2, 7, {9, 9}},    {2, 8, {5, 5}},    {2, 9, {5, 5}},
    };
    return cells;
}

// A value that was posed, and what the pupil read and what was stored.
struct Posed {
    float first;
    float second;
    WordProblem problem;
};

// Poses the problem of a cell with every combination of its draws.
void poseEveryDraw(const CellDraws &cell, const std::function<void(const Posed &)> &visit)
{
    // One counter per draw, run like the wheels of an odometer with the first draw turning
    // fastest. Counts {7, 5} give 35 rounds.
    std::vector<int> index(cell.counts.size(), 0);
    for (;;) {
        ScriptedRandom random;
        // Each queued value lies in the middle of its slice of 0 to 1, away from the borders where
        // rounding could tip it into the next number. Index 2 of 5 gives 2.5 / 5 = 0.5, and 0.5 *
        // 5 = 2.5 still truncates to 2.
        for (std::size_t d = 0; d < index.size(); ++d)
            random.queue(static_cast<float>((index[d] + 0.5) / cell.counts[d]));
        // Both numbers start afresh in each round, so a problem that leaves B alone shows the
        // marker and not the B of the round before.
        float first = 0;
        float second = untouchedSecond;
        const WordProblem problem = poseProblem(random, cell.row, cell.column, {first, second});
        // The posed values are a temporary that ends with this call, so the callback has to copy
        // whatever it wants to keep.
        visit({first, second, problem});

        // Advance the first counter; one that reaches its count goes back to 0 and carries into
        // the next.
        std::size_t d = 0;
        for (; d < index.size(); ++d) {
            if (++index[d] < cell.counts[d])
                break;
            index[d] = 0;
        }
        // A carry out of the last counter means that all combinations have been posed.
        if (d == index.size())
            return;
    }
}

// Whether a number text such as "99.12" has at most two decimals.
bool twoPlacesAtMost(const QString &text)
{
    // A text without a point has no decimals and passes. In "99.12" the point is at 2 and the size
    // is 5, so 5 - 2 - 1 = 2 decimals remain.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 || text.size() - point - 1 <= 2;
}

// Whether the text of a correction, typed into its cell, counts there.
bool countsInItsCell(const QString &typed, float answer)
{
    // The marks are new for each call, so cell 0 can serve for the answer of any cell without
    // keeping a mark from an earlier one.
    Marks<hundredcell::cellCount> marks;
    hundredcell::markCell(marks, 0, typed, answer);
    return marks.right[0];
}

// Nine significant digits tell any two different floats apart, so a failure message never shows
// the same digits for two values that compared unequal.
QByteArray describe(float value)
{
    return QByteArray::number(value, 'g', 9);
}

} // namespace

// The word problems of the first three grid rows without any window: what each
// cell draws, in which order and range, the text it builds and the answer it
// stores.
class WordProblemRulesRows0To2Test : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the
    // rows for the test of the same name.
    void posedProblem_data();
    void posedProblem();
    void drawRangeEnds_data();
    void drawRangeEnds();
    void answersOverEveryDraw_data();
    void answersOverEveryDraw();
    void largestNumbersStayExactInSingles();
    void wholeQuotientAndRemainder_data();
    void wholeQuotientAndRemainder();
};

// A row carries only the index of its case; posedProblem() fetches the case itself by that index.
void WordProblemRulesRows0To2Test::posedProblem_data()
{
    QTest::addColumn<int>("index");
    const std::vector<test::PosedCase> &cases = test::posedCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << static_cast<int>(i);
}

// Chosen draws give exactly the text and the answer of the problem; a typed
// answer with the answer's own digits is graded right, and a correction shows
// those digits.
void WordProblemRulesRows0To2Test::posedProblem()
{
    QFETCH(int, index);
    const test::PosedCase &expected = test::posedCases()[static_cast<std::size_t>(index)];

    // The draws are queued in the order in which the problem must ask for them, each with the
    // count and first number of its range.
    ScriptedRandom random;
    for (const test::ChosenDraw &draw : expected.draws)
        random.queueWhole(draw.wanted, draw.count, draw.first);
    float first = 0;
    float second = untouchedSecond;
    const WordProblem problem = poseProblem(random, expected.row, expected.column, {first, second});

    QCOMPARE(problem.text, expected.text);
    // Plain equality is wanted here: QCOMPARE on floats accepts small relative differences, and an
    // answer one step away from the expected float would pass it.
    QVERIFY2(problem.answer == expected.answer, describe(problem.answer));
    QVERIFY2(first == expected.first, describe(first));
    // A case without a B expects the marker to be still there, which shows that the problem wrote
    // nothing to it.
    QVERIFY2(second == expected.second.value_or(untouchedSecond), describe(second));
    // As many draws as the case lists and none beyond the queue: a problem that drew too often or
    // too rarely fails here even if its text came out right.
    QCOMPARE(random.draws, static_cast<int>(expected.draws.size()));
    QCOMPARE(random.extraDraws, 0);

    QCOMPARE(numberText(problem.answer), expected.answerText);

    // Posed on a numbered page, the same draws fill the column's two numbers
    // and the cell's result, and the answer's own digits count at grading.
    hundredcell::ProblemSet page;
    // The page has to be numbered before the problem is posed, since the check of B below relies
    // on the numbers that this step puts there.
    numberPage(page);
    // The first source has used up its queue, so the same draws are queued again in a new one.
    ScriptedRandom again;
    for (const test::ChosenDraw &draw : expected.draws)
        again.queueWhole(draw.wanted, draw.count, draw.first);
    const WordProblem onPage = poseOnPage(page, again, expected.row, expected.column);
    QCOMPARE(onPage.text, expected.text);
    const auto c = static_cast<std::size_t>(expected.column);
    QVERIFY2(page.colNumbers[c] == expected.first, describe(page.colNumbers[c]));
    // Both numbers are stored by column, B among the row numbers. Where the problem sets no B, the
    // number from numbering the page stays, which is the column's own index, such as 9 for column
    // 9.
    QVERIFY2(page.rowNumbers[c] == expected.second.value_or(float(expected.column)),
             describe(page.rowNumbers[c]));
    QVERIFY2(page.results[static_cast<std::size_t>(expected.row)][c] == expected.answer,
             describe(page.results[static_cast<std::size_t>(expected.row)][c]));

    hundredcell::CellTexts typed;
    const std::size_t cell = hundredcell::cellIndex(static_cast<std::size_t>(expected.row), c);
    // One cell alone is filled in, so the whole page must earn exactly one point.
    typed[cell] = expected.answerText;
    const Marks<hundredcell::cellCount> marks = gradePage(page, typed);
    QVERIFY(marks.right[cell]);
    QVERIFY(!marks.corrections[cell]);
    QCOMPARE(int(marks.points), 1);
    // Every other cell keeps the result 0 of the start and is corrected to it.
    const std::size_t other = (cell + 1) % hundredcell::cellCount;
    // This neighbour was left empty. Its stored result is 0, yet the empty text is not marked
    // right, so leaving a cell blank must not count as typing 0. The modulo takes the neighbour of
    // the last cell back to cell 0.
    QVERIFY(!marks.right[other]);
    QCOMPARE(marks.corrections[other], QStringLiteral("0"));
}

// The bounds are the stored numbers, after the factor of the draw. Row 0 column 9 has 150 values
// for A in steps of 10, so A ends at 3000 + 149 * 10 = 4490.
void WordProblemRulesRows0To2Test::drawRangeEnds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("draws");
    QTest::addColumn<float>("lowestFirst");
    QTest::addColumn<float>("highestFirst");
    QTest::addColumn<bool>("setsSecond");
    QTest::addColumn<float>("lowestSecond");
    QTest::addColumn<float>("highestSecond");

    // One draw is made, yet B is set as well: it is a fixed number, so its lowest and highest
    // value are the same.
    QTest::newRow("row 0 column 0") << 0 << 0 << 1 << 1.0f << 9999.0f << true << 8.0f << 8.0f;
    QTest::newRow("row 0 column 1") << 0 << 1 << 1 << 1.0f << 9999.0f << true << 12.0f << 12.0f;
    QTest::newRow("row 0 column 2") << 0 << 2 << 1 << 1.0f << 9999.0f << true << 4.0f << 4.0f;
    QTest::newRow("row 0 column 3") << 0 << 3 << 2 << 1000.0f << 9000.0f << true << 4.0f << 8.0f;
    QTest::newRow("row 0 column 4") << 0 << 4 << 2 << 5.0f << 13.0f << true << 100.0f << 198.0f;
    QTest::newRow("row 0 column 5") << 0 << 5 << 2 << 102.0f << 200.0f << true << 9.0f << 27.0f;
    QTest::newRow("row 0 column 6") << 0 << 6 << 2 << 2.0f << 10.0f << true << 5.0f << 29.0f;
    QTest::newRow("row 0 column 7") << 0 << 7 << 2 << 10.0f << 998.0f << true << 10.0f << 108.0f;
    QTest::newRow("row 0 column 8") << 0 << 8 << 2 << 100.0f << 398.0f << true << 20.0f << 38.0f;
    QTest::newRow("row 0 column 9") << 0 << 9 << 2 << 3000.0f << 4490.0f << true << 10000.0f << 19000.0f;
    QTest::newRow("row 1 column 0") << 1 << 0 << 2 << 400.0f << 1000.0f << true << 5.0f << 9.0f;
    QTest::newRow("row 1 column 1") << 1 << 1 << 2 << 1.0f << 9.0f << true << 1.0f << 9.0f;
    QTest::newRow("row 1 column 2") << 1 << 2 << 2 << 10.0f << 28.0f << true << 35.0f << 59.0f;
    QTest::newRow("row 1 column 3") << 1 << 3 << 2 << 101.0f << 199.0f << true << 101.0f << 199.0f;
    QTest::newRow("row 1 column 4") << 1 << 4 << 2 << 10.0f << 28.0f << true << 10.0f << 28.0f;
    QTest::newRow("row 1 column 5") << 1 << 5 << 2 << 10.0f << 28.0f << true << 10.0f << 28.0f;
    QTest::newRow("row 1 column 6") << 1 << 6 << 2 << 33.0f << 41.0f << true << 10.0f << 28.0f;
    QTest::newRow("row 1 column 7") << 1 << 7 << 2 << 50.0f << 138.0f << true << 50.0f << 138.0f;
    QTest::newRow("row 1 column 8") << 1 << 8 << 2 << 1.0f << 9.0f << true << 500.0f << 680.0f;
    // This cell sets no B. The two zeros only fill their columns and are not compared; the test
    // expects the marker instead.
    QTest::newRow("row 1 column 9") << 1 << 9 << 1 << 500.0f << 990.0f << false << 0.0f << 0.0f;
    QTest::newRow("row 2 column 0") << 2 << 0 << 2 << 15.0f << 49.0f << true << 15.0f << 49.0f;
    QTest::newRow("row 2 column 1") << 2 << 1 << 2 << 20.0f << 39.0f << true << 16.0f << 24.0f;
    QTest::newRow("row 2 column 2") << 2 << 2 << 2 << 55.0f << 79.0f << true << 13.0f << 17.0f;
    QTest::newRow("row 2 column 3") << 2 << 3 << 2 << 10.0f << 28.0f << true << 11.0f << 19.0f;
    QTest::newRow("row 2 column 4") << 2 << 4 << 2 << 101.0f << 199.0f << true << 11.0f << 19.0f;
    QTest::newRow("row 2 column 5") << 2 << 5 << 2 << 111.0f << 250.0f << true << 11.0f << 15.0f;
    QTest::newRow("row 2 column 6") << 2 << 6 << 2 << 150.0f << 164.0f << true << 150.0f << 290.0f;
    QTest::newRow("row 2 column 7") << 2 << 7 << 2 << 5.0f << 13.0f << true << 5.0f << 13.0f;
    QTest::newRow("row 2 column 8") << 2 << 8 << 2 << 10.0f << 14.0f << true << 10.0f << 14.0f;
    QTest::newRow("row 2 column 9") << 2 << 9 << 2 << 10.0f << 14.0f << true << 120.0f << 360.0f;
}

// The generator's lowest value gives the first number of every range and its
// highest value the last, after the factor of the draw.
void WordProblemRulesRows0To2Test::drawRangeEnds()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, draws);
    QFETCH(float, lowestFirst);
    QFETCH(float, highestFirst);
    QFETCH(bool, setsSecond);
    QFETCH(float, lowestSecond);
    QFETCH(float, highestSecond);

    // All draws of a round sit at the same end, so A and B reach their lowest values together and
    // then their highest.
    for (const bool highest : {false, true}) {
        ScriptedRandom random;
        for (int d = 0; d < draws; ++d)
            random.queue(highest ? test::justBelowOne : 0.0f);
        float first = 0;
        float second = untouchedSecond;
        poseProblem(random, row, column, {first, second});

        QCOMPARE(random.draws, draws);
        QCOMPARE(random.extraDraws, 0);
        QVERIFY2(first == (highest ? highestFirst : lowestFirst), describe(first));
        // The marker comes first in the choice, since the bounds of B mean nothing for a cell that
        // does not set it.
        const float wantedSecond = !setsSecond ? untouchedSecond : highest ? highestSecond : lowestSecond;
        QVERIFY2(second == wantedSecond, describe(second));
    }
}

// Lowest and highest are taken over all combinations. The ends of row 2 column 9 fit A * 1000 * B
// / 60: 10 * 1000 * 2 = 20000 and 14 * 1000 * 6 = 84000.
void WordProblemRulesRows0To2Test::answersOverEveryDraw_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<float>("lowest");
    QTest::addColumn<float>("highest");
    // Every answer of the cell is a whole multiple of this step.
    QTest::addColumn<double>("step");

    QTest::newRow("row 0 column 0") << 0 << 0 << 8.0f << 8.0f << 1.0;
    QTest::newRow("row 0 column 1") << 0 << 1 << 12.0f << 12.0f << 1.0;
    QTest::newRow("row 0 column 2") << 0 << 2 << 4.0f << 4.0f << 1.0;
    QTest::newRow("row 0 column 3") << 0 << 3 << 4.0f << 72.0f << 1.0;
    QTest::newRow("row 0 column 4") << 0 << 4 << 250.0f << 1287.0f << 0.5;
    QTest::newRow("row 0 column 5") << 0 << 5 << 3.0f << 22.0f << 1.0;
    QTest::newRow("row 0 column 6") << 0 << 6 << 856.0f << 4323.0f << 1.0;
    QTest::newRow("row 0 column 7") << 0 << 7 << 6.0f << 420.0f << 1.0;
    QTest::newRow("row 0 column 8") << 0 << 8 << 2000.0f << 15124.0f << 1.0;
    QTest::newRow("row 0 column 9") << 0 << 9 << 48000.0f << 83940.0f << 1.0;
    QTest::newRow("row 1 column 0") << 1 << 0 << 400.0f << 1000.0f << 1.0;
    QTest::newRow("row 1 column 1") << 1 << 1 << 1.0f << 9.0f << 1.0;
    // The bounds fit A * B * 0.06: 10 * 35 * 0.06 = 21 and 28 * 59 * 0.06 = 99.12, hence a step of
    // one hundredth.
    QTest::newRow("row 1 column 2") << 1 << 2 << 21.0f << 99.12f << 0.01;
    QTest::newRow("row 1 column 3") << 1 << 3 << 1010.0f << 1990.0f << 1.0;
    QTest::newRow("row 1 column 4") << 1 << 4 << 5.25f << 14.25f << 0.25;
    QTest::newRow("row 1 column 5") << 1 << 5 << 0.8f << 2.24f << 0.01;
    QTest::newRow("row 1 column 6") << 1 << 6 << 43.0f << 69.0f << 1.0;
    QTest::newRow("row 1 column 7") << 1 << 7 << 2500.0f << 19044.0f << 1.0;
    QTest::newRow("row 1 column 8") << 1 << 8 << 5000.0f << 61200.0f << 1.0;
    QTest::newRow("row 1 column 9") << 1 << 9 << 1050.0f << 2079.0f << 1.0;
    QTest::newRow("row 2 column 0") << 2 << 0 << 15.0f << 49.0f << 1.0;
    QTest::newRow("row 2 column 1") << 2 << 1 << 20.0f << 39.0f << 1.0;
    // The answer can fall below zero here, so the correction with its minus sign has to read back
    // as well.
    QTest::newRow("row 2 column 2") << 2 << 2 << -3.0f << 25.0f << 1.0;
    QTest::newRow("row 2 column 3") << 2 << 3 << 10.0f << 28.0f << 1.0;
    QTest::newRow("row 2 column 4") << 2 << 4 << 0.0f << 18.0f << 1.0;
    QTest::newRow("row 2 column 5") << 2 << 5 << 6.0f << 173.0f << 1.0;
    QTest::newRow("row 2 column 6") << 2 << 6 << 165.0f << 193.0f << 1.0;
    QTest::newRow("row 2 column 7") << 2 << 7 << 12.5f << 84.5f << 0.5;
    QTest::newRow("row 2 column 8") << 2 << 8 << 1000.0f << 2744.0f << 1.0;
    QTest::newRow("row 2 column 9") << 2 << 9 << 20000.0f << 84000.0f << 1.0;
}

// Over every combination of draws a cell can make: the answers span exactly
// their range, come in their steps (wholes, halves, quarters, hundredths), and
// each reads back from its own correction, so the pupil's exact answer counts.
void WordProblemRulesRows0To2Test::answersOverEveryDraw()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(float, lowest);
    QFETCH(float, highest);
    QFETCH(double, step);

    // The position is worked out from row and column, and the two comparisons after it catch a
    // table that is out of order.
    const CellDraws &cell = cellDraws()[static_cast<std::size_t>(row * 10 + column)];
    QCOMPARE(cell.row, row);
    QCOMPARE(cell.column, column);
    // Starting from plus and minus infinity, the first answer replaces both bounds.
    float least = std::numeric_limits<float>::infinity();
    float most = -least;
    // The step becomes a whole number of hundredths so that the test is an exact remainder: a step
    // of 0.5 is 50, and 12.5 is 1250, which 50 divides. Rounding removes the error of a product
    // such as 0.01 * 100.
    const qint64 stepHundredths = std::llround(step * 100);
    bool allFit = true;
    QString misfit;
    // QVERIFY would only return from the callback and let the sweep go on, so the callback
    // collects its findings and the checks follow after the sweep.
    poseEveryDraw(cell, [&](const Posed &posed) {
        const float answer = posed.problem.answer;
        least = std::min(least, answer);
        most = std::max(most, answer);
        const QString correction = numberText(answer);
        // The count of decimals comes first, so only a text of at most two decimals is turned into
        // hundredths.
        const bool fits = twoPlacesAtMost(correction) &&
                          test::hundredthsOf(correction) % stepHundredths == 0 &&
                          countsInItsCell(correction, answer) && !posed.problem.text.isEmpty();
        // Only the first misfit is kept for the message.
        if (!fits && allFit)
            misfit = correction + QStringLiteral(" for ") + posed.problem.text;
        allFit = allFit && fits;
    });
    QVERIFY2(allFit, qPrintable(misfit));
    QVERIFY2(least == lowest, describe(least));
    QVERIFY2(most == highest, describe(most));
}

// No drawn value of these rows exceeds 19000 and no answer 84000, so every
// whole number is held exactly in single precision.
void WordProblemRulesRows0To2Test::largestNumbersStayExactInSingles()
{
    float largestDrawn = 0;
    float largestAnswer = 0;
    for (const CellDraws &cell : cellDraws()) {
        poseEveryDraw(cell, [&](const Posed &posed) {
            // The marker for an unset B is negative, so it can never win this maximum.
            largestDrawn = std::max({largestDrawn, posed.first, posed.second});
            largestAnswer = std::max(largestAnswer, posed.problem.answer);
        });
    }
    // Singles hold every whole number up to 2^24 = 16777216, far above both figures. The 19000 is
    // the highest B of row 0 column 9, the 84000 the highest answer of row 2 column 9.
    QCOMPARE(largestDrawn, 19000.0f);
    QCOMPARE(largestAnswer, 84000.0f);
}

void WordProblemRulesRows0To2Test::wholeQuotientAndRemainder_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("quotient");
    QTest::addColumn<double>("remainder");

    QTest::newRow("exact") << 121.0 << 11.0 << 11.0 << 0.0;
    QTest::newRow("truncated") << 150.0 << 12.0 << 12.0 << 6.0;
    QTest::newRow("largest remainder") << 189.0 << 19.0 << 9.0 << 18.0;
    // Both operands are rounded to whole numbers before the division, a half going to the even
    // neighbour. 2.5 becomes 2 and leaves no remainder, where the unrounded value would leave 0.5.
    QTest::newRow("halves to even, down") << 2.5 << 1.0 << 2.0 << 0.0;
    // 3.5 becomes 4 and 1.5 becomes 2, so the result is 2 with remainder 0.
    QTest::newRow("halves to even, up") << 3.5 << 1.5 << 2.0 << 0.0;
    // The quotient is cut towards zero and the remainder takes the sign of the dividend: -2 * 3 -
    // 1 = -7.
    QTest::newRow("negative dividend") << -7.0 << 3.0 << -2.0 << -1.0;
}

// The shares and remainders of the catalogue's division problems.
void WordProblemRulesRows0To2Test::wholeQuotientAndRemainder()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, quotient);
    QFETCH(double, remainder);
    QCOMPARE(wholeQuotient(x, y), quotient);
    QCOMPARE(wholeRemainder(x, y), remainder);
}

// This main creates an application object without a GUI. The moc include after it is needed
// because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(WordProblemRulesRows0To2Test)
#include "word_problem_rules_rows_0_2_test.moc"
