/*
 * Runs the drawing and grading rules of the addition and multiplication sheets on plain problem
 * sets, with scripted random draws in place of chance. Most tests come in pairs: a _data function
 * fills a table of rows, and the function of the same name fetches one row, sets up a problem set,
 * calls the rule and compares marks, points and stored slots. The helpers build typed answers and
 * expected texts, so a row can be written as the numbers on the sheet. Grading writes entries and
 * results back into the problem set, which is why several tests look at it afterwards.
 */
#include "drills/elevator/elevator_addition_rules.h"
#include "drills/elevator/elevator_multiplication_rules.h"
#include "tests/support/marks.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace kivora;
using kivora::test::justBelowOne;

namespace {

// Boxes without a text keep a null string and count as empty, so an empty list stands for an
// untouched sheet. Texts past the last box are dropped.
template <std::size_t N> std::array<QString, N> boxes(const QStringList &texts)
{
    std::array<QString, N> out;
    for (qsizetype i = 0; i < texts.size() && i < qsizetype(N); ++i)
        out[static_cast<std::size_t>(i)] = texts[i];
    return out;
}

// The running results of one column, as a pupil works them out.
QList<double> additionColumn(double n, bool subtract, double top)
{
    QList<double> out;
    // The start number itself is not a result. Adding with n = 7 gives 14, 21, 28, 35, 42, 49;
    // subtracting from 42 gives 35, 28, 21, 14, 7, 0.
    double value = subtract ? top : n;
    for (int k = 0; k < 6; ++k) {
        value = subtract ? value - n : value + n;
        out << value;
    }
    return out;
}

// The red texts of a grading box by box; a box left without one shows as
// "(none)", which no expected number text equals.
template <std::size_t N> QStringList correctionTexts(const Marks<N> &marks)
{
    QStringList out;
    for (const std::optional<QString> &correction : marks.corrections)
        out << correction.value_or(QStringLiteral("(none)"));
    return out;
}

QStringList texts(const QList<double> &values)
{
    QStringList out;
    // Format 'f' writes every digit. The default format keeps six significant digits and would
    // turn 5459994 into 5.45999e+06.
    for (double v : values)
        out << QString::number(v, 'f', 0);
    return out;
}

} // namespace

// Lets the two enums be used as column types in the data tables; the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Level)

// The rules of both elevator sheets without a window: the draws of a start in
// their order and ranges, the marking that both gradings share, and the
// grading of the typed boxes.
class ElevatorRulesTest : public QObject {
    Q_OBJECT
private slots:
    void readingKeepsTheSlotsBeyondTheBoxes();
    void marking_data();
    void marking();

    void additionDrawsBothColumns_data();
    void additionDrawsBothColumns();
    void additionKeepsTheTopsOfTheLastSubtraction();
    void additionColumnTexts_data();
    void additionColumnTexts();
    void additionGrading_data();
    void additionGrading();
    void additionEntryForms_data();
    void additionEntryForms();
    void additionGradingStoresEntriesAndResults();

    void ladderDraws_data();
    void ladderDraws();
    void ladderHasNoThirdLevel();
    void ladderGrading_data();
    void ladderGrading();
    void ladderEntryForms_data();
    void ladderEntryForms();
};

void ElevatorRulesTest::readingKeepsTheSlotsBeyondTheBoxes()
{
    std::array<double, 5> entries;
    // The -1 marks slots that were not written. Three boxes fill slots 0 to 2, with the empty box
    // reading as 0, and slots 3 and 4 must still hold -1.
    entries.fill(-1);
    elevator::readEntries(std::array<QString, 3>{QStringLiteral("12"), QString(), QStringLiteral("1.5E1")},
                          entries);
    QCOMPARE(entries, (std::array<double, 5>{12, 0, 15, -1, -1}));
}

void ElevatorRulesTest::marking_data()
{
    // Three boxes worth 8, 8 and 10; box `leaning` counts with box `countsWith`.
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<int>("leaning"); // -1: every box counts on its own
    QTest::addColumn<int>("countsWith");
    QTest::addColumn<QList<bool>>("right");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("corrections");

    // The third expected value is 0, the value an empty box would also give. The same `shown` list
    // is expected in nearly all rows, since every box gets its correction text whether it was
    // right or wrong.
    const QList<float> values{3, 6, 0};
    const QStringList shown{"3", "6", "0"};
    QTest::newRow("every box right") << QList<double>{3, 6, 0} << values << -1 << -1
                                     << QList<bool>{true, true, true} << 26 << shown;
    QTest::newRow("every box wrong") << QList<double>{4, 7, 1} << values << -1 << -1
                                     << QList<bool>{false, false, false} << 0 << shown;
    QTest::newRow("a box on its own earns without the others")
        << QList<double>{4, 7, 0} << values << -1 << -1 << QList<bool>{false, false, true} << 10 << shown;
    // Box 2 earns its 10 only if box 1 is right as well; here both are, so the sum is the full 8 +
    // 8 + 10.
    QTest::newRow("right with the box it counts with")
        << QList<double>{3, 6, 0} << values << 2 << 1 << QList<bool>{true, true, true} << 26 << shown;
    // `right` and points part ways here: box 2 is still marked right, but its 10 points go with
    // box 1's 8, leaving the 8 of box 0.
    QTest::newRow("right, but the box it counts with is wrong")
        << QList<double>{3, 5, 0} << values << 2 << 1 << QList<bool>{true, false, true} << 8 << shown;
    // The dependence runs one way. Box 2 loses its own 10, while box 1 keeps its 8.
    QTest::newRow("wrong, with the box it counts with right")
        << QList<double>{3, 6, 2} << values << 2 << 1 << QList<bool>{true, true, false} << 16 << shown;
    QTest::newRow("counting with a right box further down")
        << QList<double>{3, 6, 0} << values << 0 << 2 << QList<bool>{true, true, true} << 26 << shown;
    // A box may depend on one that comes later, so the right or wrong of every box must be known
    // before points are added up. Box 0 loses its 8 through box 2, and only box 1 earns.
    QTest::newRow("counting with a wrong box further down")
        << QList<double>{3, 6, 1} << values << 0 << 2 << QList<bool>{true, true, false} << 8 << shown;
    // 3.0000001 would round to exactly 3 as a float, so the entry has to be compared as a double.
    QTest::newRow("a hair off a whole number is wrong")
        << QList<double>{3.0000001, 6, 0} << values << -1 << -1 << QList<bool>{false, true, true} << 18
        << shown;
    QTest::newRow("negative and seven-digit values in full")
        << QList<double>{-5, 5459994, 0} << QList<float>{-5, 5459994, 0} << -1 << -1
        << QList<bool>{true, true, true} << 26 << QStringList{"-5", "5459994", "0"};
}

void ElevatorRulesTest::marking()
{
    QFETCH(QList<double>, entries);
    QFETCH(QList<float>, values);
    QFETCH(int, leaning);
    QFETCH(int, countsWith);
    QFETCH(QList<bool>, right);
    QFETCH(int, points);
    QFETCH(QStringList, corrections);

    std::array<double, 3> entered{};
    std::array<elevator::AnswerBox, 3> boxes;
    for (std::size_t i = 0; i < 3; ++i) {
        entered[i] = entries[qsizetype(i)];
        // countsWith is left at its default here, which makes the box count on its own; only the
        // box named by `leaning` has it set below.
        boxes[i] = {values[qsizetype(i)], i == 2 ? 10 : 8};
    }
    if (leaning >= 0)
        boxes[static_cast<std::size_t>(leaning)].countsWith = static_cast<std::size_t>(countsWith);

    const Marks<3> marks = elevator::markEntries(entered, boxes);
    QCOMPARE(QList<bool>(marks.right.begin(), marks.right.end()), right);
    QCOMPARE(marks.points, points);
    QCOMPARE(correctionTexts(marks), corrections);
}

void ElevatorRulesTest::additionDrawsBothColumns_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Level>("level");
    QTest::addColumn<float>("leftDraw");
    QTest::addColumn<float>("rightDraw");
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("nRight");

    // The lowest and highest number a column can get at each level, reached with a draw of 0 and a
    // draw just below 1.
    const struct {
        const char *name;
        Level level;
        float lowest;
        float highest;
    } levels[] = {{"level 1", Level::One, 1, 99},
                  {"level 2", Level::Two, 101, 999},
                  {"level 3", Level::Three, 10001, 909999}};
    for (const Operation op : {Operation::Add, Operation::Subtract}) {
        const char *opName = op == Operation::Add ? "add" : "subtract";
        for (const auto &l : levels) {
            // The two columns get opposite extremes, and the next row swaps them. A rule that took
            // the draws in the wrong order, or used one draw for both columns, would fail.
            QTest::addRow("%s %s, lowest left", opName, l.name)
                << op << l.level << 0.0f << justBelowOne << l.lowest << l.highest;
            QTest::addRow("%s %s, highest left", opName, l.name)
                << op << l.level << justBelowOne << 0.0f << l.highest << l.lowest;
        }
    }
}

void ElevatorRulesTest::additionDrawsBothColumns()
{
    QFETCH(Operation, operation);
    QFETCH(Level, level);
    QFETCH(float, leftDraw);
    QFETCH(float, rightDraw);
    QFETCH(float, n);
    QFETCH(float, nRight);

    test::ScriptedRandom random;
    random.queue(leftDraw);
    random.queue(rightDraw);
    elevator::AdditionProblemSet problems;
    // Filled with a value no start would produce, so that the checks at the end can tell untouched
    // slots from ones reset to 0.
    problems.results.fill(-1);
    problems.entries.fill(-1);
    QVERIFY(elevator::drawAdditionRound(problems, random, operation, level));
    QCOMPARE(random.draws, 2);

    // Only slots 0 and 7, the starts of the left and right column, are filled; every other slot
    // has to stay 0.
    std::array<float, 15> chain{};
    chain[0] = n;
    chain[7] = nRight;
    QCOMPARE(problems.chainNumbers, chain);
    std::array<float, 15> tops{};
    if (operation == Operation::Subtract) {
        // Six times n lets six subtractions of n end at exactly 0. For the largest n this is 6 *
        // 909999 = 5459994.
        tops[0] = 6 * n;
        tops[7] = 6 * nRight;
    }
    QCOMPARE(problems.subtractionTops, tops);
    // A start leaves what the last grading stored.
    QCOMPARE(problems.results[3], -1.0f);
    QCOMPARE(problems.entries[11], -1.0);
}

void ElevatorRulesTest::additionKeepsTheTopsOfTheLastSubtraction()
{
    test::ScriptedRandom random;
    elevator::AdditionProblemSet problems;
    // The arguments are the wanted number, how many numbers the level has and the lowest of them:
    // 99 numbers from 1 here, 899 numbers from 101 at level 2.
    random.queueWhole(40, 99, 1);
    random.queueWhole(7, 99, 1);
    elevator::drawAdditionRound(problems, random, Operation::Subtract, Level::One);
    random.queueWhole(500, 899, 101);
    random.queueWhole(900, 899, 101);
    elevator::drawAdditionRound(problems, random, Operation::Add, Level::Two);

    QCOMPARE(problems.chainNumbers[0], 500.0f);
    QCOMPARE(problems.chainNumbers[7], 900.0f);
    // Still 6 * 40 and 6 * 7 from the first start. Starting an addition replaces the chain numbers
    // but must not touch the tops.
    QCOMPARE(problems.subtractionTops[0], 240.0f);
    QCOMPARE(problems.subtractionTops[7], 42.0f);

    // Nothing to draw under an operation the sheet does not offer.
    QVERIFY(!elevator::drawAdditionRound(problems, random, Operation::Multiply, Level::One));
    // Two starts with two draws each; the refused one must not use up any random number.
    QCOMPARE(random.draws, 4);
}

void ElevatorRulesTest::additionColumnTexts_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<float>("n");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("operand");

    QTest::newRow("add") << Operation::Add << 37.0f << QStringLiteral("＋") << QStringLiteral("37")
                         << QStringLiteral("37");
    // Subtraction starts from the top, 6 * 37 = 222, and takes away 37, whereas addition shows the
    // same 37 as start and operand.
    QTest::newRow("subtract") << Operation::Subtract << 37.0f << QStringLiteral("－") << QStringLiteral("222")
                              << QStringLiteral("37");
    QTest::newRow("subtract, largest top") << Operation::Subtract << 909999.0f << QStringLiteral("－")
                                           << QStringLiteral("5459994") << QStringLiteral("909999");
}

void ElevatorRulesTest::additionColumnTexts()
{
    QFETCH(Operation, operation);
    QFETCH(float, n);
    QFETCH(QString, sign);
    QFETCH(QString, start);
    QFETCH(QString, operand);

    elevator::AdditionProblemSet problems;
    // Both columns get the same n, so one set of expected texts serves for either column. The top
    // is filled only for subtraction, as a start would do.
    for (const std::size_t slot : elevator::additionColumnSlot) {
        problems.chainNumbers[slot] = n;
        if (operation == Operation::Subtract)
            problems.subtractionTops[slot] = 6 * n;
    }

    QCOMPARE(elevator::signText(operation), sign);
    for (const int column : {0, 1}) {
        const auto shown = elevator::columnTexts(problems, operation, column);
        QCOMPARE(shown.startNumber, start);
        QCOMPARE(shown.operand, operand);
    }
}

void ElevatorRulesTest::additionGrading_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("nRight");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("topRight");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("corrections");

    // The tops are six times the operands, 6 * 7 = 42 and 6 * 13 = 78, as a start under Subtract
    // stores them. Answers run down the left column first, boxes 0 to 5, then down the right,
    // boxes 6 to 11.
    const QList<double> addLeft = additionColumn(7, false, 0), addRight = additionColumn(13, false, 0);
    const QList<double> subLeft = additionColumn(7, true, 42), subRight = additionColumn(13, true, 78);
    const QStringList addCorrections = texts(addLeft + addRight);
    const QStringList subCorrections = texts(subLeft + subRight);

    QTest::newRow("add, every box right") << Operation::Add << 7.0f << 13.0f << 0.0f << 0.0f
                                          << texts(addLeft + addRight) << 100 << addCorrections;
    QTest::newRow("subtract, every box right") << Operation::Subtract << 7.0f << 13.0f << 42.0f << 78.0f
                                               << texts(subLeft + subRight) << 100 << subCorrections;
    QTest::newRow("add, untouched") << Operation::Add << 7.0f << 13.0f << 0.0f << 0.0f << QStringList() << 0
                                    << addCorrections;
    // The feet expect 0, which an empty box reads as, but the steps above them expect n.
    QTest::newRow("subtract, untouched")
        << Operation::Subtract << 7.0f << 13.0f << 42.0f << 78.0f << QStringList() << 0 << subCorrections;

    const QStringList zeros(12, QStringLiteral("0"));
    // With every number 0, each box expects 0, and an empty box reads as 0, so an untouched sheet
    // earns all 100 points.
    QTest::newRow("add, nothing drawn yet")
        << Operation::Add << 0.0f << 0.0f << 0.0f << 0.0f << QStringList() << 100 << zeros;
    QTest::newRow("subtract, nothing drawn yet")
        << Operation::Subtract << 0.0f << 0.0f << 0.0f << 0.0f << QStringList() << 100 << zeros;

    QStringList lastOnly(12);
    // 7 * 7 and 7 * 13, the last results of the columns. Under Add each foot earns its 10 points
    // without the boxes above it.
    lastOnly[5] = QStringLiteral("49");
    lastOnly[11] = QStringLiteral("91");
    QTest::newRow("add, the feet alone earn their points")
        << Operation::Add << 7.0f << 13.0f << 0.0f << 0.0f << lastOnly << 20 << addCorrections;

    // The empty foot is right because it expects 0, and the box above it is right too: 5 * 8 + 10
    // = 50. The right column's empty foot earns nothing, as its fifth box is wrong.
    QStringList firstFive = texts(subLeft).mid(0, 5) + QStringList(7);
    QTest::newRow("subtract, five right and the foot empty")
        << Operation::Subtract << 7.0f << 13.0f << 42.0f << 78.0f << firstFive << 50 << subCorrections;

    QStringList wrongFifth = texts(subLeft) + QStringList(6);
    // The fifth box expects 7. With 8 in it the foot's correct 0 no longer counts, which leaves 4
    // * 8 = 32.
    wrongFifth[4] = QStringLiteral("8");
    QTest::newRow("subtract, a wrong fifth box costs the foot too")
        << Operation::Subtract << 7.0f << 13.0f << 42.0f << 78.0f << wrongFifth << 32 << subCorrections;

    QStringList wrongMiddle = texts(subLeft + subRight);
    // Box 2 costs its own 8. Box 10 is the fifth of the right column, so it costs 8 and the foot's
    // 10 with it, and 74 points remain.
    wrongMiddle[2] = QStringLiteral("20");
    wrongMiddle[10] = QStringLiteral("0");
    QTest::newRow("subtract, wrong boxes cost their own points")
        << Operation::Subtract << 7.0f << 13.0f << 42.0f << 78.0f << wrongMiddle << 100 - 8 - 18
        << subCorrections;

    // The steps below a wrong box are still worked from the true values.
    QStringList wrongFirst = texts(addLeft + addRight);
    // Both first boxes are one too high, 15 for 14 and 27 for 26. They cost 8 each and the sheet
    // keeps 84, because later boxes are not graded from what was typed.
    wrongFirst[0] = QStringLiteral("15");
    wrongFirst[6] = QStringLiteral("27");
    QTest::newRow("add, a wrong first step costs only its points")
        << Operation::Add << 7.0f << 13.0f << 0.0f << 0.0f << wrongFirst << 84 << addCorrections;

    // Started under Subtract, graded under Add: the same n counted up.
    QTest::newRow("add after a subtraction start") << Operation::Add << 7.0f << 13.0f << 42.0f << 78.0f
                                                   << texts(addLeft + addRight) << 100 << addCorrections;
    // Started under Add with no subtraction in the run: counting down from 0.
    QTest::newRow("subtract with no tops")
        << Operation::Subtract << 5.0f << 2.0f << 0.0f << 0.0f << QStringList() << 0
        << QStringList{"-5", "-10", "-15", "-20", "-25", "-30", "-2", "-4", "-6", "-8", "-10", "-12"};

    // The last result is 7 * 909999 = 6369993, which a float still holds exactly. Only the left
    // column is answered, so it earns half of the 100 points.
    const QList<double> largest = additionColumn(909999, false, 0);
    QTest::newRow("add, largest running result in full")
        << Operation::Add << 909999.0f << 10001.0f << 0.0f << 0.0f << texts(largest) << 50
        << texts(largest + additionColumn(10001, false, 0));
}

void ElevatorRulesTest::additionGrading()
{
    QFETCH(Operation, operation);
    QFETCH(float, n);
    QFETCH(float, nRight);
    QFETCH(float, top);
    QFETCH(float, topRight);
    QFETCH(QStringList, answers);
    QFETCH(int, points);
    QFETCH(QStringList, corrections);

    elevator::AdditionProblemSet problems;
    // The slots are set by hand instead of by a start, because some rows need combinations of
    // operation and tops that one start would not give.
    problems.chainNumbers[0] = n;
    problems.chainNumbers[7] = nRight;
    problems.subtractionTops[0] = top;
    problems.subtractionTops[7] = topRight;
    const auto marks =
        elevator::gradeAdditionAnswers(problems, boxes<elevator::additionAnswerCount>(answers), operation);
    QVERIFY(marks);
    QCOMPARE(marks->points, points);
    QCOMPARE(correctionTexts(*marks), corrections);
    // Grading also stores the true results, box by box, and these must agree with the correction
    // texts.
    for (std::size_t i = 0; i < 12; ++i)
        QCOMPARE(problems.results[i], corrections[qsizetype(i)].toFloat());
}

void ElevatorRulesTest::additionEntryForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // The first step of a column of 6s expects 12.
    QTest::newRow("plain") << QStringLiteral("12") << true;
    QTest::newRow("point and zero") << QStringLiteral("12.0") << true;
    QTest::newRow("plus sign") << QStringLiteral("+12") << true;
    QTest::newRow("exponent") << QStringLiteral("1.2E1") << true;
    QTest::newRow("blank between digits") << QStringLiteral("1 2") << true;
    QTest::newRow("full width") << QStringLiteral("１２") << true;
    QTest::newRow("a second line is not read") << QStringLiteral("12\r\n7") << true;
    QTest::newRow("half") << QStringLiteral("12.5") << false;
    // Near 12 neighbouring floats lie about a millionth apart, so this entry would become 12 as a
    // float and pass. It fails only if the typed double is what gets compared.
    QTest::newRow("a hair above, within single spacing") << QStringLiteral("12.0000001") << false;
    QTest::newRow("letters") << QStringLiteral("twelve") << false;
    // 1E400 lies beyond the largest double, about 1.8E308. Whatever such an entry is read as, it
    // must not count as right.
    QTest::newRow("too large for a double") << QStringLiteral("1E400") << false;
    QTest::newRow("too large, negative") << QStringLiteral("-1E400") << false;
}

void ElevatorRulesTest::additionEntryForms()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);

    elevator::AdditionProblemSet problems;
    problems.chainNumbers[0] = 6;
    problems.chainNumbers[7] = 6; // no empty box holds a step of this sheet
    std::array<QString, 12> answers;
    answers[0] = typed;
    const auto marks = elevator::gradeAdditionAnswers(problems, answers, Operation::Add);
    QVERIFY(marks);
    QCOMPARE(marks->right[0], right);
    // The other eleven boxes are empty and expect at least 12, so the total is just the 8 points
    // of the first box, or nothing.
    QCOMPARE(marks->points, right ? 8 : 0);
}

void ElevatorRulesTest::additionGradingStoresEntriesAndResults()
{
    elevator::AdditionProblemSet problems;
    problems.chainNumbers[0] = 3;
    problems.chainNumbers[7] = 4;
    std::array<QString, 12> answers;
    // With n = 3 the left column runs 6, 9, 12 and on to 21. Entries are stored as typed, right or
    // wrong, while an empty box and one with letters are stored as 0.
    answers[1] = QStringLiteral("9");
    answers[2] = QStringLiteral("2.5");
    answers[11] = QStringLiteral("abc");
    QVERIFY(elevator::gradeAdditionAnswers(problems, answers, Operation::Add));
    QCOMPARE(problems.entries[0], 0.0);
    QCOMPARE(problems.entries[1], 9.0);
    QCOMPARE(problems.entries[2], 2.5);
    QCOMPARE(problems.entries[11], 0.0);
    QCOMPARE(problems.results[5], 21.0f);
    // Slot 6 is the first result of the right column, 4 + 4 = 8.
    QCOMPARE(problems.results[6], 8.0f);

    // An operation the sheet does not offer still reads the boxes, and grades nothing.
    answers[0] = QStringLiteral("77");
    QVERIFY(!elevator::gradeAdditionAnswers(problems, answers, Operation::Divide));
    QCOMPARE(problems.entries[0], 77.0);
    // Still 7 * 3 from the addition graded before: the entries are read before the operation is
    // refused, and the results stay as they were.
    QCOMPARE(problems.results[5], 21.0f);
}

void ElevatorRulesTest::ladderDraws_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<float>("nDraw");
    QTest::addColumn<float>("mDraw");
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("m");

    QTest::newRow("level 1, lowest n, highest m") << Level::One << 0.0f << justBelowOne << 1.0f << 9.0f;
    QTest::newRow("level 1, highest n, lowest m") << Level::One << justBelowOne << 0.0f << 9.0f << 1.0f;
    // At level 2 the two ranges differ: n goes from 10 to 98 and m from 10 to 25, so swapped draws
    // or a shared range would show.
    QTest::newRow("level 2, lowest n, highest m") << Level::Two << 0.0f << justBelowOne << 10.0f << 25.0f;
    QTest::newRow("level 2, highest n, lowest m") << Level::Two << justBelowOne << 0.0f << 98.0f << 10.0f;
}

void ElevatorRulesTest::ladderDraws()
{
    QFETCH(Level, level);
    QFETCH(float, nDraw);
    QFETCH(float, mDraw);
    QFETCH(float, n);
    QFETCH(float, m);

    test::ScriptedRandom random;
    random.queue(nDraw);
    random.queue(mDraw);
    elevator::MultiplicationProblemSet problems;
    problems.results.fill(-1);
    QVERIFY(elevator::drawMultiplicationRound(problems, random, level));
    QCOMPARE(random.draws, 2);

    // Slot 0 holds n and slots 1 to 6 the factors 2 to 7. Slot 7 holds the dividend, 9! * m =
    // 362880 * m, followed by the divisors 2 to 9 and finally m, which is what remains after all
    // eight divisions.
    const std::array<float, 17> sheet{n, 2, 3, 4, 5, 6, 7, 362880 * m, 2, 3, 4, 5, 6, 7, 8, 9, m};
    QCOMPARE(problems.chainNumbers, sheet);
    // Each quotient is the one before divided by the next divisor: 362880 / 2 = 181440, / 3 =
    // 60480, / 4 = 15120 and so on to 9. Dividing by 9 would leave m itself, which the sheet
    // already holds.
    const float quotients[] = {181440 * m, 60480 * m, 15120 * m, 3024 * m, 504 * m, 72 * m, 9 * m};
    for (std::size_t i = 0; i < 7; ++i)
        QCOMPARE(problems.results[6 + i], quotients[i]);
    // The running products are left to the grading.
    for (std::size_t i = 0; i < 6; ++i)
        QCOMPARE(problems.results[i], -1.0f);
    QCOMPARE(problems.results[13], -1.0f);
}

void ElevatorRulesTest::ladderHasNoThirdLevel()
{
    test::ScriptedRandom random;
    elevator::MultiplicationProblemSet problems;
    problems.chainNumbers[0] = 4;
    QVERIFY(!elevator::drawMultiplicationRound(problems, random, Level::Three));
    // A refused start must leave both the random source and the numbers of the current sheet
    // alone.
    QCOMPARE(random.draws, 0);
    QCOMPARE(problems.chainNumbers[0], 4.0f);

    std::array<QString, 13> answers;
    answers[3] = QStringLiteral("12");
    QVERIFY(!elevator::gradeMultiplicationAnswers(problems, answers, Level::Three));
    // As on the addition sheet, the typed entries are stored even when the level is refused and
    // nothing is graded.
    QCOMPARE(problems.entries[3], 12.0);
}

void ElevatorRulesTest::ladderGrading_data()
{
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("m");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("corrections");

    auto sheet = [](double n, double m) {
        // Six running products of n, then seven quotients. For n = 3 and m = 2 these are 6, 18,
        // 72, 360, 2160, 15120 and 362880, 120960, 30240, 6048, 1008, 144, 18.
        return texts({2 * n, 6 * n, 24 * n, 120 * n, 720 * n, 5040 * n, 181440 * m, 60480 * m, 15120 * m,
                      3024 * m, 504 * m, 72 * m, 9 * m});
    };
    const QStringList small = sheet(3, 2);
    const QStringList largest = sheet(98, 25);

    QTest::newRow("level 1, every box right") << 3.0f << 2.0f << small << 100 << small;
    QTest::newRow("level 2, largest numbers, every box right") << 98.0f << 25.0f << largest << 100 << largest;
    QTest::newRow("untouched") << 3.0f << 2.0f << QStringList() << 0 << small;
    QTest::newRow("nothing drawn yet") << 0.0f << 0.0f << QStringList() << 100 << QStringList(13, "0");

    QStringList chainOnly = small.mid(0, 6);
    QTest::newRow("the chain alone") << 3.0f << 2.0f << chainOnly << 50 << small;
    QStringList ladderOnly = QStringList(6) + small.mid(6);
    QTest::newRow("the ladder alone") << 3.0f << 2.0f << ladderOnly << 50 << small;

    // A wrong quotient changes nothing that the next box expects.
    QStringList wrongQuotient = small;
    // The true quotient is 120960. The box below still expects 30240, a quarter of the true value
    // and not of the typed one, so only 7 points are lost.
    wrongQuotient[7] = QStringLiteral("120000");
    QTest::newRow("a wrong quotient costs only its points") << 3.0f << 2.0f << wrongQuotient << 93 << small;
    QStringList wrongLast = small;
    wrongLast[12] = QStringLiteral("19");
    // Box 5 is the last product and box 12 the last quotient. Each is one off, and together they
    // cost 18 points.
    wrongLast[5] = QStringLiteral("15119");
    QTest::newRow("the feet are worth 8 and 10") << 3.0f << 2.0f << wrongLast << 82 << small;
    QStringList wrongProduct = small;
    wrongProduct[0] = QStringLiteral("5");
    QTest::newRow("a wrong product costs only its points") << 3.0f << 2.0f << wrongProduct << 92 << small;
}

void ElevatorRulesTest::ladderGrading()
{
    QFETCH(float, n);
    QFETCH(float, m);
    QFETCH(QStringList, answers);
    QFETCH(int, points);
    QFETCH(QStringList, corrections);

    elevator::MultiplicationProblemSet problems;
    // Rows with n = 0 skip the start and grade a fresh problem set, whose numbers are all 0.
    if (n != 0) {
        test::ScriptedRandom random;
        const bool small = n < 10;
        // n alone picks the level, so a row's m has to fit the same level: 1 to 9 when n is below
        // 10, otherwise 10 to 25.
        random.queueWhole(static_cast<int>(n), small ? 9 : 89, small ? 1 : 10);
        random.queueWhole(static_cast<int>(m), small ? 9 : 16, small ? 1 : 10);
        QVERIFY(elevator::drawMultiplicationRound(problems, random, small ? Level::One : Level::Two));
    }
    // The level read at grading does not change what is graded.
    for (const Level level : {Level::One, Level::Two}) {
        // Both passes grade the same problem set, so this also shows that a second grading gives
        // the same marks as the first.
        const auto marks = elevator::gradeMultiplicationAnswers(
            problems, boxes<elevator::multiplicationAnswerCount>(answers), level);
        QVERIFY(marks);
        QCOMPARE(marks->points, points);
        QCOMPARE(correctionTexts(*marks), corrections);
    }
}

void ElevatorRulesTest::ladderEntryForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // The top quotient of the largest sheet is 4536000; its dividend 9072000.
    QTest::newRow("plain") << QStringLiteral("4536000") << true;
    QTest::newRow("with point and zeros") << QStringLiteral("4536000.00") << true;
    QTest::newRow("blanks between digit groups") << QStringLiteral("4 536 000") << true;
    QTest::newRow("exponent") << QStringLiteral("4.536e6") << true;
    QTest::newRow("commas between digit groups") << QStringLiteral("4,536,000") << false;
    QTest::newRow("half above") << QStringLiteral("4536000.5") << false;
    // Floats of this size are half a unit apart, so 4536000.25 would round to 4536000 as a float.
    // It is wrong only when compared as a double.
    QTest::newRow("a quarter above") << QStringLiteral("4536000.25") << false;
}

void ElevatorRulesTest::ladderEntryForms()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);

    test::ScriptedRandom random;
    // 98 and 25 are the highest numbers of level 2, giving the dividend 362880 * 25 = 9072000 and
    // the first quotient 4536000.
    random.queueWhole(98, 89, 10);
    random.queueWhole(25, 16, 10);
    elevator::MultiplicationProblemSet problems;
    QVERIFY(elevator::drawMultiplicationRound(problems, random, Level::Two));
    QCOMPARE(problems.chainNumbers[elevator::dividendSlot], 9072000.0f);
    std::array<QString, 13> answers;
    answers[6] = typed;
    const auto marks = elevator::gradeMultiplicationAnswers(problems, answers, Level::Two);
    QVERIFY(marks);
    QCOMPARE(marks->right[6], right);
    // The other boxes are empty and none of them expects 0, so the 7 points can come only from
    // this quotient.
    QCOMPARE(marks->points, right ? 7 : 0);
    QCOMPARE(marks->corrections[6], QStringLiteral("4536000"));
}

// Runs without a GUI application, which is enough because the rules are called directly and no
// widget is made.
QTEST_GUILESS_MAIN(ElevatorRulesTest)
#include "elevator_rules_test.moc"
