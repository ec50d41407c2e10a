/*
 * Checks how the decimal problems are drawn and graded, calling the rules directly with scripted
 * random values. drawRound() fills a ProblemSet with operands and clears its results;
 * gradeAnswers() then works out the results by the operation it is given, stores them in the same
 * set and returns marks, points and corrections. Besides single examples, the tests go through
 * every pair that drawRules() allows, because operands and results are single-precision numbers
 * that must agree exactly with the decimals a pupil types.
 */
#include "drills/horizontal/decimal_rows_rules.h"
#include "frame/number_rules.h"
#include "tests/support/hundredths.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <map>

using namespace kivora;
using namespace kivora::decimalrows;

namespace {

// The number is cast without a check, so only 1 to 3, the levels used in this test, may be passed.
Level levelOf(int level)
{
    return static_cast<Level>(level);
}

// Any name other than subtract means addition, so a misspelt row would be tested as a sum.
Operation operationOf(const QString &name)
{
    return name == QLatin1String("subtract") ? Operation::Subtract : Operation::Add;
}

// The operand a draw of `whole` gives, as the pupil's sheet shows it.
float operand(int whole, int divisor)
{
    // The division is done in double and only the quotient is narrowed to single: 401 / 100
    // becomes the single nearest to 4.01.
    return static_cast<float>(static_cast<double>(whole) / divisor);
}

} // namespace

// The rules of the horizontal decimals sheet, without a window.
class DecimalRowsRulesTest : public QObject {
    Q_OBJECT
private slots:
    void drawsTheEndsOfEveryRange_data();
    void drawsTheEndsOfEveryRange();
    void drawsAllFirstOperandsBeforeAnySecond();
    void everyDrawablePairIsRightWhenTypedExactly_data();
    void everyDrawablePairIsRightWhenTypedExactly();
    void rightResults_data();
    void rightResults();
    void marksOneBox_data();
    void marksOneBox();
    void gradingWorksOutTheResultsByItsOperation();
    void sheetBeforeAnyStartHoldsZeros();
};

// The lowest random value must give the first number of a range and the highest its last. Level 1
// has one decimal place, the other levels two.
void DecimalRowsRulesTest::drawsTheEndsOfEveryRange_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    const float low = 0.0f;
    const float high = test::justBelowOne;
    QTest::newRow("add 1 low") << "add" << 1 << low << "0.1"
                               << "0.1";
    QTest::newRow("add 1 high") << "add" << 1 << high << "9.9"
                                << "9.9";
    QTest::newRow("add 2 low") << "add" << 2 << low << "0.01"
                               << "0.01";
    QTest::newRow("add 2 high") << "add" << 2 << high << "2.99"
                                << "2.99";
    QTest::newRow("add 3 low") << "add" << 3 << low << "4.01"
                               << "4.01";
    QTest::newRow("add 3 high") << "add" << 3 << high << "9.99"
                                << "9.99";
    // In subtraction the smallest first operand lies above the largest second one at every level,
    // so no difference reaches 0: 5.1 - 4.5 = 0.6 at level 1, 2.01 - 1.98 = 0.03 at level 2 and
    // 4.01 - 3.98 = 0.03 at level 3.
    QTest::newRow("subtract 1 low") << "subtract" << 1 << low << "5.1"
                                    << "0.1";
    QTest::newRow("subtract 1 high") << "subtract" << 1 << high << "9.9"
                                     << "4.5";
    QTest::newRow("subtract 2 low") << "subtract" << 2 << low << "2.01"
                                    << "0.01";
    QTest::newRow("subtract 2 high") << "subtract" << 2 << high << "4.99"
                                     << "1.98";
    QTest::newRow("subtract 3 low") << "subtract" << 3 << low << "4.01"
                                    << "0.01";
    QTest::newRow("subtract 3 high") << "subtract" << 3 << high << "9.99"
                                     << "3.98";
}

void DecimalRowsRulesTest::drawsTheEndsOfEveryRange()
{
    QFETCH(QString, operation);
    QFETCH(int, level);
    QFETCH(float, r);
    QFETCH(QString, first);
    QFETCH(QString, second);

    test::ScriptedRandom random;
    // The same value is queued for all 40 draws, two for each of the 20 problems, so every problem
    // must show the same end of its range.
    for (int i = 0; i < 40; ++i)
        random.queue(r);
    ProblemSet p;
    p.results.fill(7.0f); // left from an earlier grading
    drawRound(p, random, operationOf(operation), levelOf(level));

    QCOMPARE(random.draws, 40);
    QCOMPARE(random.extraDraws, 0);
    for (std::size_t i = 0; i < problemCount; ++i) {
        QCOMPARE(numberText(p.firstOperands[i]), first);
        QCOMPARE(numberText(p.secondOperands[i]), second);
        // The single nearest to the decimal, as a typed decimal reads.
        QCOMPARE(p.firstOperands[i], readSingleAnswer(first));
        QCOMPARE(p.secondOperands[i], readSingleAnswer(second));
        // The 7 put in beforehand must be gone, so a new round does not keep results of the
        // previous one.
        QCOMPARE(p.results[i], 0.0f);
    }
}

void DecimalRowsRulesTest::drawsAllFirstOperandsBeforeAnySecond()
{
    test::ScriptedRandom random;
    // First operands run from 1.00 to 1.19 and second ones from 2.50 to 2.69. The two groups do
    // not overlap, so drawing the operands pair by pair would put 1.01 where 2.5 is expected.
    for (int i = 0; i < 20; ++i)
        random.queueWhole(100 + i, 299, 1);
    for (int i = 0; i < 20; ++i)
        random.queueWhole(250 + i, 299, 1);
    ProblemSet p;
    drawRound(p, random, Operation::Add, Level::Two);

    QCOMPARE(random.extraDraws, 0);
    for (std::size_t i = 0; i < problemCount; ++i) {
        QCOMPARE(p.firstOperands[i], operand(100 + static_cast<int>(i), 100));
        QCOMPARE(p.secondOperands[i], operand(250 + static_cast<int>(i), 100));
    }
}

// Two operations drawn, two graded and three levels make twelve rows.
void DecimalRowsRulesTest::everyDrawablePairIsRightWhenTypedExactly_data()
{
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("graded");
    QTest::addColumn<int>("level");
    // A switch of the operation between start and grading marks the pairs of
    // one operation by the other; those results must hold as well.
    for (const char *drawn : {"add", "subtract"}) {
        for (const char *graded : {"add", "subtract"}) {
            for (int level = 1; level <= 3; ++level) {
                QTest::addRow("%s graded as %s, level %d", drawn, graded, level)
                    << QString::fromLatin1(drawn) << QString::fromLatin1(graded) << level;
            }
        }
    }
}

// Whatever pair a start can draw, the right result is exactly what the
// correctly written decimal answer reads as, and what the red correction
// shows reads back as the same number.
void DecimalRowsRulesTest::everyDrawablePairIsRightWhenTypedExactly()
{
    QFETCH(QString, drawn);
    QFETCH(QString, graded);
    QFETCH(int, level);
    const Operation op = operationOf(graded);
    // The operation of the draw sets the ranges, while the graded one decides how a pair is worked
    // out.
    const PairDraws rules = drawRules(operationOf(drawn), levelOf(level));
    // Turns drawn whole numbers into hundredths: a divisor of 10 gives 10, a divisor of 100 gives
    // 1. The second operand is scaled by the same factor, so both ranges must have the same
    // divisor.
    const int scale = 100 / rules.first.divisor;

    std::map<int, float> typed; // hundredths → the typed decimal, read
    for (int a = rules.first.first; a < rules.first.first + rules.first.count; ++a) {
        const float first = operand(a, rules.first.divisor);
        for (int b = rules.second.first; b < rules.second.first + rules.second.count; ++b) {
            const float second = operand(b, rules.second.divisor);
            // The expected result is kept in whole hundredths and so carries no rounding of its
            // own: 25 and 5 tenths give (25 + 5) * 10 = 300, which is 3.
            const int exact = op == Operation::Subtract ? (a - b) * scale : (a + b) * scale;
            // Only pairs drawn for subtraction promise a positive difference. Pairs drawn for
            // addition may give 0 or less, such as 0.01 - 2.99 = -2.98, and must still be graded
            // correctly.
            if (op == Operation::Subtract && drawn == graded)
                QVERIFY(exact > 0);
            // Many pairs share a result, so each decimal is read only once. Addition at level 2
            // has 299 * 299 = 89401 pairs but just 597 different sums, from 0.02 to 5.98.
            auto [it, added] = typed.try_emplace(exact, 0.0f);
            if (added) {
                it->second = readSingleAnswer(test::hundredthsText(exact));
                // The number read from the decimal must be written back as the same text, or the
                // correction would show something other than the right answer.
                QCOMPARE(numberText(it->second), test::hundredthsText(exact));
            }
            // The comparison is made with != because QCOMPARE lets two floats differ slightly, and
            // here they must be identical.
            if (rightResult(op, first, second) != it->second)
                QFAIL(qPrintable(QStringLiteral("%1 and %2").arg(numberText(first), numberText(second))));
        }
    }
}

void DecimalRowsRulesTest::rightResults_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");

    QTest::newRow("whole sum shows no point") << "add"
                                              << "2.5"
                                              << "0.5"
                                              << "3";
    QTest::newRow("largest sum") << "add"
                                 << "9.99"
                                 << "9.99"
                                 << "19.98";
    QTest::newRow("smallest sum") << "add"
                                  << "0.01"
                                  << "0.01"
                                  << "0.02";
    QTest::newRow("trailing zero dropped") << "add"
                                           << "1.25"
                                           << "2.15"
                                           << "3.4";
    // In single precision 1.1 is about 1.10000002 and 0.9 about 0.89999998. Their plain difference
    // is about 0.20000005, which is not the single nearest to 0.2, so the result has to be brought
    // back to the decimal.
    QTest::newRow("difference in single precision") << "subtract"
                                                    << "1.1"
                                                    << "0.9"
                                                    << "0.2";
    QTest::newRow("smallest difference") << "subtract"
                                         << "4.01"
                                         << "3.98"
                                         << "0.03";
    QTest::newRow("largest difference") << "subtract"
                                        << "9.99"
                                        << "0.01"
                                        << "9.98";
    QTest::newRow("zeros") << "add"
                           << "0"
                           << "0"
                           << "0";
}

void DecimalRowsRulesTest::rightResults()
{
    QFETCH(QString, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);

    const float result =
        rightResult(operationOf(operation), readSingleAnswer(first), readSingleAnswer(second));
    QCOMPARE(numberText(result), shown);
    // The text alone could agree while the number behind it is off, so the value is compared as
    // well.
    QCOMPARE(result, readSingleAnswer(shown));
}

void DecimalRowsRulesTest::marksOneBox_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("right");

    // Most rows use this one pair, whose sum 3.5 and difference 2.5 are distinct, so an answer to
    // the wrong operation is noticed.
    const float a = operand(30, 10);
    const float b = operand(5, 10); // 3 + 0.5 = 3.5, 3 − 0.5 = 2.5
    QTest::newRow("plain") << "add" << a << b << "3.5" << true;
    QTest::newRow("trailing zero") << "add" << a << b << "3.50" << true;
    QTest::newRow("leading zero") << "add" << a << b << "03.5" << true;
    QTest::newRow("blank inside") << "add" << a << b << "3 .5" << true;
    QTest::newRow("full-width") << "add" << a << b << "３．５" << true;
    // Reading stops at the comma, and 3 is not 3.5.
    QTest::newRow("decimal comma reads as 3") << "add" << a << b << "3,5" << false;
    QTest::newRow("difference typed, sum marked") << "add" << a << b << "2.5" << false;
    QTest::newRow("difference") << "subtract" << a << b << "2.5" << true;
    QTest::newRow("sum typed, difference marked") << "subtract" << a << b << "3.5" << false;
    QTest::newRow("no point before") << "add" << operand(2, 10) << operand(3, 10) << ".5" << true;
    QTest::newRow("whole as 3") << "add" << operand(25, 10) << operand(5, 10) << "3" << true;
    QTest::newRow("whole as 3.00") << "add" << operand(25, 10) << operand(5, 10) << "3.00" << true;
    QTest::newRow("empty") << "add" << a << b << "" << false;
    QTest::newRow("letters") << "add" << a << b << "abc" << false;
    // An empty box is wrong even where the result is 0, while letters in the same place read as 0
    // and are accepted two rows further down.
    QTest::newRow("empty against 0") << "add" << 0.0f << 0.0f << "" << false;
    QTest::newRow("0 against 0") << "add" << 0.0f << 0.0f << "0" << true;
    QTest::newRow("letters against 0") << "add" << 0.0f << 0.0f << "abc" << true;
    // A single ends near 3.4e38 and a double near 1.8e308, so this entry overflows the first and
    // the next one both. Either must be marked wrong without upsetting the grading.
    QTest::newRow("beyond single range") << "add" << a << b << "1e39" << false;
    QTest::newRow("beyond double range") << "add" << a << b << "9e999" << false;
}

void DecimalRowsRulesTest::marksOneBox()
{
    QFETCH(QString, operation);
    QFETCH(float, first);
    QFETCH(float, second);
    QFETCH(QString, entry);
    QFETCH(bool, right);

    // The other 19 problems stay at 0 + 0 with empty entries. Since an empty box earns nothing,
    // all points come from problem 11.
    ProblemSet p;
    p.firstOperands[11] = first;
    p.secondOperands[11] = second;
    std::array<QString, problemCount> entries;
    entries[11] = entry;
    const Operation op = operationOf(operation);
    const Grading g = gradeAnswers(p, op, entries);

    QCOMPARE(g.right[11], right);
    // One right answer is worth 5 points, so 20 make the full 100.
    QCOMPARE(int(g.points), right ? 5 : 0);
    // The result is written into the problem set itself, and the correction is the text of that
    // stored number.
    QCOMPARE(p.results[11], rightResult(op, first, second));
    QCOMPARE(g.corrections[11], numberText(p.results[11]));
}

void DecimalRowsRulesTest::gradingWorksOutTheResultsByItsOperation()
{
    ProblemSet p;
    std::array<QString, problemCount> entries;
    for (std::size_t i = 0; i < problemCount; ++i) {
        const int n = static_cast<int>(i);
        // The operands rise together, so the sum is 7 plus 0.02 for each problem while the
        // difference is 5 throughout. Problem 3 is 6.03 + 1.03 = 7.06.
        p.firstOperands[i] = operand(600 + n, 100);
        p.secondOperands[i] = operand(100 + n, 100);
        entries[i] = test::hundredthsText(700 + 2 * n); // the sums
    }
    // One empty box costs 5 of the 100 points.
    entries[4] = QString();

    Grading g = gradeAnswers(p, Operation::Add, entries);
    QCOMPARE(int(g.points), 95);
    QCOMPARE(g.corrections[3], QStringLiteral("7.06"));
    QCOMPARE(p.results[3], readSingleAnswer(QStringLiteral("7.06")));

    // The same sheet marked as subtractions: every sum is wrong, and the
    // results and corrections are the differences.
    g = gradeAnswers(p, Operation::Subtract, entries);
    // The sums run from 7 to 7.38, so none of them can pass for the difference 5, and the empty
    // box stays wrong.
    QCOMPARE(int(g.points), 0);
    for (std::size_t i = 0; i < problemCount; ++i) {
        QCOMPARE(g.corrections[i], QStringLiteral("5"));
        // The second grading replaces the sums stored by the first one.
        QCOMPARE(p.results[i], 5.0f);
    }
}

void DecimalRowsRulesTest::sheetBeforeAnyStartHoldsZeros()
{
    ProblemSet p;
    std::array<QString, problemCount> entries;
    // These three are the only entries made. Both 0 and abc read as 0 and match 0 - 0, while 0.1
    // does not, and the 17 empty boxes are wrong, which leaves 2 * 5 = 10 points.
    entries[0] = QStringLiteral("0");
    entries[5] = QStringLiteral("abc");
    entries[19] = QStringLiteral("0.1");
    const Grading g = gradeAnswers(p, Operation::Subtract, entries);

    QCOMPARE(int(g.points), 10);
    for (std::size_t i = 0; i < problemCount; ++i) {
        QCOMPARE(p.results[i], 0.0f);
        QCOMPARE(g.corrections[i], QStringLiteral("0"));
    }
}

// The rules need no window, so this macro creates only a core application and the test can run
// without a display.
QTEST_GUILESS_MAIN(DecimalRowsRulesTest)
#include "decimal_rows_rules_test.moc"
