/*
 * Checks how a sheet of long divisions is drawn and how a pupil's figures on it are marked. Draw
 * tests feed a random source to drawRound and inspect the ProblemSet it fills; marking tests pass
 * a set and the typed boxes to gradeSlot or gradeAnswers and compare points, corrections and the
 * Working those calls fill. Scripted draws are used up strictly in order: the divisors of all
 * slots, then per slot the ones, tens and, at level 3, hundreds digit, followed by any remainder
 * draws. A ProblemSet can outlive a round, so figures a later draw doesn't touch stay in it, and
 * several tests depend on that.
 */
#include "drills/written_column/long_division_rules.h"
#include "frame/number_rules.h"
#include "tests/drills/written_column/written_division.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <cmath>

using namespace kivora;
using namespace kivora::longdivision;

// Lets Kind and Level be stored as columns of the test tables. The declarations stand outside any
// namespace and before the first table that uses them, as Qt requires.
Q_DECLARE_METATYPE(kivora::longdivision::Kind)
Q_DECLARE_METATYPE(kivora::Level)

namespace {

constexpr auto exact = Kind::Exact;
constexpr auto withRemainder = Kind::WithRemainder;

// A sheet whose slot 0 holds one problem, as a start would have stored it; the
// other slots hold none.
ProblemSet oneProblem(int divisor, int hundreds, int tens, int ones, int remainder)
{
    // Slots 1 to 3 keep the values a fresh set starts with, so only slot 0 may be marked with the
    // result.
    ProblemSet set;
    set.divisors[0] = static_cast<float>(divisor);
    set.hundredsDigits[0] = static_cast<float>(hundreds);
    set.tensDigits[0] = static_cast<float>(tens);
    set.onesDigits[0] = static_cast<float>(ones);
    set.remainders[0] = remainder;
    // The dividend follows from the other figures: quotient 123, divisor 25 and remainder 7 give
    // 123 * 25 + 7 = 3082. The sum is done in int and converted once at the end.
    set.dividends[0] = static_cast<float>((100 * hundreds + 10 * tens + ones) * divisor + remainder);
    return set;
}

// Turns a short list of typed texts into a full slot: index 0 is the quotient, 1 to 6 are the
// rows. Texts beyond itemCount are dropped, and boxes the list doesn't reach stay empty, so {"23"}
// means a quotient with no working.
Boxes boxesOf(const QStringList &texts)
{
    Boxes boxes;
    for (qsizetype i = 0; i < texts.size() && i < qsizetype(itemCount); ++i)
        boxes[static_cast<std::size_t>(i)] = texts[i];
    return boxes;
}

// The corrections as one list, figure by figure and quotient first, "-" where
// nothing is written.
template <std::size_t N> QStringList correctionTexts(const Marks<N> &grading)
{
    // N is itemCount for one slot or boxCount for a whole sheet, so both kinds of marks can be
    // compared with a plain list. A missing correction must stay visible as "-", or the later
    // figures would move up and the lists no longer line up.
    QStringList texts;
    for (const auto &c : grading.corrections)
        texts << c.value_or(QStringLiteral("-"));
    return texts;
}

} // namespace

// The draw of a division sheet and its marking, as tables without any window.
class LongDivisionRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs these by name: it runs a slot ending in _data first, then the slot without the
    // suffix once for each row. Renaming one of a pair without the other breaks the link. Slots
    // without a partner run once.
    void workedExamples_data();
    void workedExamples();
    void divisorsAndQuotientsAtTheirEdges_data();
    void divisorsAndQuotientsAtTheirEdges();
    void drawsDivisorsFirstThenDigitsSlotBySlot();
    void drawsRemaindersIntoTheDividends();
    void twoDigitStartKeepsTheHundredsDigits();
    void remainderRule_data();
    void remainderRule();
    void drawnSheetsAreSound_data();
    void drawnSheetsAreSound();
    void tableOfTheLevelSelectedAtGrading_data();
    void tableOfTheLevelSelectedAtGrading();
    void typedFormsOfARow_data();
    void typedFormsOfARow();
    void numbersBeyondSingleRangeCountNowhere();
    void gradingBeforeTheFirstStart_data();
    void gradingBeforeTheFirstStart();
    void sheetAddsTheFourSlots();
};

// The rows fix how the 25 points of a slot are shared. With two quotient digits, rows 1 to 3 earn
// 5 each; with three, rows 1 to 5 earn 3 each. The quotient and the last row make up the other 10,
// and the last row counts only beside a right quotient.
void LongDivisionRulesTest::workedExamples_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QList<int>>("digits"); // hundreds, tens, ones
    QTest::addColumn<int>("remainder");
    QTest::addColumn<double>("dividend");
    QTest::addColumn<QStringList>("typed"); // quotient, rows 1 to 6
    QTest::addColumn<QStringList>("corrections");
    QTest::addColumn<int>("points");

    // 1035 ÷ 45 by hand: 2 * 45 = 90, 103 - 90 = 13 and the 5 brought down give 135, 3 * 45 = 135,
    // and 0 is left. Two quotient digits need four rows, so rows 5 and 6 have no correction.
    const QStringList corrections45{"23", "90", "135", "135", "0", "-", "-"};
    QTest::newRow("exact, level 2, 45: all right")
        << exact << Level::Two << 45 << QList<int>{0, 2, 3} << 0 << 1035.0
        << QStringList{"23", "90", "135", "135", "0"} << corrections45 << 25;
    // The last row holds the right 0 but earns nothing beside the wrong quotient, which leaves 3 *
    // 5 = 15.
    QTest::newRow("exact, level 2, 45: right rows, quotient 32")
        << exact << Level::Two << 45 << QList<int>{0, 2, 3} << 0 << 1035.0
        << QStringList{"32", "90", "135", "135", "0"} << corrections45 << 15;
    QTest::newRow("remainder, level 3, 25: all right")
        << withRemainder << Level::Three << 25 << QList<int>{1, 2, 3} << 7 << 3082.0
        << QStringList{"123", "25", "58", "50", "82", "75", "7"}
        << QStringList{"123", "25", "58", "50", "82", "75", "7"} << 25;
    // An empty last row reads as nothing left over, so it is marked right in an exact division.
    // The correction still shows "0".
    QTest::newRow("exact, level 1, 7: last row empty")
        << exact << Level::One << 7 << QList<int>{0, 4, 6} << 0 << 322.0
        << QStringList{"46", "28", "42", "42", ""} << QStringList{"46", "28", "42", "42", "0", "-", "-"}
        << 25;
    // Five rows at 3 points give 15. The right 7 in the last row is lost together with the
    // quotient.
    QTest::newRow("remainder, level 3, 25: right last row, wrong quotient")
        << withRemainder << Level::Three << 25 << QList<int>{1, 2, 3} << 7 << 3082.0
        << QStringList{"124", "25", "58", "50", "82", "75", "7"}
        << QStringList{"123", "25", "58", "50", "82", "75", "7"} << 15;
    QTest::newRow("remainder, level 3, 25: right quotient and last row only")
        << withRemainder << Level::Three << 25 << QList<int>{1, 2, 3} << 7 << 3082.0
        << QStringList{"123", "", "", "", "", "", "7"}
        << QStringList{"123", "25", "58", "50", "82", "75", "7"} << 10;
    // With a remainder of 7 an empty last row is simply wrong and costs its 3 points: 25 - 3 = 22.
    QTest::newRow("remainder, level 3, 25: empty last row")
        << withRemainder << Level::Three << 25 << QList<int>{1, 2, 3} << 7 << 3082.0
        << QStringList{"123", "25", "58", "50", "82", "75", ""}
        << QStringList{"123", "25", "58", "50", "82", "75", "7"} << 22;
    QTest::newRow("exact, level 2, 45: quotient only")
        << exact << Level::Two << 45 << QList<int>{0, 2, 3} << 0 << 1035.0 << QStringList{"23"}
        << corrections45 << 10; // the empty last row counts beside a right quotient
}

void LongDivisionRulesTest::workedExamples()
{
    QFETCH(Kind, kind);
    QFETCH(Level, level);
    QFETCH(int, divisor);
    QFETCH(QList<int>, digits);
    QFETCH(int, remainder);
    QFETCH(double, dividend);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, corrections);
    QFETCH(int, points);

    const ProblemSet set = oneProblem(divisor, digits[0], digits[1], digits[2], remainder);
    // Makes sure the set built here is the problem the row describes before its marks are judged.
    QCOMPARE(set.dividends[0], float(dividend));
    Working working;
    const Marks<itemCount> grading = gradeSlot(set, 0, kind, level, boxesOf(typed), working);
    QCOMPARE(correctionTexts(grading), corrections);
    QCOMPARE(int(grading.points), points);
}

// Pins both ends of each range. The top dividend of an exact level-2 sheet is 99 * 99 = 9801; with
// a remainder, the largest one allowed, 79, is added and gives 9880.
void LongDivisionRulesTest::divisorsAndQuotientsAtTheirEdges_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("top"); // every draw at the top of its range, else at the bottom
    QTest::addColumn<float>("divisor");
    QTest::addColumn<float>("quotient");
    QTest::addColumn<float>("dividend");

    QTest::newRow("exact, level 1, bottom") << exact << Level::One << false << 1.0f << 11.0f << 11.0f;
    QTest::newRow("exact, level 1, top") << exact << Level::One << true << 9.0f << 99.0f << 891.0f;
    QTest::newRow("exact, level 2, bottom") << exact << Level::Two << false << 1.0f << 11.0f << 11.0f;
    QTest::newRow("exact, level 2, top") << exact << Level::Two << true << 99.0f << 99.0f << 9801.0f;
    QTest::newRow("exact, level 3, bottom") << exact << Level::Three << false << 1.0f << 111.0f << 111.0f;
    QTest::newRow("exact, level 3, top") << exact << Level::Three << true << 999.0f << 999.0f << 998001.0f;
    // A remainder needs a divisor of at least 2, so level 1 starts there instead of at 1: 2 * 11 +
    // 1 = 23.
    QTest::newRow("remainder, level 1, bottom")
        << withRemainder << Level::One << false << 2.0f << 11.0f << 23.0f;
    QTest::newRow("remainder, level 1, top")
        << withRemainder << Level::One << true << 9.0f << 99.0f << 899.0f;
    // From level 2 on, a division with remainder can still draw divisor 1. Nothing can be left
    // over then, so the dividend is just 11.
    QTest::newRow("remainder, level 2, bottom: divisor 1")
        << withRemainder << Level::Two << false << 1.0f << 11.0f << 11.0f;
    QTest::newRow("remainder, level 2, top")
        << withRemainder << Level::Two << true << 99.0f << 99.0f << 9880.0f;
    QTest::newRow("remainder, level 3, top")
        << withRemainder << Level::Three << true << 999.0f << 999.0f << 998080.0f;
}

void LongDivisionRulesTest::divisorsAndQuotientsAtTheirEdges()
{
    QFETCH(Kind, kind);
    QFETCH(Level, level);
    QFETCH(bool, top);
    QFETCH(float, divisor);
    QFETCH(float, quotient);
    QFETCH(float, dividend);

    test::ScriptedRandom random;
    // 64 values are more than any round takes. The longest, level 3 with large divisors, needs 4
    // divisors plus 3 digits and 7 remainder draws for each of 4 slots, 44 in all.
    for (int i = 0; i < 64; ++i)
        random.queue(top ? test::justBelowOne : 0.0f);
    ProblemSet set;
    drawRound(set, random, kind, level);
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        QCOMPARE(set.divisors[slot], divisor);
        // The hundreds digit belongs to the quotient only at level 3. A two-digit round doesn't
        // write that field, so it must not enter the sum.
        const float drawn = 10 * set.tensDigits[slot] + set.onesDigits[slot] +
                            (level == Level::Three ? 100 * set.hundredsDigits[slot] : 0.0f);
        QCOMPARE(drawn, quotient);
        QCOMPARE(set.dividends[slot], dividend);
    }
}

// Fixes the order in which random values are used. Different values in every slot make a swapped
// digit or slot show up; 123, for example, is queued as 3, 2, 1.
void LongDivisionRulesTest::drawsDivisorsFirstThenDigitsSlotBySlot()
{
    test::ScriptedRandom random;
    for (int divisor : {45, 7, 999, 1})
        random.queueWhole(divisor, 999, 1);
    const int quotients[] = {123, 987, 456, 219};
    for (int q : quotients) {
        random.queueWhole(q % 10, 9, 1);
        random.queueWhole(q / 10 % 10, 9, 1);
        random.queueWhole(q / 100, 9, 1);
    }
    ProblemSet set;
    drawRound(set, random, exact, Level::Three);

    // Exactly 4 divisors and 4 * 3 digits are drawn, and no draw may find the queue empty. An
    // exact division takes no value for a remainder.
    QCOMPARE(random.draws, 16);
    QCOMPARE(random.extraDraws, 0);
    const float divisors[] = {45, 7, 999, 1};
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        QCOMPARE(set.divisors[slot], divisors[slot]);
        QCOMPARE(set.hundredsDigits[slot], float(quotients[slot] / 100));
        QCOMPARE(set.tensDigits[slot], float(quotients[slot] / 10 % 10));
        QCOMPARE(set.onesDigits[slot], float(quotients[slot] % 10));
        QCOMPARE(set.dividends[slot], divisors[slot] * float(quotients[slot]));
        QCOMPARE(set.remainders[slot], 0);
    }
}

void LongDivisionRulesTest::drawsRemaindersIntoTheDividends()
{
    // Divisors 25, 2, 999 and 15 at level 3: the remainder of 25 is one draw,
    // 2 takes none, 999 seven (the last decides), 15 one.
    test::ScriptedRandom random;
    for (int divisor : {25, 2, 999, 15})
        random.queueWhole(divisor, 999, 1);
    // Queues one quotient in the order drawRound asks for it: ones, tens, hundreds. A remainder
    // must be queued right after its own quotient, before the digits of the next slot.
    auto queueQuotient = [&](int q) {
        random.queueWhole(q % 10, 9, 1);
        random.queueWhole(q / 10 % 10, 9, 1);
        random.queueWhole(q / 100, 9, 1);
    };
    queueQuotient(123);
    random.queueWhole(7, 19, 1);
    queueQuotient(999);
    queueQuotient(999);
    // Queues 19, 29, 39, 49, 59 and 69, each the top of its own range. The seventh draw, 79 out of
    // 79, is the one that has to remain.
    for (int count = 19; count < 79; count += 10)
        random.queueWhole(count, count, 1); // each replaced by the next
    random.queueWhole(79, 79, 1);
    queueQuotient(111);
    random.queueWhole(14, 14, 1);

    ProblemSet set;
    drawRound(set, random, withRemainder, Level::Three);
    // Four divisors, three digits for each of four slots, then the remainder draws of 25, 2, 999
    // and 15 in slot order, 25 in all.
    QCOMPARE(random.draws, 4 + 4 * 3 + 1 + 0 + 7 + 1);
    QCOMPARE(random.extraDraws, 0);
    QCOMPARE(set.remainders, (std::array<std::int32_t, 4>{7, 1, 79, 14}));
    // Each dividend already contains its remainder: 25 * 123 + 7, 2 * 999 + 1, 999 * 999 + 79 and
    // 15 * 111 + 14.
    QCOMPARE(set.dividends, (std::array<float, 4>{3082, 1999, 998080, 1679}));
}

void LongDivisionRulesTest::twoDigitStartKeepsTheHundredsDigits()
{
    test::ScriptedRandom random;
    ProblemSet set;
    // A full level-3 round: four divisors of 5, then twelve digits of 8.
    for (int i = 0; i < 16; ++i)
        random.queueWhole(i < 4 ? 5 : 8, i < 4 ? 999 : 9, 1);
    drawRound(set, random, exact, Level::Three);
    QCOMPARE(set.hundredsDigits, (std::array<float, 4>{8, 8, 8, 8}));

    // Two-digit quotients need only 4 + 4 * 2 = 12 values. At level 1 divisors and digits both run
    // from 1 to 9, so one range serves all of them.
    for (int i = 0; i < 12; ++i)
        random.queueWhole(i < 4 ? 3 : 2, 9, 1);
    drawRound(set, random, exact, Level::One);
    QCOMPARE(random.extraDraws, 0);
    // The old 8 is still stored, but the dividend is 3 * 22 = 66 and not 3 * 822, so the draw
    // ignores the digit it leaves behind.
    QCOMPARE(set.hundredsDigits, (std::array<float, 4>{8, 8, 8, 8}));
    QCOMPARE(set.dividends, (std::array<float, 4>{66, 66, 66, 66}));
}

// Divisor 1 leaves 0 and divisor 2 leaves 1, both without a draw. From 3 to 20 one draw covers 1
// to divisor - 1. Above that the upper end moves in steps of ten and each step costs another draw,
// up to seven draws and 79.
void LongDivisionRulesTest::remainderRule_data()
{
    QTest::addColumn<int>("divisor");
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");

    QTest::newRow("2, level 1") << 2 << Level::One << 0 << 1 << 1;
    QTest::newRow("2, level 3") << 2 << Level::Three << 0 << 1 << 1;
    QTest::newRow("3, level 1") << 3 << Level::One << 1 << 1 << 2;
    QTest::newRow("3, level 2") << 3 << Level::Two << 1 << 1 << 2;
    QTest::newRow("9, level 1") << 9 << Level::One << 1 << 1 << 8;
    QTest::newRow("9, level 3") << 9 << Level::Three << 1 << 1 << 8;
    QTest::newRow("21") << 21 << Level::Two << 1 << 1 << 19;
    QTest::newRow("30") << 30 << Level::Two << 1 << 1 << 19;
    // 31 is the first divisor with a second draw. The range then ends at 29, so a remainder of 30
    // never occurs although it would fit.
    QTest::newRow("31") << 31 << Level::Two << 2 << 1 << 29;
    QTest::newRow("41") << 41 << Level::Three << 3 << 1 << 39;
    // 80 and 81 lie on either side of the last step: the upper end goes from 69 to 79 and stays
    // there, as the row for 999 shows.
    QTest::newRow("80") << 80 << Level::Two << 6 << 1 << 69;
    QTest::newRow("81") << 81 << Level::Two << 7 << 1 << 79;
    QTest::newRow("999") << 999 << Level::Three << 7 << 1 << 79;
    // The divisors that no bound covers.
    QTest::newRow("1: nothing left over") << 1 << Level::Two << 0 << 0 << 0;
    QTest::newRow("1, level 3") << 1 << Level::Three << 0 << 0 << 0;
    QTest::newRow("10") << 10 << Level::Two << 1 << 1 << 9;
    QTest::newRow("15") << 15 << Level::Three << 1 << 1 << 14;
    QTest::newRow("20") << 20 << Level::Three << 1 << 1 << 19;
}

void LongDivisionRulesTest::remainderRule()
{
    QFETCH(int, divisor);
    QFETCH(Level, level);
    QFETCH(int, draws);
    QFETCH(int, smallest);
    QFETCH(int, largest);

    // Every draw but the last goes to the other end of the range, so only the
    // last one can give the end expected.
    for (const bool top : {false, true}) {
        test::ScriptedRandom random;
        // For divisor 31 and the top end the queue is 0, then just below one; for the bottom end
        // it is the reverse. If an earlier draw won, the result would be the opposite end.
        for (int i = 0; i < draws; ++i)
            random.queue((i + 1 == draws) == top ? test::justBelowOne : 0.0f);
        QCOMPARE(drawRemainder(random, divisor, level), top ? largest : smallest);
        QCOMPARE(random.draws, draws);
        QCOMPARE(random.extraDraws, 0);
    }
}

void LongDivisionRulesTest::drawnSheetsAreSound_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Level>("level");
    QTest::newRow("exact, level 1") << exact << Level::One;
    QTest::newRow("exact, level 2") << exact << Level::Two;
    QTest::newRow("exact, level 3") << exact << Level::Three;
    QTest::newRow("remainder, level 1") << withRemainder << Level::One;
    QTest::newRow("remainder, level 2") << withRemainder << Level::Two;
    QTest::newRow("remainder, level 3") << withRemainder << Level::Three;
}

void LongDivisionRulesTest::drawnSheetsAreSound()
{
    // Many sheets: no quotient digit is 0, every remainder fits its divisor,
    // and the working a pupil writes by hand earns the full 25 in every slot.
    QFETCH(Kind, kind);
    QFETCH(Level, level);
    const int quotientDigits = level == Level::Three ? 3 : 2;
    // The fixed seed makes a failing sheet repeatable, and the offsets give each kind and level
    // its own sequence.
    test::SeededRandom random(20240401u + unsigned(level) + (kind == exact ? 0u : 10u));
    // The set and the working are kept over all rounds on purpose of the check: values left from
    // one sheet must not spoil the marks of the next.
    ProblemSet set;
    std::array<Working, slotCount> working;
    for (int round = 0; round < 500; ++round) {
        drawRound(set, random, kind, level);
        // The boxes are new in each round. A two-digit working fills only some of them, and the
        // rest must be empty.
        std::array<Boxes, slotCount> boxes;
        for (std::size_t slot = 0; slot < slotCount; ++slot) {
            const auto divisor = qint64(set.divisors[slot]);
            const auto dividend = qint64(set.dividends[slot]);
            // An exact division has no remainder whatever the set holds, so 0 is used here and
            // then compared with the dividend itself further down.
            const qint64 remainder = kind == exact ? 0 : set.remainders[slot];
            QVERIFY(divisor >= (kind == withRemainder && level == Level::One ? 2 : 1));
            QVERIFY(divisor <= (level == Level::One ? 9 : level == Level::Two ? 99 : 999));
            if (kind == withRemainder && divisor > 1)
                QVERIFY2(remainder >= 1 && remainder < divisor, qPrintable(QString::number(divisor)));
            else
                QCOMPARE(remainder, qint64(0));
            for (float digit : {set.onesDigits[slot], set.tensDigits[slot]})
                QVERIFY(digit >= 1 && digit <= 9);
            if (level == Level::Three)
                QVERIFY(set.hundredsDigits[slot] >= 1 && set.hundredsDigits[slot] <= 9);

            // The working is computed from divisor and dividend alone, not from the drawn digits.
            // It is therefore an independent check that the dividend belongs to the problem.
            const test::WrittenDivision w = test::writtenDivision(divisor, dividend, quotientDigits);
            QVERIFY2(!w.rows.isEmpty(), qPrintable(QStringLiteral("%1 ÷ %2").arg(dividend).arg(divisor)));
            QCOMPARE(dividend - w.quotient * divisor, remainder);
            boxes[slot][quotientItem] = QString::number(w.quotient);
            // Box 0 holds the quotient, so row r of the working goes into box r + 1.
            for (qsizetype r = 0; r < w.rows.size(); ++r)
                boxes[slot][std::size_t(r + 1)] = QString::number(w.rows[r].value);
        }
        const Marks<boxCount> grading = gradeAnswers(set, kind, level, boxes, working);
        QCOMPARE(int(grading.points), 100);
    }
}

// The rows depend on the level chosen when marking, not on the one drawn with. For 3082 ÷ 25 in
// the two-digit table, tens digit 2 gives 2 * 25 = 50, then 3082 - 500 = 2582; ones digit 3 gives
// 75, then 2582 - 75 = 2507.
void LongDivisionRulesTest::tableOfTheLevelSelectedAtGrading_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QList<int>>("problem"); // divisor, hundreds, tens, ones, remainder
    QTest::addColumn<float>("dividend");
    // In the three-digit table an old hundreds digit enters the rows though not the quotient. For
    // 322 ÷ 7 with hundreds 5, row 1 is 35 and row 2 is (322 - 3500) / 10 = -317.8, written as
    // -318; row 4 is 322 - 3500 - 280 = -3458.
    QTest::addColumn<QStringList>("corrections");

    // A three-digit problem marked as two digits: T and O are the quotient
    // digits, the quotient stays the whole quotient.
    QTest::newRow("level-3 sheet, level-1 table")
        << withRemainder << Level::One << QList<int>{25, 1, 2, 3, 7} << 3082.0f
        << QStringList{"123", "50", "2582", "75", "2507", "-", "-"};
    // Here 4 * 7 = 28 and 6622 - 280 = 6342, then 6 * 7 = 42 and 6342 - 42 = 6300. The quotient
    // comes out as 946 although the rows use only its last two digits.
    QTest::newRow("level-3 sheet, level-2 table, exact")
        << exact << Level::Two << QList<int>{7, 9, 4, 6, 0} << 6622.0f
        << QStringList{"946", "28", "6342", "42", "6300", "-", "-"};
    // A two-digit problem marked as three digits with no hundreds digit drawn
    // yet: the working of 046.
    QTest::newRow("level-1 sheet, level-3 table")
        << exact << Level::Three << QList<int>{7, 0, 4, 6, 0} << 322.0f
        << QStringList{"46", "0", "32", "28", "42", "42", "0"};
    // The same with the hundreds digit left from an earlier level-3 start.
    QTest::newRow("level-1 sheet, level-3 table, old hundreds digit")
        << exact << Level::Three << QList<int>{7, 5, 4, 6, 0} << 322.0f
        << QStringList{"46", "35", "-318", "28", "-3458", "42", "-3500"};
}

void LongDivisionRulesTest::tableOfTheLevelSelectedAtGrading()
{
    QFETCH(Kind, kind);
    QFETCH(Level, level);
    QFETCH(QList<int>, problem);
    QFETCH(float, dividend);
    QFETCH(QStringList, corrections);

    ProblemSet set = oneProblem(problem[0], problem[1], problem[2], problem[3], problem[4]);
    // Replaces the dividend computed by the helper with the one from the table. They differ for
    // the old hundreds digit: 546 * 7 would be 3822, while the sheet was drawn as 46 * 7 = 322.
    set.dividends[0] = dividend;

    // Typing the corrections themselves earns the full slot.
    Boxes boxes;
    for (std::size_t i = 0; i < itemCount; ++i) {
        const QString &c = corrections[qsizetype(i)];
        // A "-" stands for a row without a correction, so its box is left empty instead of
        // receiving the dash.
        boxes[i] = c == QLatin1String("-") ? QString() : c;
    }
    Working working;
    const Marks<itemCount> grading = gradeSlot(set, 0, kind, level, boxes, working);
    QCOMPARE(correctionTexts(grading), corrections);
    QCOMPARE(int(grading.points), 25);
}

// Blanks are skipped, full-width digits are read like plain ones, and reading stops at the first
// character that can't continue the number. That is why "135こ" is 135 but "1,35" is only 1.
void LongDivisionRulesTest::typedFormsOfARow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("counts");

    QTest::newRow("plain") << "135" << true;
    QTest::newRow("blanks between the digits") << "1 3 5" << true;
    QTest::newRow("blanks for alignment") << "   135" << true;
    QTest::newRow("ideographic blanks") << "　　135" << true;
    QTest::newRow("full-width digits") << "１３５" << true;
    QTest::newRow("point and zero") << "135.0" << true;
    // Single precision can't hold the difference: near 135 neighbouring values are about 0.000015
    // apart, so this becomes exactly 135.
    QTest::newRow("beyond single precision") << "135.000000001" << true;
    QTest::newRow("letters after") << "135こ" << true;
    QTest::newRow("tab inside") << "13\t5" << true;
    QTest::newRow("a half more") << "135.5" << false;
    QTest::newRow("comma ends it") << "1,35" << false;
    QTest::newRow("negative") << "-135" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
    // The largest single-precision number is about 3.4e38, so this can't equal any row.
    QTest::newRow("beyond single range") << "1e39" << false;
}

void LongDivisionRulesTest::typedFormsOfARow()
{
    QFETCH(QString, text);
    QFETCH(bool, counts);

    // Row 2 of 1035 ÷ 45 is 135; everything else is right.
    const ProblemSet set = oneProblem(45, 0, 2, 3, 0);
    Working working;
    const Marks<itemCount> grading =
        gradeSlot(set, 0, exact, Level::Two, boxesOf({"23", "90", text, "135", "0"}), working);
    QCOMPARE(grading.right[2], counts);
    // A wrong row 2 costs its own 5 points and nothing else, since the later rows are marked by
    // themselves.
    QCOMPARE(int(grading.points), counts ? 25 : 20);
    // The correction is given whether or not the typed row was right.
    QCOMPARE(grading.corrections[2], std::optional<QString>(QStringLiteral("135")));
}

void LongDivisionRulesTest::numbersBeyondSingleRangeCountNowhere()
{
    const ProblemSet set = oneProblem(25, 1, 2, 3, 7);
    for (const QString &huge : {QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("9e999"),
                                QStringLiteral("&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")}) {
        // Both row tables are tried, as levels 1 and 3 place different figures in the same boxes.
        for (const Level level : {Level::One, Level::Three}) {
            Boxes boxes;
            boxes.fill(huge);
            Working working;
            const Marks<itemCount> grading = gradeSlot(set, 0, withRemainder, level, boxes, working);
            QCOMPARE(int(grading.points), 0);
            // The number is kept as an infinity of either sign. It must fail every comparison
            // without disturbing the corrections, which come from the problem alone.
            QVERIFY(std::isinf(working.entries[quotientItem]));
            QCOMPARE(grading.corrections[quotientItem], std::optional<QString>(QStringLiteral("123")));
        }
    }
}

void LongDivisionRulesTest::gradingBeforeTheFirstStart_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("typed");
    for (const auto kind : {exact, withRemainder}) {
        for (const Level level : {Level::One, Level::Two, Level::Three}) {
            // An empty box and a typed 0 are the risky inputs here, because both could pass for a
            // right figure when all stored figures are 0.
            for (const QString &typed : {QString(), QStringLiteral("0")}) {
                QTest::addRow("%s, level %d, boxes \"%s\"", kind == exact ? "exact" : "remainder", int(level),
                              qPrintable(typed))
                    << kind << level << typed;
            }
        }
    }
}

void LongDivisionRulesTest::gradingBeforeTheFirstStart()
{
    QFETCH(Kind, kind);
    QFETCH(Level, level);
    QFETCH(QString, typed);

    // No start yet: every divisor is 0 and there is nothing to mark.
    const ProblemSet empty;
    std::array<Boxes, slotCount> boxes;
    for (auto &slot : boxes)
        slot.fill(typed);
    std::array<Working, slotCount> working;
    const Marks<boxCount> grading = gradeAnswers(empty, kind, level, boxes, working);
    QCOMPARE(int(grading.points), 0);
    QCOMPARE(correctionTexts(grading), QStringList(boxCount, QStringLiteral("-")));
    // With a divisor of 0 the quotient must be a plain 0, not the infinity or NaN that a
    // floating-point division by zero would leave.
    for (std::size_t slot = 0; slot < slotCount; ++slot)
        QCOMPARE(working[slot].expectedQuotient, 0.0f);
}

// Marks a sheet as a whole and slot by slot, so the total of 45 must be the sum 25 + 15 + 5 + 0.
// No remainder or hundreds digit is set, as neither is needed for an exact two-digit problem.
void LongDivisionRulesTest::sheetAddsTheFourSlots()
{
    ProblemSet set;
    const int divisors[] = {45, 7, 25, 3};
    const int quotients[] = {23, 46, 12, 99};
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        set.divisors[slot] = float(divisors[slot]);
        set.tensDigits[slot] = float(quotients[slot] / 10);
        set.onesDigits[slot] = float(quotients[slot] % 10);
        set.dividends[slot] = float(divisors[slot] * quotients[slot]);
    }
    std::array<Boxes, slotCount> boxes;
    boxes[0] = boxesOf({"23", "90", "135", "135", "0"}); // 25
    boxes[1] = boxesOf({"46", "28"});                    // quotient, row 1 and the empty last row: 15
    boxes[2] = boxesOf({"", "25"});                      // row 1 only: 5
    boxes[3] = boxesOf({"98", "", "", "", "0"});         // a right last row beside a wrong quotient: 0
    std::array<Working, slotCount> working;
    // 45 and 25 are outside the divisors level 1 draws. Marking takes the problem from the set as
    // it stands and uses the level only to choose the rows.
    const Marks<boxCount> grading = gradeAnswers(set, exact, Level::One, boxes, working);
    QCOMPARE(int(grading.points), 45);
    const int points[] = {25, 15, 5, 0};
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        Working alone;
        QCOMPARE(int(gradeSlot(set, slot, exact, Level::One, boxes[slot], alone).points), points[slot]);
    }
    // The sheet's marks hold the four figures one after the other.
    const QStringList corrections{"23", "90", "135", "135", "0", "-", "-", //
                                  "46", "28", "42",  "42",  "0", "-", "-", //
                                  "12", "25", "50",  "50",  "0", "-", "-", //
                                  "99", "27", "27",  "27",  "0", "-", "-"};
    QCOMPARE(correctionTexts(grading), corrections);
    // Rows 5 and 6 are unused here and stay false, so false doesn't always mean a mistake. In the
    // second slot the empty last row is true beside the right 46; in the fourth the typed 0 is
    // false beside 98.
    const std::array<bool, boxCount> right{true,  true,  true,  true,  true,  false, false, //
                                           true,  true,  false, false, true,  false, false, //
                                           false, true,  false, false, false, false, false, //
                                           false, false, false, false, false, false, false};
    QCOMPARE(grading.right, right);
    // The working keeps what was typed, not the right answer 99.
    QCOMPARE(working[3].entries[quotientItem], 98.0f);
    QCOMPARE(working[1].firstPartial, 42.0f);
}

// Runs the tests with a core application only, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(LongDivisionRulesTest)
#include "long_division_rules_test.moc"
