/*
 * Checks the arithmetic and the grading of the decimal column sheets by calling their functions
 * directly. Operands come either from drawRound, fed with scripted random values, or from sets
 * filled by hand. gradeAnswers then takes the typed texts and returns points, right marks and
 * corrections, while the set itself keeps the results and the entries. Computed expectations start
 * from whole numbers of tenths or hundredths, divided in double precision and narrowed once.
 * Singles are compared exactly, as nine-digit text or with a plain !=, because a result one bit
 * away from the pupil's decimal would mark a correct answer wrong.
 */
#include "drills/written_column/column_decimals_rules.h"
#include "frame/number_rules.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <algorithm>
#include <limits>

using namespace kivora;
using columndecimals::problemCount;
using columndecimals::Sheet;

// QTest::addColumn and QFETCH carry their values in a QVariant, so both enums must be known to the
// metatype system. The macro has to stand outside any namespace and before the first use of the
// type as a column.
Q_DECLARE_METATYPE(kivora::columndecimals::Sheet)
Q_DECLARE_METATYPE(kivora::Level)

namespace {

constexpr auto addition = Sheet::Addition;
constexpr auto subtraction = Sheet::Subtraction;

// A single written with enough digits to tell it from its neighbours, so that
// a comparison is exact (QCOMPARE compares floats fuzzily).
QString exact(float value)
{
    // Nine significant digits tell any two different singles apart: 0.3f becomes 0.300000012.
    // Infinities turn into inf and -inf, so the rows beyond the single range can be compared in
    // the same way.
    return QString::number(static_cast<double>(value), 'g', 9);
}

std::array<QString, problemCount> allTyped(const QString &text)
{
    std::array<QString, problemCount> typed;
    typed.fill(text);
    return typed;
}

// A sheet whose fifteen problems are all top ± bottom.
columndecimals::ProblemSet sameProblem(float top, float bottom)
{
    columndecimals::ProblemSet set;
    set.firstOperands.fill(top);
    set.secondOperands.fill(bottom);
    return set;
}

} // namespace

// The rules of the column sheets of decimals, without any window.
class ColumnDecimalsRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
    // The two names must therefore be changed together.
    void drawsReachBothEndsOfEachRange_data();
    void drawsReachBothEndsOfEachRange();
    void drawsTopsThenBottomsInProblemOrder_data();
    void drawsTopsThenBottomsInProblemOrder();
    void startLeavesTheLastGradingAlone();
    void rightResultIsTheTypedDecimal_data();
    void rightResultIsTheTypedDecimal();
    void typedAnswersAreReadAsNumbers_data();
    void typedAnswersAreReadAsNumbers();
    void sheetEarnsSixPointsAProblem();
    void gradingBeforeTheFirstStart();
    void everyDrawnProblemHasAPositiveResult_data();
    void everyDrawnProblemHasAPositiveResult();
};

void ColumnDecimalsRulesTest::drawsReachBothEndsOfEachRange_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<Level>("level");
    QTest::addColumn<float>("topLowest");
    QTest::addColumn<float>("topHighest");
    QTest::addColumn<float>("bottomLowest");
    QTest::addColumn<float>("bottomHighest");

    // The limits are the drawn whole numbers after division. On subtraction level 1 the tops are
    // 51 to 99 and the bottoms 1 to 49, each over 10, which gives 5.1 to 9.9 and 0.1 to 4.9. The
    // two subtraction ranges do not meet, so no difference can reach 0.
    QTest::newRow("addition, level 1") << addition << Level::One << 0.1f << 9.9f << 0.1f << 9.9f;
    QTest::newRow("addition, level 2") << addition << Level::Two << 0.01f << 4.99f << 0.01f << 4.99f;
    QTest::newRow("addition, level 3") << addition << Level::Three << 0.01f << 14.99f << 0.01f << 9.99f;
    QTest::newRow("subtraction, level 1") << subtraction << Level::One << 5.1f << 9.9f << 0.1f << 4.9f;
    QTest::newRow("subtraction, level 2") << subtraction << Level::Two << 2.01f << 4.99f << 0.01f << 1.99f;
    QTest::newRow("subtraction, level 3") << subtraction << Level::Three << 5.01f << 14.99f << 0.01f << 4.99f;
}

void ColumnDecimalsRulesTest::drawsReachBothEndsOfEachRange()
{
    QFETCH(Sheet, sheet);
    QFETCH(Level, level);
    QFETCH(float, topLowest);
    QFETCH(float, topHighest);
    QFETCH(float, bottomLowest);
    QFETCH(float, bottomHighest);

    // Even problems draw the lowest value, odd ones the highest.
    test::ScriptedRandom random;
    // The first round is for the fifteen tops, the second for the fifteen bottoms. The index
    // starts again at 0 in each round because fifteen is odd: one alternating run of thirty would
    // give the bottom of problem 0 the highest value, and the parity test below would fail for the
    // bottoms.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < problemCount; ++i)
            random.queue(i % 2 ? test::justBelowOne : 0.0f);
    }
    columndecimals::ProblemSet set;
    columndecimals::drawRound(set, random, sheet, level);
    // One draw for each operand: fifteen tops and fifteen bottoms.
    QCOMPARE(random.draws, 30);
    QCOMPARE(random.extraDraws, 0);
    for (std::size_t i = 0; i < problemCount; ++i) {
        // Exactly the single nearest to the decimal.
        QCOMPARE(exact(set.firstOperands[i]), exact(i % 2 ? topHighest : topLowest));
        QCOMPARE(exact(set.secondOperands[i]), exact(i % 2 ? bottomHighest : bottomLowest));
    }
}

void ColumnDecimalsRulesTest::drawsTopsThenBottomsInProblemOrder_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("topFirst");
    QTest::addColumn<int>("bottomFirst");
    QTest::addColumn<int>("divisor");

    QTest::newRow("addition, level 1") << addition << Level::One << 1 << 1 << 10;
    QTest::newRow("addition, level 3") << addition << Level::Three << 1 << 1 << 100;
    QTest::newRow("subtraction, level 2") << subtraction << Level::Two << 201 << 1 << 100;
}

void ColumnDecimalsRulesTest::drawsTopsThenBottomsInProblemOrder()
{
    QFETCH(Sheet, sheet);
    QFETCH(Level, level);
    QFETCH(int, topFirst);
    QFETCH(int, bottomFirst);
    QFETCH(int, divisor);

    const PairDraws rules = columndecimals::drawRules(sheet, level);
    // The expected whole numbers are written out in the rows, so the rules are checked and not
    // merely used. The divisor is compared for the tops alone, but the bottoms are divided by the
    // same number further down, where a different one would show.
    QCOMPARE(rules.first.first, topFirst);
    QCOMPARE(rules.second.first, bottomFirst);
    QCOMPARE(rules.first.divisor, divisor);
    test::ScriptedRandom random;
    // Tops rise by 3 and bottoms by 2 from one problem to the next, so operands that were drawn in
    // pairs, or put in the wrong place, would not match. On subtraction level 2 problem 4 gets 201
    // + 12 = 213 and 1 + 9 = 10, that is 2.13 and 0.1. The largest steps, 42 and 29, stay inside
    // the ranges of all three rows.
    for (int i = 0; i < 15; ++i)
        random.queueWhole(topFirst + 3 * i, rules.first.count, rules.first.first);
    for (int i = 0; i < 15; ++i)
        random.queueWhole(bottomFirst + 2 * i + 1, rules.second.count, rules.second.first);
    columndecimals::ProblemSet set;
    columndecimals::drawRound(set, random, sheet, level);
    QCOMPARE(random.extraDraws, 0);
    for (std::size_t i = 0; i < problemCount; ++i) {
        const int n = static_cast<int>(i);
        QCOMPARE(exact(set.firstOperands[i]),
                 exact(static_cast<float>((topFirst + 3 * n) / double(divisor))));
        QCOMPARE(exact(set.secondOperands[i]),
                 exact(static_cast<float>((bottomFirst + 2 * n + 1) / double(divisor))));
    }
}

void ColumnDecimalsRulesTest::startLeavesTheLastGradingAlone()
{
    // A start makes operands only; the results are the next grading's work.
    columndecimals::ProblemSet set = sameProblem(1.5f, 2.25f);
    columndecimals::gradeAnswers(set, addition, allTyped(QStringLiteral("3.75")));
    test::ScriptedRandom random;
    // Nothing is queued here, and the operand comes out as the lowest of level 2, 1 / 100 = 0.01.
    // It has replaced the old 1.5, while the result and the entry still hold the 3.75 of the
    // grading before.
    columndecimals::drawRound(set, random, addition, Level::Two);
    QCOMPARE(exact(set.firstOperands[7]), exact(0.01f));
    QCOMPARE(exact(set.results[7]), exact(3.75f));
    QCOMPARE(exact(set.entries[7]), exact(3.75f));
}

void ColumnDecimalsRulesTest::rightResultIsTheTypedDecimal_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("bottom");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("0.1 + 0.2") << addition << 0.1f << 0.2f << "0.3"
                               << "0.3";
    QTest::newRow("2.5 + 2.5, no bare point") << addition << 2.5f << 2.5f << "5"
                                              << "5";
    QTest::newRow("1.25 + 1.25, no trailing zero") << addition << 1.25f << 1.25f << "2.5"
                                                   << "2.5";
    QTest::newRow("largest sum") << addition << 14.99f << 9.99f << "24.98"
                                 << "24.98";
    QTest::newRow("smallest sum") << addition << 0.01f << 0.01f << "0.02"
                                  << "0.02";
    QTest::newRow("9.9 + 9.9") << addition << 9.9f << 9.9f << "19.8"
                               << "19.8";
    QTest::newRow("4.99 + 4.99") << addition << 4.99f << 4.99f << "9.98"
                                 << "9.98";
    QTest::newRow("0.07 + 0.01") << addition << 0.07f << 0.01f << "0.08"
                                 << "0.08";
    // A plain subtraction of singles would not do here: 5.1f is about 5.0999999 and 4.9f about
    // 4.9000001, so their difference is about 0.1999998 and not the single nearest to 0.2. The
    // correct answer 0.2 would then count as wrong.
    QTest::newRow("5.1 - 4.9") << subtraction << 5.1f << 4.9f << "0.2"
                               << "0.2";
    QTest::newRow("2.01 - 1.99") << subtraction << 2.01f << 1.99f << "0.02"
                                 << "0.02";
    QTest::newRow("5.01 - 4.99") << subtraction << 5.01f << 4.99f << "0.02"
                                 << "0.02";
    QTest::newRow("14.99 - 0.01") << subtraction << 14.99f << 0.01f << "14.98"
                                  << "14.98";
    QTest::newRow("9.9 - 0.1") << subtraction << 9.9f << 0.1f << "9.8"
                               << "9.8";
    QTest::newRow("8.3 - 1.3") << subtraction << 8.3f << 1.3f << "7"
                               << "7";
    QTest::newRow("4.99 - 1.99") << subtraction << 4.99f << 1.99f << "3"
                                 << "3";
    QTest::newRow("6.35 - 4.36") << subtraction << 6.35f << 4.36f << "1.99"
                                 << "1.99";
}

void ColumnDecimalsRulesTest::rightResultIsTheTypedDecimal()
{
    QFETCH(Sheet, sheet);
    QFETCH(float, top);
    QFETCH(float, bottom);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    // The right result must be the very single that reading the pupil's text yields, since the
    // typed decimal has to match it exactly.
    QCOMPARE(exact(columndecimals::rightResult(sheet, top, bottom)), exact(readSingleAnswer(typed)));
    columndecimals::ProblemSet set = sameProblem(top, bottom);
    const Marks<problemCount> g = columndecimals::gradeAnswers(set, sheet, allTyped(typed));
    // All fifteen problems are alike and answered alike, so 15 × 6 = 90 points. For the same
    // reason one place is enough for the correction and one for the stored result.
    QCOMPARE(g.points, std::int16_t{90});
    QCOMPARE(g.corrections[14], shown);
    QCOMPARE(exact(set.results[0]), exact(readSingleAnswer(typed)));
}

void ColumnDecimalsRulesTest::typedAnswersAreReadAsNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<float>("entry");

    // Every row answers 0.1 + 0.2.
    QTest::newRow("plain") << "0.3" << true << 0.3f;
    QTest::newRow("trailing zero") << "0.30" << true << 0.3f;
    QTest::newRow("no leading zero") << ".3" << true << 0.3f;
    // Blanks are dropped even inside the number, whereas the line break two rows below ends it:
    // the 7 after the break is not added to 0.3.
    QTest::newRow("blanks around") << " 0 .3 " << true << 0.3f;
    QTest::newRow("full width") << QStringLiteral("０．３") << true << 0.3f;
    QTest::newRow("line break after the number") << "0.3\r\n7" << true << 0.3f;
    QTest::newRow("letters after the number") << "0.3cm" << true << 0.3f;
    // The comma ends the number as a letter does, so 0 is what remains. A text with no number at
    // its start gives 0 as well.
    QTest::newRow("comma as point") << "0,3" << false << 0.0f;
    QTest::newRow("empty") << "" << false << 0.0f;
    QTest::newRow("letters") << "abc" << false << 0.0f;
    QTest::newRow("nearly") << "0.31" << false << 0.31f;
    QTest::newRow("negative") << "-0.3" << false << -0.3f;
    // The largest finite single is about 3.4e38 and the largest double about 1.8e308. 1e39
    // therefore overflows when it is narrowed, and 1e400 even before that. Both must end as
    // infinity with the sign kept, and count as wrong.
    QTest::newRow("beyond single range") << "1e39" << false << std::numeric_limits<float>::infinity();
    QTest::newRow("beyond single range, negative")
        << "-1e39" << false << -std::numeric_limits<float>::infinity();
    QTest::newRow("beyond double range") << "1e400" << false << std::numeric_limits<float>::infinity();
}

void ColumnDecimalsRulesTest::typedAnswersAreReadAsNumbers()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(float, entry);

    columndecimals::ProblemSet set = sameProblem(0.1f, 0.2f);
    // The other fourteen boxes stay empty and read as 0, which is wrong for 0.3. The points thus
    // depend on box 4 alone: 6 or 0. The correction is filled in whether the answer is right or
    // not.
    std::array<QString, problemCount> boxes;
    boxes[4] = typed;
    const Marks<problemCount> g = columndecimals::gradeAnswers(set, addition, boxes);
    QCOMPARE(g.right[4], right);
    QCOMPARE(g.points, static_cast<std::int16_t>(right ? 6 : 0));
    QCOMPARE(exact(set.entries[4]), exact(entry));
    QCOMPARE(g.corrections[4], QStringLiteral("0.3"));
}

void ColumnDecimalsRulesTest::sheetEarnsSixPointsAProblem()
{
    columndecimals::ProblemSet set;
    std::array<QString, problemCount> typed;
    for (std::size_t i = 0; i < problemCount; ++i) {
        // In hundredths the tops are 101 + 37i and the bottoms 3 + 11i, so the sums are 104 + 48i.
        // Problem 1 is 1.38 + 0.14 = 1.52, and since 1 is no multiple of 3 the text typed for it
        // is 1.53.
        set.firstOperands[i] = static_cast<float>((101 + 37 * static_cast<int>(i)) / 100.0);
        set.secondOperands[i] = static_cast<float>((3 + 11 * static_cast<int>(i)) / 100.0);
        // Every third problem is answered with its sum, the others one hundredth off.
        const int hundredths = 104 + 48 * static_cast<int>(i) + (i % 3 ? 1 : 0);
        // Two places are kept even when the last is 0: problem 12 has the sum 680 hundredths and
        // is typed as 6.80, which must still be right.
        typed[i] = QString::number(hundredths / 100.0, 'f', 2);
    }
    const Marks<problemCount> g = columndecimals::gradeAnswers(set, subtraction, typed);
    // The subtraction sheet takes the same operands as top − bottom: nothing right.
    QCOMPARE(g.points, std::int16_t{0});
    QCOMPARE(g.corrections[0], QStringLiteral("0.98"));

    const Marks<problemCount> sums = columndecimals::gradeAnswers(set, addition, typed);
    // Problems 0, 3, 6, 9 and 12 are right: 5 × 6 = 30. The same set is graded a second time, so
    // the results of the subtraction grading must have been replaced.
    QCOMPARE(sums.points, std::int16_t{30});
    for (std::size_t i = 0; i < problemCount; ++i) {
        QCOMPARE(sums.right[i], i % 3 == 0);
        QCOMPARE(sums.corrections[i],
                 numberText(static_cast<float>((104 + 48 * static_cast<int>(i)) / 100.0)));
    }
    QCOMPARE(sums.corrections[1], QStringLiteral("1.52"));
    QCOMPARE(exact(set.entries[1]), exact(1.53f));
}

void ColumnDecimalsRulesTest::gradingBeforeTheFirstStart()
{
    // Every operand is still 0, so every result is 0, and so is an empty box.
    for (Sheet sheet : {addition, subtraction}) {
        columndecimals::ProblemSet set;
        std::array<QString, problemCount> typed;
        // 0.00 equals the result 0 and is right, the 5 is wrong and the empty boxes are right: 14
        // × 6 = 84.
        typed[3] = QStringLiteral("0.00");
        typed[9] = QStringLiteral("5");
        const Marks<problemCount> g = columndecimals::gradeAnswers(set, sheet, typed);
        QCOMPARE(g.points, std::int16_t{84});
        QVERIFY(!g.right[9]);
        for (const std::optional<QString> &c : g.corrections)
            QCOMPARE(c, QStringLiteral("0"));
    }
}

void ColumnDecimalsRulesTest::everyDrawnProblemHasAPositiveResult_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<Level>("level");
    for (Sheet sheet : {addition, subtraction}) {
        for (Level level : {Level::One, Level::Two, Level::Three}) {
            QTest::addRow("%s, level %d", sheet == addition ? "addition" : "subtraction", int(level))
                << sheet << level;
        }
    }
}

void ColumnDecimalsRulesTest::everyDrawnProblemHasAPositiveResult()
{
    QFETCH(Sheet, sheet);
    QFETCH(Level, level);
    // Every pair of operands the level can draw: the result is the decimal a
    // pupil writes for it, held in single precision, and never 0.
    const PairDraws rules = columndecimals::drawRules(sheet, level);
    // Turns a drawn whole number into hundredths: a divisor of 10 gives the factor 10, a divisor
    // of 100 the factor 1. This works only while the divisor goes into 100 without remainder. The
    // expected value is then reached in integers, with a single rounding at the end.
    const int topScale = 100 / rules.first.divisor;
    const int bottomScale = 100 / rules.second.divisor;
    int lowest = std::numeric_limits<int>::max();
    for (int top = rules.first.first; top < rules.first.first + rules.first.count; ++top) {
        const float a = static_cast<float>(top / double(rules.first.divisor));
        for (int bottom = rules.second.first; bottom < rules.second.first + rules.second.count; ++bottom) {
            const float b = static_cast<float>(bottom / double(rules.second.divisor));
            const int hundredths = sheet == addition ? top * topScale + bottom * bottomScale
                                                     : top * topScale - bottom * bottomScale;
            const float written = static_cast<float>(hundredths / 100.0);
            const float result = columndecimals::rightResult(sheet, a, b);
            // Addition level 3 alone has 1499 × 999 pairs, about one and a half million, so the
            // message is built only when a pair fails. QFAIL leaves the function, so the first
            // mismatch ends the row.
            if (result != written) {
                QFAIL(qPrintable(QStringLiteral("%1 and %2 give %3, not %4")
                                     .arg(exact(a), exact(b), exact(result), exact(written))));
            }
            lowest = std::min(lowest, hundredths);
        }
    }
    // In hundredths, level 1 gives 10 + 10 for the smallest sum and 510 − 490 for the smallest
    // difference, both 20. On levels 2 and 3 it is 1 + 1, 201 − 199 and 501 − 499, each 2. A
    // lowest value above 0 also proves that no result is 0 or negative.
    QCOMPARE(lowest, level == Level::One ? 20 : 2);
}

// The rules need no application object, so this main creates none. The moc file has to be included
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(ColumnDecimalsRulesTest)
#include "column_decimals_rules_test.moc"
