/*
 * Checks the drawing, calculating and marking rules through plain function calls and table-driven
 * rows. The draw test scripts the random numbers, passes them through drawRound and compares the
 * heads left in a ProblemSet with the stated ranges. The result tests fill such a set by hand,
 * grade typed texts with gradeGame, and then inspect both the marks it returns and the results it
 * stores in the set. A last pass walks through the decimal sums and differences a start can draw,
 * to show that each result can be typed exactly. The tests share no state, because each builds its
 * own set.
 */
#include "drills/hundred_cell/hundred_cell_rules.h"
#include "frame/number_rules.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace kivora;
using namespace kivora::hundredcell;

namespace {

// What the sheets say of one head: randomWhole(count, first), divided by
// `divisor` on the decimal sheets; lowest and highest as the sheet states them.
struct HeadRange {
    // How many consecutive whole numbers the range holds, so the last one is first + count - 1 and
    // not first + count.
    int count;
    int first;
    // Applied after the draw: 9 numbers from 11 with divisor 10 are 1.1, 1.2 and so on up to 1.9.
    // It is 1 where the heads are whole numbers.
    int divisor;
    // Written out by hand on the decimal rows rather than worked out from the three numbers above,
    // so that a slip in either shows up as a mismatch in drawsLandInRangeInOrder.
    double lowest;
    double highest;
};

// Divides in double and narrows once at the end, which gives the same single-precision number as a
// literal: 11 over 10 becomes 1.1f.
float scaled(int whole, int divisor)
{
    return static_cast<float>(static_cast<double>(whole) / divisor);
}

// Spreads ten draws over a range from its lowest number (i = 0) to its highest (i = 9).
int spread(const HeadRange &range, int i)
{
    // The integer division comes last, so i = 9 hits first + count - 1 exactly. For count 99 and
    // first 1, i = 5 gives 1 + 490 / 9 = 55. Ranges of fewer than ten numbers repeat some: count 8
    // from 2 gives 2, 2, 3, 4, 5, 5, 6, 7, 8, 9.
    return range.first + i * (range.count - 1) / 9;
}

} // namespace

// The rules of the hundred-cell games without any window: the draws of every
// block, the results of every operation, and how the texts of a sheet are
// marked.
class HundredCellRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: it runs the _data slot first
    // and then calls the test once for each row that slot added.
    void drawsLandInRangeInOrder_data();
    void drawsLandInRangeInOrder();
    void cellResults_data();
    void cellResults();
    void gradingMarksTheCellsRowByRow();
    void startForgetsTheResults();
    void roundingToHundredthsIsNeeded();
    void decimalResultsReadBackFromTheirAnswers_data();
    void decimalResultsReadBackFromTheirAnswers();
};

// Lists one row for each combination of game, operation and level, with the head ranges a start
// must draw from. A new or changed level needs its row here, because the test knows the ranges
// only from this table.
void HundredCellRulesTest::drawsLandInRangeInOrder_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Level>("level");
    // Kept as a column of its own because division changes both the order of the draws and how the
    // column heads are made.
    QTest::addColumn<bool>("division");
    // On a division sheet the column range is that of the quotient.
    QTest::addColumn<HeadRange>("columns");
    QTest::addColumn<HeadRange>("rows");

    using enum Operation;
    using enum Level;
    // Works out the ends for heads that are not divided: whole(399, 101) runs from 101 to 499.
    auto whole = [](int count, int first) {
        return HeadRange{count, first, 1, double(first), double(first + count - 1)};
    };
    struct Row {
        const char *name;
        Game game;
        Operation operation;
        Level level;
        HeadRange columns;
        HeadRange rows;
    };
    const Game wholeNumbers = Game::WholeNumbers;
    const Game decimals = Game::Decimals;
    // The decimal game draws undivided whole numbers for multiplication and division, so those
    // rows use whole() as well. For subtraction at decimal level two the columns run from 1.00 to
    // 1.98, as 99 numbers from 100 end at 198.
    const Row rows[] = {
        {"whole numbers add 1", wholeNumbers, Add, One, whole(199, 1), whole(99, 1)},
        {"whole numbers add 2", wholeNumbers, Add, Two, whole(399, 101), whole(399, 101)},
        {"whole numbers add 3", wholeNumbers, Add, Three, whole(899, 101), whole(899, 101)},
        {"whole numbers subtract 1", wholeNumbers, Subtract, One, whole(299, 101), whole(99, 1)},
        {"whole numbers subtract 2", wholeNumbers, Subtract, Two, whole(299, 301), whole(249, 1)},
        {"whole numbers subtract 3", wholeNumbers, Subtract, Three, whole(499, 501), whole(499, 1)},
        {"whole numbers multiply 1", wholeNumbers, Multiply, One, whole(99, 1), whole(9, 1)},
        {"whole numbers multiply 2", wholeNumbers, Multiply, Two, whole(99, 1), whole(99, 1)},
        {"whole numbers multiply 3", wholeNumbers, Multiply, Three, whole(399, 1), whole(249, 1)},
        {"whole numbers divide 1", wholeNumbers, Divide, One, whole(9, 11), whole(8, 2)},
        {"whole numbers divide 2", wholeNumbers, Divide, Two, whole(19, 20), whole(18, 2)},
        {"whole numbers divide 3", wholeNumbers, Divide, Three, whole(49, 50), whole(49, 1)},
        {"decimals add 1", decimals, Add, One, {9, 1, 10, 0.1, 0.9}, {9, 1, 10, 0.1, 0.9}},
        {"decimals add 2", decimals, Add, Two, {99, 1, 100, 0.01, 0.99}, {99, 1, 100, 0.01, 0.99}},
        {"decimals add 3", decimals, Add, Three, {999, 1, 100, 0.01, 9.99}, {999, 1, 100, 0.01, 9.99}},
        {"decimals subtract 1", decimals, Subtract, One, {9, 11, 10, 1.1, 1.9}, {9, 1, 10, 0.1, 0.9}},
        {"decimals subtract 2", decimals, Subtract, Two, {99, 100, 100, 1, 1.98}, {99, 1, 100, 0.01, 0.99}},
        {"decimals subtract 3",
         decimals,
         Subtract,
         Three,
         {499, 501, 100, 5.01, 9.99},
         {499, 1, 100, 0.01, 4.99}},
        {"decimals multiply 1", decimals, Multiply, One, whole(99, 1), whole(9, 1)},
        {"decimals multiply 2", decimals, Multiply, Two, whole(99, 1), whole(99, 1)},
        {"decimals multiply 3", decimals, Multiply, Three, whole(399, 1), whole(249, 1)},
        {"decimals divide 1", decimals, Divide, One, whole(9, 11), whole(8, 2)},
        {"decimals divide 2", decimals, Divide, Two, whole(9, 32), whole(28, 2)},
        {"decimals divide 3", decimals, Divide, Three, whole(19, 52), whole(48, 2)},
    };
    for (const Row &r : rows) {
        // The values must be streamed in the order of the addColumn calls above, since Qt Test
        // matches them by position and type. The division flag is derived from the operation, so
        // the two cannot disagree.
        QTest::newRow(r.name) << r.game << r.operation << r.level << (r.operation == Divide) << r.columns
                              << r.rows;
    }
}

// Runs each row twice over: first with scripted draws that differ from each other, which pins the
// order, then with the generator's two extremes, which pins the limits.
void HundredCellRulesTest::drawsLandInRangeInOrder()
{
    QFETCH(Game, game);
    QFETCH(Operation, operation);
    QFETCH(Level, level);
    QFETCH(bool, division);
    QFETCH(HeadRange, columns);
    QFETCH(HeadRange, rows);

    // Columns climb from the lowest number to the highest and rows come down,
    // so that each number shows which draw it came from.
    test::ScriptedRandom random;
    for (int i = 0; i < 10; ++i) {
        // Division draws in pairs, a quotient and then its divisor, ten times over. The other
        // operations draw all ten columns before the first row. Queueing in the wrong order would
        // put numbers under the wrong heads.
        if (division) {
            random.queueWhole(spread(columns, i), columns.count, columns.first);
            random.queueWhole(spread(rows, 9 - i), rows.count, rows.first);
        } else {
            random.queueWhole(spread(columns, i), columns.count, columns.first);
        }
    }
    if (!division) {
        for (int i = 0; i < 10; ++i)
            random.queueWhole(spread(rows, 9 - i), rows.count, rows.first);
    }

    ProblemSet problems;
    drawRound(problems, random, game, operation, level);
    // Ten columns and ten rows take exactly twenty draws, with none asked for beyond those queued.
    QCOMPARE(random.draws, 20);
    QCOMPARE(random.extraDraws, 0);
    // The column head of a division is quotient times divisor, which makes the diagonal cells come
    // out even. In "whole numbers divide 1" the first pair is quotient 11 and divisor 9, so column
    // 0 shows 99 over a row head of 9.
    for (std::size_t i = 0; i < 10; ++i) {
        const int n = static_cast<int>(i);
        const float row = scaled(spread(rows, 9 - n), rows.divisor);
        const float column = scaled(spread(columns, n), columns.divisor);
        QCOMPARE(problems.rowNumbers[i], row);
        QCOMPARE(problems.colNumbers[i], division ? column * row : column);
    }
    // The ends of the ranges are the numbers the sheet promises.
    QCOMPARE(problems.rowNumbers[9], static_cast<float>(rows.lowest));
    // Rows were queued from high to low, so the highest number stands at index 0 and the lowest at
    // index 9.
    QCOMPARE(problems.rowNumbers[0], static_cast<float>(rows.highest));
    // Dividing by the row head of the same index recovers the quotient, 99 / 9 = 11 in the example
    // above. For the other operations the 1.0f leaves the head as it is.
    QCOMPARE(problems.colNumbers[0] / (division ? problems.rowNumbers[0] : 1.0f),
             static_cast<float>(columns.lowest));
    QCOMPARE(problems.colNumbers[9] / (division ? problems.rowNumbers[9] : 1.0f),
             static_cast<float>(columns.highest));

    // The generator's own extremes give the ends of every range, never beyond.
    for (const float r : {0.0f, test::justBelowOne}) {
        // All twenty draws are the same here, so their order no longer matters. The set from the
        // first round is reused, because a new round replaces all twenty heads.
        test::ScriptedRandom extreme;
        for (int i = 0; i < 20; ++i)
            extreme.queue(r);
        drawRound(problems, extreme, game, operation, level);
        QCOMPARE(extreme.extraDraws, 0);
        const bool low = r == 0.0f;
        // For "whole numbers divide 1" the low end gives quotient 11 and divisor 2, so every
        // column shows 22; the high end gives 19 and 9, so every column shows 171.
        const auto rowEnd = static_cast<float>(low ? rows.lowest : rows.highest);
        const auto columnEnd = static_cast<float>(low ? columns.lowest : columns.highest);
        for (std::size_t i = 0; i < 10; ++i) {
            QCOMPARE(problems.rowNumbers[i], rowEnd);
            QCOMPARE(problems.colNumbers[i], division ? columnEnd * rowEnd : columnEnd);
        }
    }
}

// Each row gives two heads, the expected result and correction, and two lists of typed texts:
// those that must earn a point and those that must not. The heads need not be numbers that a start
// could draw.
void HundredCellRulesTest::cellResults_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<float>("column");
    QTest::addColumn<float>("row");
    QTest::addColumn<bool>("hasResult");
    QTest::addColumn<float>("result");
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QStringList>("counting");
    QTest::addColumn<QStringList>("notCounting");

    using enum Operation;
    const Game wholeNumbers = Game::WholeNumbers;
    const Game decimals = Game::Decimals;
    // Beyond the single range: readAnswer gives a number, narrowing gives an infinity.
    const QStringList huge{QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("1e400"),
                           QString(60, QLatin1Char('9'))};

    QTest::newRow("whole numbers add")
        << wholeNumbers << Add << 153.0f << 338.0f << true << 491.0f << QStringLiteral("491")
        << QStringList{"491", "491.0", "+491", " 491", "4 91", "491こ", "491\r\n2", "４９１", "4.91e2"}
        << (QStringList{"", "490", "491.5", "こ491", "-491"} + huge);
    // The column head comes first: 399 - 99 = 300. The sum 498 is listed as wrong to catch a
    // mix-up of operations.
    QTest::newRow("whole numbers subtract")
        << wholeNumbers << Subtract << 399.0f << 99.0f << true << 300.0f << QStringLiteral("300")
        << QStringList{"300"} << QStringList{"", "498"};
    // A negative difference is kept as it is, neither cut to zero nor turned positive, and the
    // full-width minus sign and digit count like the plain ones.
    QTest::newRow("whole numbers subtract below zero")
        << wholeNumbers << Subtract << 5.0f << 9.0f << true << -4.0f << QStringLiteral("-4")
        << QStringList{"-4", "－４"} << QStringList{"4", ""};
    QTest::newRow("whole numbers multiply, largest of a start")
        << wholeNumbers << Multiply << 399.0f << 249.0f << true << 99351.0f << QStringLiteral("99351")
        << QStringList{"99351"} << (QStringList{"99350", ""} + huge);
    // 999 times 999 is 998001, well under 2^24, up to which single precision holds every whole
    // number exactly. The neighbouring 998000 can therefore still be told apart.
    QTest::newRow("whole numbers multiply, largest of any numbers")
        << wholeNumbers << Multiply << 999.0f << 999.0f << true << 998001.0f << QStringLiteral("998001")
        << QStringList{"998001"} << QStringList{"998000"};
    // The column head is built as a draw builds it, 17 times 9 = 153. The answer is the quotient,
    // and repeating the head earns nothing.
    QTest::newRow("whole numbers divide, diagonal")
        << wholeNumbers << Divide << 17.0f * 9.0f << 9.0f << true << 17.0f << QStringLiteral("17")
        << QStringList{"17"} << QStringList{"153"};
    // 95 / 9 is 10.55..., and only the whole part 10 counts. The more exact 10.555 is wrong, and
    // so is 11, the result of rounding up.
    QTest::newRow("whole numbers divide, remainder dropped")
        << wholeNumbers << Divide << 95.0f << 9.0f << true << 10.0f << QStringLiteral("10")
        << QStringList{"10", "10.0"} << QStringList{"10.5", "11", "10.555", ""};
    // With all heads at 0 the sum is 0, and a non-empty text without a number in it reads as 0, so
    // a lone space counts. The empty text is the exception and stays wrong.
    QTest::newRow("whole numbers before any start, add")
        << wholeNumbers << Add << 0.0f << 0.0f << true << 0.0f << QStringLiteral("0")
        << QStringList{"0", " ", "\r\n", "かず"} << (QStringList{""} + huge);
    // Division by zero has no result, so no text can count, not even "0", and the correction is
    // empty.
    QTest::newRow("whole numbers before any start, divide")
        << wholeNumbers << Divide << 0.0f << 0.0f << false << 0.0f << QString() << QStringList{}
        << (QStringList{"", "0", " ", "1"} + huge);

    // The stored 1.1 and 0.9 differ by slightly more than 0.2, so this row depends on rounding to
    // hundredths. The leading zero may be missing and a trailing one may be added.
    QTest::newRow("decimals subtract 1.1 - 0.9")
        << decimals << Subtract << 1.1f << 0.9f << true << 0.2f << QStringLiteral("0.2")
        << QStringList{"0.2", ".2", "0.20", "０．２"} << QStringList{"0.21", "2", ""};
    QTest::newRow("decimals subtract 1.00 - 0.99")
        << decimals << Subtract << 1.0f << 0.99f << true << 0.01f << QStringLiteral("0.01")
        << QStringList{"0.01", ".01"} << QStringList{"0.1", "1"};
    QTest::newRow("decimals subtract below zero")
        << decimals << Subtract << 0.1f << 0.9f << true << -0.8f << QStringLiteral("-0.8")
        << QStringList{"-0.8", "-.80"} << QStringList{"0.8"};
    QTest::newRow("decimals add 0.1 + 0.2")
        << decimals << Add << 0.1f << 0.2f << true << 0.3f << QStringLiteral("0.3")
        << QStringList{"0.3", "0.30"} << QStringList{"0.31", "3"};
    QTest::newRow("decimals add 1 + 0.5")
        << decimals << Add << 1.0f << 0.5f << true << 1.5f << QStringLiteral("1.5")
        << QStringList{"1.5", "1.50", "01.5"} << QStringList{"15", "1"};
    // The largest sum of decimal level three, where both heads end at 9.99.
    QTest::newRow("decimals add 9.99 + 9.99")
        << decimals << Add << 9.99f << 9.99f << true << 19.98f << QStringLiteral("19.98")
        << QStringList{"19.98"} << QStringList{"19.9", "20"};
    // A whole result is shown without decimals, as "1", though a typed "1.00" counts too.
    QTest::newRow("decimals add, a whole sum")
        << decimals << Add << 0.4f << 0.6f << true << 1.0f << QStringLiteral("1") << QStringList{"1", "1.00"}
        << QStringList{"0.1"};
    // An unrounded product can show as a decimal that reads back as another number.
    QTest::newRow("decimals multiply on decimals")
        << decimals << Multiply << 0.7f << 0.3f << true << static_cast<float>(double(0.7f) * double(0.3f))
        << QStringLiteral("0.21") << QStringList{"0.21000001"} << QStringList{"0.21"};
    QTest::newRow("decimals multiply on whole numbers")
        << decimals << Multiply << 12.0f << 9.0f << true << 108.0f << QStringLiteral("108")
        << QStringList{"108"} << QStringList{"21"};
    // The largest quotient and divisor of decimal level three: 70 times 49 puts 3430 in the column
    // head.
    QTest::newRow("decimals divide, diagonal")
        << decimals << Divide << 70.0f * 49.0f << 49.0f << true << 70.0f << QStringLiteral("70")
        << QStringList{"70"} << QStringList{"71"};
    QTest::newRow("decimals divide 95 by 9")
        << decimals << Divide << 95.0f << 9.0f << true << 10.0f << QStringLiteral("10") << QStringList{"10"}
        << QStringList{"10.5", "11"};
    // Decimals are rounded to whole numbers first, halves to the even one.
    QTest::newRow("decimals divide 7.5 by 2.5")
        << decimals << Divide << 7.5f << 2.5f << true << 4.0f << QStringLiteral("4") << QStringList{"4"}
        << QStringList{"3"};
    // 2.5 and 1.5 both round to 2, so the result is 2 / 2 = 1. Dividing first would give 1.66.
    QTest::newRow("decimals divide 2.5 by 1.5")
        << decimals << Divide << 2.5f << 1.5f << true << 1.0f << QStringLiteral("1") << QStringList{"1"}
        << QStringList{"1.66", "2"};
    // 3.5 rounds to 4 and 0.6 to 1, so the result is 4; dividing the unrounded numbers would give
    // 5.
    QTest::newRow("decimals divide 3.5 by 0.6")
        << decimals << Divide << 3.5f << 0.6f << true << 4.0f << QStringLiteral("4") << QStringList{"4"}
        << QStringList{"5"};
    // 0.4 rounds to 0 and 0.9 to 1. A zero above the line is an ordinary result of 0, unlike a
    // zero below it.
    QTest::newRow("decimals divide 0.4 by 0.9") << decimals << Divide << 0.4f << 0.9f << true << 0.0f
                                                << QStringLiteral("0") << QStringList{"0"} << QStringList{""};
    // The divisor 0.5 rounds to the even 0, so the cell has no result although neither head is
    // zero. 1.4, the quotient of the unrounded heads, does not count.
    QTest::newRow("decimals divide by 0.5") << decimals << Divide << 0.7f << 0.5f << false << 0.0f
                                            << QString() << QStringList{} << QStringList{"", "0", "1", "1.4"};
    QTest::newRow("decimals divide by 0.3")
        << decimals << Divide << 9.99f << 0.3f << false << 0.0f << QString() << QStringList{}
        << QStringList{"33.3", "inf", "nan"};
}

// Checks each row in two ways: the bare result from cellResult, then the same numbers graded
// through a full sheet.
void HundredCellRulesTest::cellResults()
{
    QFETCH(Game, game);
    QFETCH(Operation, operation);
    QFETCH(float, column);
    QFETCH(float, row);
    QFETCH(bool, hasResult);
    QFETCH(float, result);
    QFETCH(QString, correction);
    QFETCH(QStringList, counting);
    QFETCH(QStringList, notCounting);

    const CellResult worked = cellResult(game, operation, column, row);
    QCOMPARE(worked.has_value(), hasResult);
    if (hasResult)
        QCOMPARE(*worked, result);

    // A sheet whose heads all show these two numbers, graded with the
    // counting texts in its first cells, the others after them and the rest
    // of the cells left empty, which never counts.
    ProblemSet problems;
    problems.colNumbers.fill(column);
    problems.rowNumbers.fill(row);
    CellTexts typed;
    // The order matters, because the loop below takes an index under counting.size() to mean a
    // text that counts. std::copy checks no bounds, so both lists together must fit into the cells
    // of one sheet.
    const QStringList texts = counting + notCounting;
    std::copy(texts.begin(), texts.end(), typed.begin());
    const Marks<cellCount> marks = gradeGame(problems, game, operation, typed);

    QCOMPARE(int(marks.points), int(counting.size()));
    // The stored result is compared with ==, which demands the exact number, while QCOMPARE on
    // floats lets tiny differences pass. The message names the cell and its text, because all
    // cells share the same heads.
    for (std::size_t i = 0; i < cellCount; ++i) {
        const QByteArray shown = "cell " + QByteArray::number(qulonglong(i)) + ": " + typed[i].toUtf8();
        // A cell without an answer keeps the result 0, as a start leaves it.
        QVERIFY2(problems.results[i / 10][i % 10] == result, shown.constData());
        if (i < std::size_t(counting.size())) {
            QVERIFY2(marks.right[i], shown.constData());
            QVERIFY2(!marks.corrections[i], shown.constData());
        } else {
            // A wrong text and an empty cell are treated alike: no mark, and the correction is
            // given.
            QVERIFY2(!marks.right[i], shown.constData());
            QCOMPARE(marks.corrections[i], correction);
        }
    }
}

// Every cell of this sheet has a sum of its own, so each mark shows which cell
// it belongs to: the cell in row r, column c is number 10 r + c.
void HundredCellRulesTest::gradingMarksTheCellsRowByRow()
{
    ProblemSet problems;
    for (std::size_t i = 0; i < 10; ++i) {
        problems.colNumbers[i] = static_cast<float>(i + 1);
        problems.rowNumbers[i] = static_cast<float>(10 * (i + 1));
    }
    // Row 7, column 2 adds 80 and 3 to 83. The sums run from 11 to 110 without a repeat, as the
    // column part stays between 1 and 10.
    auto sum = [](std::size_t r, std::size_t c) { return int(10 * (r + 1) + c + 1); };
    // Right where row and column differ by a multiple of three, wrong where
    // they differ by one more, empty elsewhere.
    CellTexts typed;
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c) {
            // r and c are unsigned, so 30 is added before c is taken away to keep the value from
            // wrapping below zero. Being a multiple of three, it leaves the remainder alone: r =
            // 0, c = 9 gives 21 and kind 0.
            const int kind = int(r + 30 - c) % 3;
            if (kind == 0)
                typed[10 * r + c] = QString::number(sum(r, c));
            else if (kind == 1)
                typed[10 * r + c] = QString::number(sum(r, c) + 1);
        }
    }
    // Pins the row-by-row numbering that the loops here write out as 10 * r + c.
    QCOMPARE(cellIndex(0, 0), std::size_t(0));
    QCOMPARE(cellIndex(0, 9), std::size_t(9));
    QCOMPARE(cellIndex(1, 0), std::size_t(10));
    QCOMPARE(cellIndex(7, 2), std::size_t(72));
    QCOMPARE(cellIndex(9, 9), std::size_t(99));

    const Marks<cellCount> marks = gradeGame(problems, Game::WholeNumbers, Operation::Add, typed);
    int right = 0;
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c) {
            const std::size_t i = 10 * r + c;
            const bool typedRight = int(r + 30 - c) % 3 == 0;
            right += typedRight;
            QCOMPARE(problems.results[r][c], float(sum(r, c)));
            QCOMPARE(marks.right[i], typedRight);
            if (typedRight)
                QVERIFY(!marks.corrections[i]);
            else
                QCOMPARE(marks.corrections[i], QString::number(sum(r, c)));
        }
    }
    QCOMPARE(int(marks.points), right);
    // Guards the pattern itself. Of the indexes 0 to 9, four leave remainder 0, three leave 1 and
    // three leave 2, so 16 + 9 + 9 = 34 cells are right.
    QCOMPARE(right, 34);
}

void HundredCellRulesTest::startForgetsTheResults()
{
    ProblemSet problems;
    problems.colNumbers.fill(3.0f);
    problems.rowNumbers.fill(4.0f);
    // Grading is what fills the results, even when every text is empty. The check for 12 makes
    // sure there is something to clear.
    gradeGame(problems, Game::WholeNumbers, Operation::Multiply, CellTexts{});
    QCOMPARE(problems.results[9][9], 12.0f);

    clearResults(problems);
    for (const auto &row : problems.results) {
        for (const float result : row)
            QCOMPARE(result, 0.0f);
    }
    // The heads stay for the next draw to replace.
    QCOMPARE(problems.colNumbers[5], 3.0f);
    QCOMPARE(problems.rowNumbers[5], 4.0f);
}

void HundredCellRulesTest::roundingToHundredthsIsNeeded()
{
    // Without the rounding the difference of the stored 1.1 and 0.9 is not
    // the 0.2 that a pupil types.
    QVERIFY(static_cast<float>(double(1.1f) - double(0.9f)) != 0.2f);
    // With the rounding, the result is the number that reading the typed "0.2" gives.
    QCOMPARE(*cellResult(Game::Decimals, Operation::Subtract, 1.1f, 0.9f), readSingleAnswer(u"0.2"_qs));
    // The whole-number game does not round.
    QCOMPARE(*cellResult(Game::WholeNumbers, Operation::Subtract, 1.1f, 0.9f),
             static_cast<float>(double(1.1f) - double(0.9f)));
}

// Only addition and subtraction are listed, as products are not rounded and quotients are whole
// numbers.
void HundredCellRulesTest::decimalResultsReadBackFromTheirAnswers_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Level>("level");
    QTest::newRow("add 1") << Operation::Add << Level::One;
    QTest::newRow("add 2") << Operation::Add << Level::Two;
    QTest::newRow("add 3") << Operation::Add << Level::Three;
    QTest::newRow("subtract 1") << Operation::Subtract << Level::One;
    QTest::newRow("subtract 2") << Operation::Subtract << Level::Two;
    QTest::newRow("subtract 3") << Operation::Subtract << Level::Three;
}

// Every pair of numbers that a decimal start can draw: the exact decimal
// answer counts, and so does the correction's own text at a second grading.
void HundredCellRulesTest::decimalResultsReadBackFromTheirAnswers()
{
    QFETCH(Operation, operation);
    QFETCH(Level, level);
    const BlockDraws draws = blockDraws(Game::Decimals, operation, level);
    // Turns drawn units into hundredths: tenths count 10 each, hundredths 1. Adding or subtracting
    // c and r directly needs the same unit on both heads, hence the check on the next line.
    const int toHundredths = 100 / draws.column.divisor;
    QCOMPARE(draws.row.divisor, draws.column.divisor);

    int failures = 0;
    for (int c = draws.column.first; c < draws.column.first + draws.column.count; ++c) {
        const float column = scaled(c, draws.column.divisor);
        for (int r = draws.row.first; r < draws.row.first + draws.row.count; ++r) {
            const float row = scaled(r, draws.row.divisor);
            // The expected answer is worked out in integers, free of any rounding: 0.3 + 0.9 is (3
            // + 9) * 10 = 120, written "1.20", and 105 becomes "1.05" through the padding. This
            // needs a hundredths value of zero or more, which holds because each subtraction level
            // draws its columns above its rows.
            const int hundredths = (operation == Operation::Add ? c + r : c - r) * toHundredths;
            const QString exact =
                QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
            const float result = *cellResult(Game::Decimals, operation, column, row);
            // Both texts must read back to exactly the same float, so != is used rather than a
            // comparison with tolerance.
            if (readSingleAnswer(exact) != result || readSingleAnswer(numberText(result)) != result) {
                // Addition at level three alone has 999 * 999 = 998001 pairs, so failures are
                // counted and only the first five are printed.
                if (++failures <= 5)
                    qWarning() << column << row << exact << numberText(result);
            }
        }
    }
    QCOMPARE(failures, 0);
}

QTEST_APPLESS_MAIN(HundredCellRulesTest)

#include "hundred_cell_rules_test.moc"
