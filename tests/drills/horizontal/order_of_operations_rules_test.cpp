/*
 * Checks the drawing and the grading of a ten-row sheet of mixed expressions, on plain values and
 * without a window. Scripted random numbers steer drawRound to known draws, and rowOf gathers each
 * drawn row into whole numbers for comparison with a written-out table. workOut calculates the
 * expression a second time from its operands, so a stored result is held against arithmetic done
 * here and not against the rules themselves. The marking tests draw nothing: they start from a
 * ProblemSet as constructed, set the results they need and hand it to gradeAnswers with the
 * entries.
 */
#include "drills/horizontal/order_of_operations_rules.h"
#include "frame/number_rules.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace kivora;
using namespace kivora::orderofoperations;

namespace {

// a, b, c and the value of each expression row.
using Row = std::array<int, 4>;
using Sheet = std::array<Row, rowCount>;

// The data tables carry the level as a plain int, and drawRound takes a Level. The cast checks
// nothing, so a table may only use numbers that Level has.
Level levelOf(int level)
{
    return static_cast<Level>(level);
}

// The problem set keeps each operand in an array of its own. Gathering index i of all four arrays
// lets one comparison cover the whole line.
Row rowOf(const ProblemSet &p, std::size_t i)
{
    // The cast cuts a fraction off, so 12.9 would compare equal to 12; whether a value is whole is
    // for workOut to tell.
    auto whole = [](float v) { return static_cast<int>(v); };
    return {whole(p.firstOperands[i]), whole(p.secondOperands[i]), whole(p.thirdOperands[i]),
            whole(p.results[i])};
}

// Works a row out the way the pupil reads it, brackets first, then × and ÷,
// then ＋ and －, each from the left; false when a step leaves the whole
// numbers of at least 1.
struct Worked {
    // The value of the last step, filled in even when an earlier step has failed.
    double value = 0;
    // Starts true and is only cleared, so one bad step counts however good the later ones are.
    bool wholeThroughout = true;
};

// The row's position on the sheet chooses the expression. The operands come in as double, which
// holds every float exactly, so the value can be compared with the stored result without a
// tolerance.
Worked workOut(std::size_t row, double a, double b, double c)
{
    Worked w;
    // Judges a value and hands it back unchanged, so the calls can nest in the order of the
    // calculation. 7 ÷ 2 gives 3.5, which differs from its floor 3 and clears the flag; 0 and
    // negative values fall to the first test.
    auto step = [&](double v) {
        if (v < 1 || v != std::floor(v))
            w.wholeThroughout = false;
        return v;
    };
    // The operands are judged before any sum, so a drawn 0 or fraction counts as a failure even
    // where the expression still comes out whole.
    for (double operand : {a, b, c})
        step(operand);
    // The operators are fixed by position: a row that moves on the sheet has to move here too.
    switch (row) {
    case 0: // a ＋ b － c
        w.value = step(step(a + b) - c);
        break;
    case 1: // a ＋ b × c
        w.value = step(a + step(b * c));
        break;
    case 2: // a × b ÷ c
        w.value = step(step(a * b) / c);
        break;
    case 3: // a － b ＋ c
        // Judging the step in the middle matters here: 3 － 5 ＋ 9 ends at a harmless 7, but passes
        // through －2 and so fails.
        w.value = step(step(a - b) + c);
        break;
    case 4: // （a ＋ b）÷ c
        w.value = step(step(a + b) / c);
        break;
    case 5: // a ÷ b － c
        w.value = step(step(a / b) - c);
        break;
    case 6: // a ×（b － c）
        w.value = step(a * step(b - c));
        break;
    case 7: // a ÷（b － c）
        // The bracket is judged before it divides. With b equal to c it is 0 and clears the flag,
        // whereas the infinite quotient would pass, being neither below 1 nor different from its
        // own floor.
        w.value = step(a / step(b - c));
        break;
    case 8: // a － b ÷ c
        w.value = step(a - step(b / c));
        break;
    // Row 9, the last of the sheet. As the default it would also take any larger index, so callers
    // have to stay below rowCount.
    default: // a ÷ b ＋ c
        w.value = step(step(a / b) + c);
        break;
    }
    return w;
}

} // namespace

// Lets the tables carry these types in addColumn and QFETCH. The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(Sheet)
Q_DECLARE_METATYPE(Row)

// The rules of the order-of-operations sheet, without a window.
class OrderOfOperationsRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the table of a test by its name with _data added, and runs the test once for
    // each row of it. Renaming one of a pair means renaming the other.
    void drawsTheEndsOfEveryRange_data();
    void drawsTheEndsOfEveryRange();
    void drawsEachRowInItsOwnOrder_data();
    void drawsEachRowInItsOwnOrder();
    void everyExpressionStaysInTheWholeNumbers_data();
    void everyExpressionStaysInTheWholeNumbers();
    void marksOneBox_data();
    void marksOneBox();
    void marksAWholeSheet();
    void sheetBeforeAnyStartHoldsZeros();
};

void OrderOfOperationsRulesTest::drawsTheEndsOfEveryRange_data()
{
    // The column types have to match both what is streamed in and what QFETCH asks for, hence 0.0f
    // and not 0.0 in the rows.
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("r");
    QTest::addColumn<Sheet>("expected");

    // Every draw at the first value of its range ...
    QTest::newRow("level 1, lowest") << 1 << 0.0f
                                     << Sheet{{{11, 1, 1, 11},
                                               {11, 1, 1, 12},
                                               {1, 1, 1, 1},
                                               {15, 1, 1, 15},
                                               {5, 1, 1, 6},
                                               {2, 1, 1, 1},
                                               {1, 2, 1, 1},
                                               {14, 15, 1, 1},
                                               {2, 1, 1, 1},
                                               {1, 1, 1, 2}}};
    // Row 7 shows that a is not drawn but built: b = 23, c = 1 and a quotient of 1 make a = 1 ×
    // (23 － 1) = 22.
    QTest::newRow("level 2, lowest") << 2 << 0.0f
                                     << Sheet{{{21, 1, 1, 21},
                                               {21, 1, 1, 22},
                                               {1, 1, 1, 1},
                                               {21, 1, 1, 21},
                                               {20, 1, 1, 21},
                                               {2, 1, 1, 1},
                                               {1, 2, 1, 1},
                                               {22, 23, 1, 1},
                                               {2, 1, 1, 1},
                                               {1, 1, 1, 2}}};
    // Row 8 starts higher at this level: b ÷ c = 1 and a lowest result of 11 make a = 1 ＋ 11 = 12,
    // where the other levels have 2.
    QTest::newRow("level 3, lowest") << 3 << 0.0f
                                     << Sheet{{{21, 1, 1, 21},
                                               {21, 1, 1, 22},
                                               {1, 1, 1, 1},
                                               {21, 1, 1, 21},
                                               {40, 1, 1, 41},
                                               {2, 1, 1, 1},
                                               {1, 2, 1, 1},
                                               {42, 43, 1, 1},
                                               {12, 1, 1, 11},
                                               {1, 1, 1, 2}}};
    // ... and at the last: the largest results of each level (100, 400, 841)
    // and the one four-digit operand, b of row 8 at level 3.
    QTest::newRow("level 1, highest") << 1 << test::justBelowOne
                                      << Sheet{{{19, 9, 9, 19},
                                                {19, 9, 9, 100},
                                                {9, 81, 9, 81},
                                                {23, 9, 9, 23},
                                                {121, 5, 9, 14},
                                                {162, 9, 9, 9},
                                                {9, 14, 9, 45},
                                                {216, 33, 9, 9},
                                                {18, 81, 9, 9},
                                                {81, 9, 9, 18}}};
    // The 400 comes from row 1, 39 ＋ 19 × 19. In row 5 a is built backwards from the result 19:
    // (19 ＋ 9) × 9 = 252.
    QTest::newRow("level 2, highest") << 2 << test::justBelowOne
                                      << Sheet{{{39, 19, 19, 39},
                                                {39, 19, 19, 400},
                                                {9, 171, 9, 171},
                                                {49, 19, 19, 49},
                                                {332, 19, 9, 39},
                                                {252, 9, 9, 19},
                                                {19, 18, 9, 171},
                                                {378, 61, 19, 9},
                                                {38, 361, 19, 19},
                                                {171, 19, 39, 48}}};
    // The 841 comes from row 2: b is 9 × 29 = 261 so that c divides it, and 29 × 261 ÷ 9 is 29 ×
    // 29.
    QTest::newRow("level 3, highest") << 3 << test::justBelowOne
                                      << Sheet{{{59, 29, 19, 69},
                                                {59, 29, 19, 610},
                                                {29, 261, 9, 841},
                                                {69, 19, 19, 69},
                                                {762, 39, 9, 89},
                                                {722, 19, 19, 19},
                                                {49, 18, 9, 441},
                                                {558, 101, 39, 9},
                                                {88, 1131, 39, 59},
                                                {441, 49, 49, 58}}};
}

void OrderOfOperationsRulesTest::drawsTheEndsOfEveryRange()
{
    QFETCH(int, level);
    QFETCH(float, r);
    QFETCH(Sheet, expected);

    test::ScriptedRandom random;
    // Three draws for each of the ten rows, all given the same value, put the whole round at one
    // end of its ranges.
    for (int i = 0; i < 30; ++i)
        random.queue(r);
    ProblemSet p;
    drawRound(p, random, levelOf(level));

    // The two counters together show that the round takes exactly the thirty queued numbers, with
    // none left in the queue and none drawn beyond it.
    QCOMPARE(random.draws, 30);
    QCOMPARE(random.extraDraws, 0);
    for (std::size_t i = 0; i < rowCount; ++i) {
        QCOMPARE(rowOf(p, i), expected[i]);
        // The value of the expression is what the pupil works out.
        QCOMPARE(workOut(i, p.firstOperands[i], p.secondOperands[i], p.thirdOperands[i]).value, p.results[i]);
    }
}

void OrderOfOperationsRulesTest::drawsEachRowInItsOwnOrder_data()
{
    // With every draw at an end, two draws of the same range could change places unseen. The three
    // wanted numbers of each case here differ, so a changed order shows in the row.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("row");
    // Three times first, last of a range, then the number wanted from it, in draw order.
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<Row>("expected");

    // Asks for 15 out of 11 to 19, then 7 and 3 out of 1 to 9, which gives 15 ＋ 7 － 3 = 19.
    QTest::newRow("row 0: a, b, c") << 1 << 0 << QList<int>{11, 19, 15, 1, 9, 7, 1, 9, 3}
                                    << Row{15, 7, 3, 19};
    QTest::newRow("row 1: a, b, c") << 1 << 1 << QList<int>{11, 19, 12, 1, 9, 4, 1, 9, 6}
                                    << Row{12, 4, 6, 36};
    // b is the product 3 × 5 = 15, so c divides it and 7 × 15 ÷ 3 = 35 stays whole.
    QTest::newRow("row 2: c, k, a") << 1 << 2 << QList<int>{1, 9, 3, 1, 9, 5, 1, 9, 7} << Row{7, 15, 3, 35};
    QTest::newRow("row 3: a, b, c") << 1 << 3 << QList<int>{15, 23, 20, 1, 9, 8, 1, 9, 2}
                                    << Row{20, 8, 2, 14};
    // The worked example: c = 4, k = 7, the bracket sum 28, b = 3, a = 25.
    QTest::newRow("row 4: c, k, b") << 1 << 4 << QList<int>{1, 9, 4, 6, 14, 7, 1, 5, 3} << Row{25, 3, 4, 7};
    // t is the result itself. With t = 2, b = 3 and c = 4, a has to be (2 ＋ 4) × 3 = 18.
    QTest::newRow("row 5: t, b, c") << 1 << 5 << QList<int>{1, 9, 2, 1, 9, 3, 1, 9, 4} << Row{18, 3, 4, 2};
    // k is the value of the bracket, so b = 4 ＋ 2 = 6 and the result is 3 × 4 = 12.
    QTest::newRow("row 6: a, k, c") << 1 << 6 << QList<int>{1, 9, 3, 1, 5, 4, 1, 9, 2} << Row{3, 6, 2, 12};
    QTest::newRow("row 7: b, c, k") << 1 << 7 << QList<int>{15, 33, 20, 1, 9, 5, 1, 9, 3}
                                    << Row{45, 20, 5, 3};
    // k1 is the quotient b ÷ c and k2 the result: b = 3 × 4 = 12 and a = 4 ＋ 6 = 10, since 10 － 12
    // ÷ 3 = 6. Adding k2 on top keeps the subtraction above 0.
    QTest::newRow("row 8: c, k1, k2") << 1 << 8 << QList<int>{1, 9, 3, 1, 9, 4, 1, 9, 6} << Row{10, 12, 3, 6};
    QTest::newRow("row 9: b, k, c") << 1 << 9 << QList<int>{1, 9, 3, 1, 9, 5, 1, 9, 7} << Row{15, 3, 7, 12};
    QTest::newRow("level 2 row 7") << 2 << 7 << QList<int>{23, 61, 40, 1, 19, 15, 1, 9, 7}
                                   << Row{175, 40, 15, 7};
    QTest::newRow("level 2 row 9") << 2 << 9 << QList<int>{1, 19, 19, 1, 9, 2, 1, 39, 30}
                                   << Row{38, 19, 30, 32};
    QTest::newRow("level 3 row 4") << 3 << 4 << QList<int>{1, 9, 8, 41, 89, 50, 1, 39, 30}
                                   << Row{370, 30, 8, 50};
    QTest::newRow("level 3 row 8") << 3 << 8 << QList<int>{1, 39, 35, 1, 29, 20, 11, 59, 50}
                                   << Row{70, 700, 35, 50};
}

void OrderOfOperationsRulesTest::drawsEachRowInItsOwnOrder()
{
    QFETCH(int, level);
    QFETCH(int, row);
    QFETCH(QList<int>, draws);
    QFETCH(Row, expected);

    test::ScriptedRandom random;
    // The rows before take the first value of every range.
    for (int i = 0; i < 3 * row; ++i)
        random.queue(0.0f);
    // Goes through the three triples. queueWhole takes the wanted number, the size of the range
    // and its first number, so 11, 19, 15 is passed on as 15, 9, 11.
    for (qsizetype d = 0; d < 9; d += 3)
        random.queueWhole(draws[d + 2], draws[d + 1] - draws[d] + 1, draws[d]);
    ProblemSet p;
    drawRound(p, random, levelOf(level));

    QCOMPARE(rowOf(p, static_cast<std::size_t>(row)), expected);
    QCOMPARE(random.draws, 30);
    // The rows after the tested one draw beyond the queue. For row 4, 12 ＋ 3 draws come from the
    // queue and 3 × 5 = 15 are extra.
    QCOMPARE(random.extraDraws, 3 * (9 - row));
}

void OrderOfOperationsRulesTest::everyExpressionStaysInTheWholeNumbers_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("largestResult");
    // The limits are upper bounds only; the random rounds need not reach them.
    QTest::newRow("level 1") << 1 << 100;
    QTest::newRow("level 2") << 2 << 400;
    QTest::newRow("level 3") << 3 << 841;
}

void OrderOfOperationsRulesTest::everyExpressionStaysInTheWholeNumbers()
{
    QFETCH(int, level);
    QFETCH(int, largestResult);

    // A fixed seed for each level, 20241 to 20243, makes every run see the same rounds, so a
    // failure can be repeated.
    test::SeededRandom random(20240 + static_cast<unsigned>(level));
    ProblemSet p;
    for (int round = 0; round < 5000; ++round) {
        // The counter runs on through all the rounds, so each round is measured by the difference.
        const int before = random.draws;
        drawRound(p, random, levelOf(level));
        QCOMPARE(random.draws - before, 30);
        for (std::size_t i = 0; i < rowCount; ++i) {
            const Worked w = workOut(i, p.firstOperands[i], p.secondOperands[i], p.thirdOperands[i]);
            // One condition in place of three comparisons, so that whichever part fails, the
            // message shows the operands and the result of the row.
            if (!w.wholeThroughout || w.value != p.results[i] || p.results[i] > largestResult)
                QFAIL(qPrintable(QStringLiteral("row %1: %2 %3 %4 gives %5")
                                     .arg(i)
                                     .arg(p.firstOperands[i])
                                     .arg(p.secondOperands[i])
                                     .arg(p.thirdOperands[i])
                                     .arg(p.results[i])));
        }
    }
}

void OrderOfOperationsRulesTest::marksOneBox_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<float>("result");
    QTest::addColumn<bool>("right");

    QTest::newRow("plain") << QStringLiteral("12") << 12.0f << true;
    QTest::newRow("blanks around") << QStringLiteral("  12 ") << 12.0f << true;
    QTest::newRow("point zero") << QStringLiteral("12.0") << 12.0f << true;
    QTest::newRow("Enter after it") << QStringLiteral("12\r\n") << 12.0f << true;
    // A line break ends the reading, so the 5 is ignored, while the blank in the next case is
    // skipped and 1 2 reads as 12.
    QTest::newRow("a line break ends the number") << QStringLiteral("12\r\n5") << 12.0f << true;
    QTest::newRow("blank between the digits") << QStringLiteral("1 2") << 12.0f << true;
    QTest::newRow("full-width digits") << QStringLiteral("１２") << 12.0f << true;
    QTest::newRow("comma ends the number") << QStringLiteral("12,5") << 12.0f << true;
    // Neighbouring floats near 12 lie about 0.000001 apart, so 12.0000001 becomes exactly 12 in
    // single precision.
    QTest::newRow("same single precision") << QStringLiteral("12.0000001") << 12.0f << true;
    QTest::newRow("other number") << QStringLiteral("13") << 12.0f << false;
    QTest::newRow("letters") << QStringLiteral("abc") << 12.0f << false;
    QTest::newRow("empty") << QString() << 12.0f << false;
    // An empty box counts as unanswered even where 0 is right. Letters or a line break alone read
    // as 0 and do score.
    QTest::newRow("empty against 0") << QString() << 0.0f << false;
    QTest::newRow("0 against 0") << QStringLiteral("0") << 0.0f << true;
    QTest::newRow("letters against 0") << QStringLiteral("abc") << 0.0f << true;
    QTest::newRow("Enter alone against 0") << QStringLiteral("\r\n") << 0.0f << true;
    // The largest float is about 3.4e38 and the largest double about 1.8e308. An entry past either
    // limit has to be marked wrong like any other number.
    QTest::newRow("beyond single range") << QStringLiteral("1e39") << 12.0f << false;
    QTest::newRow("beyond double range") << QStringLiteral("1e400") << 12.0f << false;
    QTest::newRow("far below single range") << QStringLiteral("-1e39") << 12.0f << false;
    QTest::newRow("largest result") << QStringLiteral("841") << 841.0f << true;
}

void OrderOfOperationsRulesTest::marksOneBox()
{
    QFETCH(QString, entry);
    QFETCH(float, result);
    QFETCH(bool, right);

    // Row 3 stands for any box. The other nine stay empty and earn nothing although their results
    // are 0, so the points tell about row 3 alone.
    ProblemSet p;
    p.results[3] = result;
    std::array<QString, rowCount> entries;
    entries[3] = entry;
    const Grading g = gradeAnswers(p, entries);

    QCOMPARE(g.right[3], right);
    QCOMPARE(g.points, right ? 10 : 0);
    QCOMPARE(g.corrections[3], numberText(result));
}

void OrderOfOperationsRulesTest::marksAWholeSheet()
{
    ProblemSet p;
    std::array<QString, rowCount> entries;
    for (std::size_t i = 0; i < rowCount; ++i) {
        // The results run 5, 15 and so on to 95. They all differ, so a mix-up of rows shows, and
        // none is 0, so an entry read as 0 cannot score by chance.
        p.results[i] = static_cast<float>(10 * i + 5);
        entries[i] = QString::number(10 * i + 5);
    }
    entries[2] = QStringLiteral("26"); // wrong
    entries[7] = QString();            // not answered
    entries[9] = QStringLiteral("x");  // reads as 0
    const Grading g = gradeAnswers(p, entries);

    // Seven right rows at 10 points each.
    QCOMPARE(g.points, 70);
    for (std::size_t i = 0; i < rowCount; ++i) {
        QCOMPARE(g.right[i], i != 2 && i != 7 && i != 9);
        // Every row gets its right value, answered right, wrong or not at all.
        QCOMPARE(g.corrections[i], QString::number(10 * i + 5));
    }
}

void OrderOfOperationsRulesTest::sheetBeforeAnyStartHoldsZeros()
{
    const ProblemSet p;
    std::array<QString, rowCount> entries;
    entries[0] = QStringLiteral("0");
    entries[1] = QStringLiteral("abc");
    entries[2] = QStringLiteral("3");
    const Grading g = gradeAnswers(p, entries);

    // 0 and abc both match the result 0 for 10 points each; the 3 is wrong and the seven empty
    // boxes earn nothing.
    QCOMPARE(g.points, 20);
    // The comparison also asks that a correction is there at all, since an empty optional does not
    // equal a text.
    for (const std::optional<QString> &c : g.corrections)
        QCOMPARE(c, QStringLiteral("0"));
}

// A core application is enough for rules without a window. The moc file is included below because
// the class with Q_OBJECT is declared in this source.
QTEST_GUILESS_MAIN(OrderOfOperationsRulesTest)
#include "order_of_operations_rules_test.moc"
