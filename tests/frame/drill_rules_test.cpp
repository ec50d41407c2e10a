/*
 * Checks how drill numbers are drawn and how typed answers are marked, with the random draws
 * scripted in advance so that exact results can be stated. The tests queue whole numbers, let
 * drawNumber or drawPairs take them in that order, and compare the singles that come out.
 * holdsResult runs from a table that varies the text, the result and the treatment of an empty
 * box. The last test carries its drawn pairs on into markPairs.
 */
#include "frame/decimal_pair_rules.h"
#include "frame/drill_rules.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace kivora;

// A QTest data column stores its values as metatypes, so EmptyBox is declared as one.
Q_DECLARE_METATYPE(kivora::EmptyBox)

// What the rules of every drill share: how a number is drawn and how a typed
// answer is held against its result.
class DrillRulesTest : public QObject {
    Q_OBJECT
private slots:
    void drawNumberScalesTheWholeNumber();
    void holdsResult_data();
    void holdsResult();
    void decimalPairsDrawFirstOperandsThenSecond();
};

void DrillRulesTest::drawNumberScalesTheWholeNumber()
{
    test::ScriptedRandom random;
    random.queueWhole(37, 99, 1);
    random.queueWhole(999, 999, 1);
    // The range holds 899999 whole numbers from 10001, so this queues its top, 909999.
    random.queueWhole(899999 + 10000, 899999, 10001);
    QCOMPARE(drawNumber(random, {99, 1, 10}), 3.7f);
    QCOMPARE(drawNumber(random, {999, 1, 100}), 9.99f);
    // A whole number of six digits is held exactly.
    QCOMPARE(drawNumber(random, {899999, 10001}), 909999.0f);
    QCOMPARE(random.extraDraws, 0);
}

void DrillRulesTest::holdsResult_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("result");
    QTest::addColumn<EmptyBox>("empty");
    QTest::addColumn<bool>("holds");
    QTest::newRow("the decimal") << "0.3" << 0.3f << EmptyBox::NeverRight << true;
    QTest::newRow("read as a single") << "0.30000001" << 0.3f << EmptyBox::NeverRight << true;
    QTest::newRow("full-width") << "０．３" << 0.3f << EmptyBox::NeverRight << true;
    QTest::newRow("another number") << "0.31" << 0.3f << EmptyBox::ReadsAsZero << false;
    QTest::newRow("empty against 0, read as 0") << "" << 0.0f << EmptyBox::ReadsAsZero << true;
    QTest::newRow("empty against 0, never right") << "" << 0.0f << EmptyBox::NeverRight << false;
    QTest::newRow("a typed 0, never-right sheet") << "0" << 0.0f << EmptyBox::NeverRight << true;
    QTest::newRow("too large for a single") << "1e39" << 0.0f << EmptyBox::ReadsAsZero << false;
}

void DrillRulesTest::holdsResult()
{
    QFETCH(QString, typed);
    QFETCH(float, result);
    QFETCH(EmptyBox, empty);
    QFETCH(bool, holds);
    QCOMPARE(kivora::holdsResult(typed, result, empty), holds);
}

void DrillRulesTest::decimalPairsDrawFirstOperandsThenSecond()
{
    test::ScriptedRandom random;
    for (int i = 0; i < 3; ++i)
        random.queueWhole(10 + i, 99, 1);
    // Drawing pair by pair would take these values in other places, and both comparisons of
    // operands would fail.
    for (int i = 0; i < 3; ++i)
        random.queueWhole(5 + i, 9, 1);
    DecimalPairs<3> pairs;
    drawPairs(pairs, random, {{99, 1, 10}, {9, 1, 10}});
    QCOMPARE(pairs.firstOperands, (std::array<float, 3>{1.0f, 1.1f, 1.2f}));
    QCOMPARE(pairs.secondOperands, (std::array<float, 3>{0.5f, 0.6f, 0.7f}));

    // The results are 1.0 - 0.5, 1.1 - 0.6 and 1.2 - 0.7, so 0.5 three times. One right box at 5
    // points gives 5; the empty and the wrong box get 0.5 as their correction.
    const Marks<3> marks =
        markPairs(pairs, Operation::Subtract, {QStringLiteral("0.5"), QString(), QStringLiteral("1.9")},
                  EmptyBox::NeverRight, 5);
    QCOMPARE(marks.points, std::int16_t{5});
    QCOMPARE(marks.right, (std::array<bool, 3>{true, false, false}));
    QCOMPARE(marks.corrections[1], QStringLiteral("0.5"));
    QCOMPARE(marks.corrections[2], QStringLiteral("0.5"));
    QCOMPARE(pairs.results[0], 0.5f);
}

QTEST_GUILESS_MAIN(DrillRulesTest)
#include "drill_rules_test.moc"
