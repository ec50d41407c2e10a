/*
 * Drives the addition and ladder windows through simulated clicks and typing, and checks what
 * their labels, boxes and stopwatch then show. A test builds a fresh sheet, queues the numbers to
 * be drawn, starts, types and grades, and compares the red corrections with answers worked out
 * here by additionAnswers() or ladderAnswers(). Numbers must be queued before the start that draws
 * them, and the operation chosen before the start or grading it is to affect. The drawn numbers
 * and the tops of the last subtraction start outlive the window, so closing and reopening it loses
 * what was shown but not what is graded.
 */
#include "drills/elevator/form12.h"
#include "drills/elevator/form8.h"
#include "tests/support/drill_sheet.h"

#include <QTest>

using namespace kivora;
using kivora::test::click;
using kivora::test::named;
using kivora::test::pixelRect;
using kivora::test::type;

namespace {

// The score label is compared as a whole, so the two blanks before the word and the one behind it
// are part of what the window must show.
const QString suffix = QStringLiteral("  てん ");
// Both signs are full-width characters and do not compare equal to the ASCII + and -.
const QString plus = QStringLiteral("＋");
const QString minus = QStringLiteral("－");

// Gives plain digits without grouping, with a leading - below 0, which is the form the correction
// labels are compared in.
QStringList texts(const QList<qint64> &values)
{
    QStringList out;
    for (qint64 v : values)
        out << QString::number(v);
    return out;
}

// One elevator window on the screen: its columns of numbers are worked step
// by step, each step with a box and a red correction.
template <typename Form> class Sheet : public test::DrillSheet<Form> {
public:
    using test::DrillSheetBase::label;

    // The base class depends on Form, so the call needs both this-> and the word template; without
    // them the compiler would not take get as a member template.
    MultiLineTextBox *box(int index) const
    {
        return this->template get<MultiLineTextBox>(named("Text1", index));
    }
    QString score() const { return label("Label17")->text(); }

    void choose(const char *option) { click(this->template get<OptionButton>(QLatin1String(option))); }

    // Puts answers[i] into box i. Boxes past the end of the list are not touched, so a short list
    // leaves the rest of the sheet as it was.
    void typeAll(const QStringList &answers, bool fullWidth = false)
    {
        for (int i = 0; i < answers.size(); ++i) {
            // This is a copy: the caller's list keeps its ASCII digits and can still be compared
            // with the corrections afterwards.
            QString text = answers[i];
            if (fullWidth) {
                // Full-width forms lie 0xFEE0 above their ASCII characters: 4 is U+0034 and
                // becomes U+FF14. The shift holds for U+0021 to U+007E, so it would not suit a
                // text with blanks.
                for (QChar &c : text)
                    c = QChar(c.unicode() + 0xFEE0);
            }
            type(box(i), text);
        }
    }
    // Both ends are included, so 0 to 11 gives 12 texts, whereas boxTexts() takes a count and
    // always begins at box 0.
    QStringList labelTexts(const char *name, int first, int last) const
    {
        QStringList out;
        for (int i = first; i <= last; ++i)
            out << label(name, i)->text();
        return out;
    }
    QStringList boxTexts(int count) const
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << box(i)->text();
        return out;
    }
};

using AdditionSheet = Sheet<Form8>;
using LadderSheet = Sheet<Form12>;

// The draw rule of n on the addition sheet, by level.
struct Range {
    // The last value is first + count - 1: 899 values from 101 end at 999, and 899999 values from
    // 10001 end at 909999.
    int count;
    int first;
};
Range additionRange(int level)
{
    // Every level other than 1 and 2 gets the range of level 3.
    return level == 1 ? Range{99, 1} : level == 2 ? Range{899, 101} : Range{899999, 10001};
}

// The running results of both columns of the addition sheet, left then right.
QStringList additionAnswers(qint64 n, qint64 nRight, bool subtract, qint64 top = -1, qint64 topRight = -1)
{
    // Twelve values: 0 to 5 belong to the left column and 6 to 11 to the right, the same numbering
    // as the boxes and the corrections.
    QList<qint64> out;
    // A negative top means that none was given, and the count then starts from six times the
    // number. A top of 0 is taken as it stands.
    const qint64 starts[] = {subtract ? (top < 0 ? 6 * n : top) : n,
                             subtract ? (topRight < 0 ? 6 * nRight : topRight) : nRight};
    const qint64 steps[] = {n, nRight};
    for (int c = 0; c < 2; ++c) {
        qint64 value = starts[c];
        for (int k = 0; k < 6; ++k) {
            // The step comes before the value is kept, so the start itself is not an answer. With
            // n = 12, adding gives 24, 36 and so on to 84, and subtracting from 72 gives 60, 48
            // and so on to 0.
            value += subtract ? -steps[c] : steps[c];
            out << value;
        }
    }
    return texts(out);
}

// The chain's running products and the ladder's quotients.
QStringList ladderAnswers(qint64 n, qint64 m)
{
    // The chain multiplies n by 2, 3, 4, 5, 6 and 7 in turn. The ladder starts from 362880 * m and
    // divides by 2 to 8, giving seven quotients; the division by 9 would leave m, which the sheet
    // prints itself. For m = 1 the last steps are 504, 72 and 9.
    return texts({2 * n, 6 * n, 24 * n, 120 * n, 720 * n, 5040 * n, 181440 * m, 60480 * m, 15120 * m,
                  3024 * m, 504 * m, 72 * m, 9 * m});
}

} // namespace

// Both elevator windows as a pupil uses them: choose, start, read the
// numbers, type into the boxes, grade, read the score and the red values.
class ElevatorWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the first test function, so the platform is ready before
    // a sheet is built.
    void initTestCase() { test::initialiseTestPlatform(); }

    void additionOpensAsDesigned();
    // A slot whose name ends in _data supplies the rows for the slot of the same name without that
    // ending, which then runs once for each row.
    void additionLayout_data();
    void additionLayout();
    void additionRound_data();
    void additionRound();
    void additionUntouchedSheet_data();
    void additionUntouchedSheet();
    void additionGradesByTheOperationAtGrading();
    void additionCountsDownFromTheLastSubtractionTops();
    void additionIgnoresALevelSwitch();
    void additionGradingTwiceAndStartingAgain();
    void additionReopenedGradesTheStoredNumbers();
    void additionBeforeAnyStart_data();
    void additionBeforeAnyStart();

    void ladderOpensAsDesigned();
    void ladderLayout_data();
    void ladderLayout();
    void ladderRound_data();
    void ladderRound();
    void ladderUntouchedSheet();
    void ladderIgnoresALevelSwitch();
    void ladderGradingTwiceAndStartingAgain();
    void ladderReopenedGradesTheStoredNumbers();
    void ladderBeforeAnyStart();
};

void ElevatorWindowTest::additionOpensAsDesigned()
{
    AdditionSheet s;
    QCOMPARE(s.labelTexts("Label2", 0, 11), QStringList(12, plus));
    // A list made from a count alone holds that many empty strings, so this asks for 14 blank
    // labels. The same form is used below wherever labels or boxes must be empty.
    QCOMPARE(s.labelTexts("Label1", 0, 13), QStringList(14));
    QCOMPARE(s.labelTexts("Label9", 0, 11), QStringList(12));
    QCOMPARE(s.boxTexts(12), QStringList(12));
    QCOMPARE(s.score(), QString());
    QCOMPARE(s.label("Label9", 7)->textColor(), correctionRed);
    QCOMPARE(s.get<OptionButton>("Option1")->text(), QStringLiteral("たし算"));
    QCOMPARE(s.get<OptionButton>("Option2")->text(), QStringLiteral("ひき算"));
    // Tests that choose nothing before the start rely on this opening state: addition, with both
    // numbers drawn from 1 to 99.
    QVERIFY(s.get<OptionButton>("Option1")->isChecked());
    QVERIFY(s.get<OptionButton>("Option5")->isChecked());
    QCOMPARE(s.get<Label>("Label8")->text(), QStringLiteral("なまえ"));
}

// The six steps of a column lie 720 apart: operands run from 2280 to 2280 + 5 * 720 = 5880, boxes
// from 2640 to 6240 and corrections from 2760 to 6360. Checking the first and last step of a
// column therefore catches a wrong spacing as well as a wrong origin.
void ElevatorWindowTest::additionLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("fontPixels");

    QTest::newRow("left start") << named("Label1", 0) << pixelRect(840, 1920, 1215, 375) << 16;
    QTest::newRow("left last operand") << named("Label1", 6) << pixelRect(840, 5880, 1215, 375) << 16;
    QTest::newRow("right start") << named("Label1", 7) << pixelRect(4080, 1920, 1215, 375) << 16;
    QTest::newRow("right first operand") << named("Label1", 8) << pixelRect(4080, 2280, 1215, 375) << 16;
    QTest::newRow("left top sign") << named("Label2", 0) << pixelRect(480, 2280, 255, 255) << 16;
    QTest::newRow("left foot sign") << named("Label2", 5) << pixelRect(480, 5880, 255, 255) << 16;
    // The signs of the right column are numbered from the foot upwards, 6 at the foot and 11 at
    // the top, while those of the left column run downwards.
    QTest::newRow("right top sign") << named("Label2", 11) << pixelRect(3720, 2280, 255, 255) << 16;
    QTest::newRow("right foot sign") << named("Label2", 6) << pixelRect(3720, 5880, 255, 255) << 16;
    // The box ends at 720 + 1335 = 2055, the same edge as the number labels at 840 + 1215. The
    // right column meets at 5295 in the same way.
    QTest::newRow("left top box") << named("Text1", 0) << pixelRect(720, 2640, 1335, 345) << 16;
    QTest::newRow("right foot box") << named("Text1", 11) << pixelRect(3960, 6240, 1335, 345) << 16;
    QTest::newRow("left top correction") << named("Label9", 0) << pixelRect(2160, 2760, 975, 255) << 12;
    QTest::newRow("right foot correction") << named("Label9", 11) << pixelRect(5400, 6360, 975, 255) << 12;
}

void ElevatorWindowTest::additionLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, fontPixels);

    AdditionSheet s;
    QWidget *w = s.get<QWidget>(name);
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->font().pixelSize(), fontPixels);
    QVERIFY(w->font().bold());
    // The numbers of a column stand right-aligned under each other.
    for (int k = 0; k < 14; ++k)
        QCOMPARE(s.label("Label1", k)->geometry().right(), s.box(k < 7 ? 0 : 6)->geometry().right());
}

// The level rows take the two ends of a range at once, one in each column, and the subtraction
// rows swap the columns. Each column thus meets both ends of every level.
void ElevatorWindowTest::additionRound_data()
{
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("nRight");
    QTest::addColumn<bool>("fullWidth");

    QTest::newRow("add, level 1") << false << 1 << 1 << 99 << false;
    QTest::newRow("add, level 2") << false << 2 << 999 << 101 << false;
    QTest::newRow("add, level 3") << false << 3 << 909999 << 10001 << false;
    QTest::newRow("add, typed full width") << false << 1 << 48 << 7 << true;
    QTest::newRow("subtract, level 1") << true << 1 << 99 << 1 << false;
    QTest::newRow("subtract, level 2") << true << 2 << 101 << 999 << false;
    QTest::newRow("subtract, level 3") << true << 3 << 10001 << 909999 << false;
}

void ElevatorWindowTest::additionRound()
{
    QFETCH(bool, subtract);
    QFETCH(int, level);
    QFETCH(int, n);
    QFETCH(int, nRight);
    QFETCH(bool, fullWidth);

    AdditionSheet s;
    // Operation and level are chosen first because the start draws and lays out the numbers by
    // them.
    s.choose(subtract ? "Option2" : "Option1");
    s.chooseLevel(level);
    const Range range = additionRange(level);
    // The left number is drawn before the right one, so the queue has to be filled in that order.
    s.random.queueWhole(n, range.count, range.first);
    s.random.queueWhole(nRight, range.count, range.first);
    s.start();
    // One draw serves a whole column, since all six steps use the same number.
    QCOMPARE(s.random.draws, 2);
    QCOMPARE(s.random.extraDraws, 0);
    QVERIFY(s.window->stopwatchTimer().isActive());

    const QString left = QString::number(n), right = QString::number(nRight);
    // The top label shows n for addition, but 6 * n for subtraction so that six steps end at 0. At
    // level 3 this reaches 6 * 909999 = 5459994.
    QStringList shown{QString::number(subtract ? 6 * qint64(n) : n)};
    // Labels 0 and 7 are the starts of the two columns, each followed by the same operand six
    // times, which makes 14 texts.
    shown << QStringList(6, left) << QString::number(subtract ? 6 * qint64(nRight) : nRight)
          << QStringList(6, right);
    QCOMPARE(s.labelTexts("Label1", 0, 13), shown);
    QCOMPARE(s.labelTexts("Label2", 0, 11), QStringList(12, subtract ? minus : plus));

    const QStringList answers = additionAnswers(n, nRight, subtract);
    s.typeAll(answers, fullWidth);
    s.grade();
    // The start set the stopwatch going; grading must stop it.
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 11), answers);
    QCOMPARE(s.label("Label9", 11)->textColor(), correctionRed);
    // The list holds ASCII digits while the full-width row typed other characters, so the texts
    // are compared only where both are the same.
    if (!fullWidth)
        QCOMPARE(s.boxTexts(12), answers); // the pupil's own work stays
}

void ElevatorWindowTest::additionUntouchedSheet_data()
{
    QTest::addColumn<bool>("subtract");
    QTest::newRow("add") << false;
    // Each foot expects 0, which the empty box reads as, but only counts
    // together with the step above it.
    QTest::newRow("subtract") << true;
}

void ElevatorWindowTest::additionUntouchedSheet()
{
    QFETCH(bool, subtract);

    AdditionSheet s;
    s.choose(subtract ? "Option2" : "Option1");
    s.random.queueWhole(12, 99, 1);
    s.random.queueWhole(30, 99, 1);
    s.start();
    s.grade();
    // In the subtraction row the feet are 12 - 12 and 30 - 30, so two empty boxes do match, yet
    // they must not earn points.
    QCOMPARE(s.score(), QStringLiteral("0") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 11), additionAnswers(12, 30, subtract));
    QCOMPARE(s.boxTexts(12), QStringList(12));
}

void ElevatorWindowTest::additionGradesByTheOperationAtGrading()
{
    AdditionSheet s;
    s.choose("Option2");
    s.random.queueWhole(7, 99, 1);
    s.random.queueWhole(13, 99, 1);
    s.start();
    // The top of the left column is 6 * 7 = 42.
    QCOMPARE(s.label("Label1", 0)->text(), QStringLiteral("42"));

    // The pupil switches to addition before grading: the same numbers are
    // counted up from n, while the sheet still shows the subtraction.
    s.choose("Option1");
    // The answers now run from 14 to 49 and from 26 to 91, none of them taken from the tops 42 and
    // 78.
    const QStringList counted = additionAnswers(7, 13, false);
    s.typeAll(counted);
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 11), counted);
    QCOMPARE(s.label("Label1", 0)->text(), QStringLiteral("42"));
    QCOMPARE(s.label("Label2", 3)->text(), minus);
}

void ElevatorWindowTest::additionCountsDownFromTheLastSubtractionTops()
{
    AdditionSheet s;
    // Without any subtraction start in the run the tops are 0.
    s.random.queueWhole(5, 99, 1);
    s.random.queueWhole(2, 99, 1);
    s.start();
    s.choose("Option2");
    s.grade();
    // Counting from a top of 0 gives 0 - 5 = -5 at once, so corrections below 0 must be shown with
    // their sign.
    QCOMPARE(s.labelTexts("Label9", 0, 11),
             (QStringList{"-5", "-10", "-15", "-20", "-25", "-30", "-2", "-4", "-6", "-8", "-10", "-12"}));
    // Empty boxes read as 0, and here no step has the result 0.
    QCOMPARE(s.score(), QStringLiteral("0") + suffix);

    // A subtraction start, then an addition start: the tops of the first stay.
    s.random.queueWhole(4, 99, 1);
    s.random.queueWhole(10, 99, 1);
    // Option2 is still chosen from the grading above, so this start is a subtraction and sets the
    // tops to 6 * 4 = 24 and 6 * 10 = 60.
    s.start();
    s.choose("Option1");
    s.random.queueWhole(9, 99, 1);
    s.random.queueWhole(3, 99, 1);
    // This start replaces the numbers by 9 and 3 but leaves both tops alone, because it is an
    // addition.
    s.start();
    s.choose("Option2");
    // The left column runs 24 - 9 = 15, 6, -3 and on to -30, and the right one from 57 to 42. The
    // typed answers therefore include negative numbers, which must be read correctly for a full
    // score.
    const QStringList fromTops = additionAnswers(9, 3, true, 24, 60);
    QCOMPARE(fromTops.first(), QStringLiteral("15"));
    s.typeAll(fromTops);
    s.grade();
    QCOMPARE(s.labelTexts("Label9", 0, 11), fromTops);
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);
}

void ElevatorWindowTest::additionIgnoresALevelSwitch()
{
    AdditionSheet s;
    s.chooseLevel(3);
    s.random.queueWhole(654321, 899999, 10001);
    s.random.queueWhole(10001, 899999, 10001);
    s.start();
    // Grading works from the numbers already drawn. The last left answer, 7 * 654321 = 4580247, is
    // far beyond anything level 1 could ask for.
    s.chooseLevel(1);
    s.typeAll(additionAnswers(654321, 10001, false));
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);
    QCOMPARE(s.label("Label9", 5)->text(), QStringLiteral("4580247"));
}

void ElevatorWindowTest::additionGradingTwiceAndStartingAgain()
{
    AdditionSheet s;
    s.random.queueWhole(8, 99, 1);
    s.random.queueWhole(11, 99, 1);
    s.start();
    const QStringList answers = additionAnswers(8, 11, false);
    // Only the left column is filled in, which is half of the boxes and half of the points.
    s.typeAll(answers.mid(0, 6));
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("50") + suffix);
    // A second grading, even with a tick in between, must repeat the same score and corrections
    // and must not draw new numbers.
    s.window->stopwatchTick();
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("50") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 11), answers);
    QCOMPARE(s.random.draws, 2);

    // A new start while the seconds run: new numbers, empty boxes and
    // corrections, the count from 0, and the last score still in view.
    s.start();
    // Nothing was queued for the start just above, and its numbers are not looked at. It only sets
    // the seconds running, so that two ticks have been counted when the next start comes.
    s.window->stopwatchTick();
    s.window->stopwatchTick();
    s.random.queueWhole(20, 99, 1);
    s.random.queueWhole(21, 99, 1);
    s.start();
    // The seconds stay blank until the first tick and then show 1. A count carried over from the
    // earlier ticks would show 3 below.
    QCOMPARE(s.get<Label>("Label4")->text(), QString());
    QVERIFY(s.window->stopwatchTimer().isActive());
    QCOMPARE(s.score(), QStringLiteral("50") + suffix);
    QCOMPARE(s.boxTexts(12), QStringList(12));
    QCOMPARE(s.labelTexts("Label9", 0, 11), QStringList(12));
    QCOMPARE(s.label("Label1", 7)->text(), QStringLiteral("21"));
    s.window->stopwatchTick();
    QCOMPARE(s.get<Label>("Label4")->text(), QStringLiteral("1"));
}

void ElevatorWindowTest::additionReopenedGradesTheStoredNumbers()
{
    AdditionSheet s;
    s.choose("Option2");
    s.random.queueWhole(5, 99, 1);
    s.random.queueWhole(2, 99, 1);
    s.start();
    s.typeAll(additionAnswers(5, 2, true));
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);

    s.quitAndReopen();
    // The new window comes up as designed, with blank numbers, plus signs and addition chosen,
    // although the last round was a subtraction.
    QCOMPARE(s.labelTexts("Label1", 0, 13), QStringList(14));
    QCOMPARE(s.labelTexts("Label2", 0, 11), QStringList(12, plus));
    QCOMPARE(s.score(), QString());
    QVERIFY(s.get<OptionButton>("Option1")->isChecked());

    // Graded at once, as addition of the stored numbers: no running result is 0.
    s.grade();
    // The running sums are 10 to 35 and 4 to 14, so no empty box can be right.
    QCOMPARE(s.score(), QStringLiteral("0") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 11), additionAnswers(5, 2, false));
    QCOMPARE(s.labelTexts("Label1", 0, 13), QStringList(14));
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.get<Label>("Label4")->text(), QString());

    // Graded as subtraction, the stored tops still count down to 0.
    s.choose("Option2");
    s.grade();
    // The tops 6 * 5 = 30 and 6 * 2 = 12 were kept along with the numbers, so the columns end at 0
    // again.
    QCOMPARE(s.labelTexts("Label9", 0, 11), additionAnswers(5, 2, true));
}

void ElevatorWindowTest::additionBeforeAnyStart_data()
{
    QTest::addColumn<bool>("subtract");
    QTest::newRow("add") << false;
    QTest::newRow("subtract") << true;
}

void ElevatorWindowTest::additionBeforeAnyStart()
{
    QFETCH(bool, subtract);

    // A new sheet must begin without stored numbers, whatever earlier tests in the same run have
    // drawn; otherwise the zeros below would not hold.
    AdditionSheet s;
    if (subtract)
        s.choose("Option2");
    s.grade();
    // Both numbers and both tops are 0, so every step is 0 and every empty box reads as the right
    // answer. The foot counts here because the step above it is right too.
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 11), QStringList(12, QStringLiteral("0")));
    QCOMPARE(s.random.draws, 0);
}

void ElevatorWindowTest::ladderOpensAsDesigned()
{
    LadderSheet s;
    QCOMPARE(s.labelTexts("Label2", 0, 5), QStringList(6, QStringLiteral("×")));
    QCOMPARE(s.labelTexts("Label2", 6, 13), QStringList(8, QStringLiteral("）")));
    // Label 0 is the start of the chain, 1 to 6 its multipliers, 7 the dividend, 8 to 15 the
    // divisors and 16 the final quotient. All are blank until a start.
    QCOMPARE(s.labelTexts("Label1", 0, 16), QStringList(17));
    QCOMPARE(s.labelTexts("Label9", 0, 12), QStringList(13));
    QCOMPARE(s.boxTexts(13), QStringList(13));
    QCOMPARE(s.score(), QString());
    QVERIFY(s.get<OptionButton>("Option5")->isChecked());
    QVERIFY(s.get<OptionButton>("Option6")->isVisible());
    // In Qt, isHidden() is about the widget itself, while isVisible() also needs its ancestors to
    // be shown. The button exists but has been hidden on its own account.
    QVERIFY(s.get<OptionButton>("Option7")->isHidden());
    QVERIFY(s.get<GroupFrame>("Frame1")->isHidden());
    // This window writes the label in kanji, while the addition window uses kana.
    QCOMPARE(s.get<Label>("Label8")->text(), QStringLiteral("名前"));
}

// The ladder rows are counted from 0 and lie 480 apart, beginning at 2280, so row 5 is at 2280 + 5
// * 480 = 4680. Box 6 stands in row 1 and box 12 in row 7. The corrections called lower stand 120
// below their row: 4200 + 120 = 4320 and 5640 + 120 = 5760.
void ElevatorWindowTest::ladderLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("fontPixels");

    QTest::newRow("chain start") << named("Label1", 0) << pixelRect(840, 1920, 1215, 375) << 19;
    QTest::newRow("chain foot sign") << named("Label2", 5) << pixelRect(480, 5880, 255, 255) << 19;
    QTest::newRow("chain foot box") << named("Text1", 5) << pixelRect(720, 6240, 1335, 345) << 19;
    QTest::newRow("chain foot correction") << named("Label9", 5) << pixelRect(2160, 6360, 975, 255) << 12;
    QTest::newRow("first divisor") << named("Label1", 8) << pixelRect(3360, 2280, 375, 375) << 19;
    QTest::newRow("last divisor") << named("Label1", 15) << pixelRect(3360, 5640, 375, 375) << 19;
    // The dividend ends at 3960 + 1455 = 5415, and so do the quotient boxes below it.
    QTest::newRow("dividend") << named("Label1", 7) << pixelRect(3960, 2280, 1455, 375) << 19;
    QTest::newRow("final quotient") << named("Label1", 16) << pixelRect(4800, 6120, 375, 375) << 19;
    // Bracket numbers do not follow the rows: 11 is at the top, 6 in row 5, and 12 and 13 come
    // below it.
    QTest::newRow("top bracket") << named("Label2", 11) << pixelRect(3720, 2280, 255, 375) << 24;
    QTest::newRow("row 5 bracket") << named("Label2", 6) << pixelRect(3720, 4680, 255, 375) << 24;
    // It reaches down to 5160 + 495 = 5655, just past the top of the next bracket at 5640.
    QTest::newRow("row 6 bracket, taller") << named("Label2", 12) << pixelRect(3720, 5160, 255, 495) << 24;
    QTest::newRow("row 7 bracket") << named("Label2", 13) << pixelRect(3720, 5640, 255, 375) << 24;
    QTest::newRow("first quotient box") << named("Text1", 6) << pixelRect(3960, 2760, 1455, 345) << 19;
    QTest::newRow("last quotient box") << named("Text1", 12) << pixelRect(3960, 5640, 1455, 345) << 19;
    QTest::newRow("first ladder correction") << named("Label9", 6) << pixelRect(5640, 2760, 975, 255) << 12;
    QTest::newRow("row 4 correction, lower") << named("Label9", 9) << pixelRect(5640, 4320, 975, 255) << 12;
    QTest::newRow("row 5 correction") << named("Label9", 10) << pixelRect(5640, 4680, 975, 255) << 12;
    QTest::newRow("last correction, lower") << named("Label9", 12) << pixelRect(5640, 5760, 975, 255) << 12;
}

void ElevatorWindowTest::ladderLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, fontPixels);

    LadderSheet s;
    QWidget *w = s.get<QWidget>(name);
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->font().pixelSize(), fontPixels);
    QVERIFY(w->font().bold());
    // The dividend and the quotient boxes share their right edge.
    for (int i = 6; i < 13; ++i)
        QCOMPARE(s.box(i)->geometry().right(), s.label("Label1", 7)->geometry().right());
}

// The dividend is 362880 * m, written out by hand so that it checks the window independently of
// ladderAnswers(): 9 gives 3265920 and 25 gives 9072000.
void ElevatorWindowTest::ladderRound_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<QString>("dividend");

    QTest::newRow("level 1, smallest n, largest m") << 1 << 1 << 9 << QStringLiteral("3265920");
    QTest::newRow("level 1, largest n, smallest m") << 1 << 9 << 1 << QStringLiteral("362880");
    QTest::newRow("level 2, smallest n, largest m") << 2 << 10 << 25 << QStringLiteral("9072000");
    QTest::newRow("level 2, largest n, smallest m") << 2 << 98 << 10 << QStringLiteral("3628800");
}

void ElevatorWindowTest::ladderRound()
{
    QFETCH(int, level);
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(QString, dividend);

    LadderSheet s;
    s.chooseLevel(level);
    // The chain's number is drawn first, then the ladder's. Level 1 draws both from 1 to 9; level
    // 2 draws n from 10 to 98 and m from 10 to 25.
    s.random.queueWhole(n, level == 1 ? 9 : 89, level == 1 ? 1 : 10);
    s.random.queueWhole(m, level == 1 ? 9 : 16, level == 1 ? 1 : 10);
    s.start();
    QCOMPARE(s.random.draws, 2);
    QCOMPARE(s.random.extraDraws, 0);
    QVERIFY(s.window->stopwatchTimer().isActive());

    QStringList shown{QString::number(n), "2", "3", "4", "5", "6", "7", dividend};
    // The divisors go one further than the boxes: the quotient after dividing by 9 is m, which is
    // printed and not asked for.
    shown << QStringList{"2", "3", "4", "5", "6", "7", "8", "9"} << QString::number(m);
    QCOMPARE(s.labelTexts("Label1", 0, 16), shown);
    QCOMPARE(s.labelTexts("Label2", 0, 5), QStringList(6, QStringLiteral("×")));

    const QStringList answers = ladderAnswers(n, m);
    s.typeAll(answers);
    s.grade();
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 12), answers);
    QCOMPARE(s.label("Label9", 12)->textColor(), correctionRed);
    QCOMPARE(s.boxTexts(13), answers);
}

void ElevatorWindowTest::ladderUntouchedSheet()
{
    LadderSheet s;
    s.random.queueWhole(4, 9, 1);
    s.random.queueWhole(6, 9, 1);
    s.start();
    s.grade();
    // Both numbers are at least 1 after a start, so no expected result is 0 and an empty box
    // cannot be right.
    QCOMPARE(s.score(), QStringLiteral("0") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 12), ladderAnswers(4, 6));
}

void ElevatorWindowTest::ladderIgnoresALevelSwitch()
{
    LadderSheet s;
    s.chooseLevel(2);
    s.random.queueWhole(57, 89, 10);
    s.random.queueWhole(19, 16, 10);
    s.start();
    s.chooseLevel(1);
    QStringList answers = ladderAnswers(57, 19);
    answers[8] = QStringLiteral("287,280"); // read as 287: a quotient lost, the others kept
    s.typeAll(answers);
    s.grade();
    // The seven quotients together are worth 50 points, as ladderGradingTwiceAndStartingAgain()
    // shows. One lost quotient leaves 100 - 50 / 7, about 92.86, which is shown as 93.
    QCOMPARE(s.score(), QStringLiteral("93") + suffix);
    // The correction is 15120 * 19 in plain digits, without the comma the pupil typed.
    QCOMPARE(s.label("Label9", 8)->text(), QStringLiteral("287280"));
}

void ElevatorWindowTest::ladderGradingTwiceAndStartingAgain()
{
    LadderSheet s;
    s.random.queueWhole(2, 9, 1);
    s.random.queueWhole(3, 9, 1);
    s.start();
    const QStringList answers = ladderAnswers(2, 3);
    s.typeAll(QStringList(6) + answers.mid(6)); // the ladder only
    s.grade();
    // Seven right boxes of thirteen give exactly half, so the points are shared between chain and
    // ladder and not spread evenly over the boxes.
    QCOMPARE(s.score(), QStringLiteral("50") + suffix);
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("50") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 12), answers);

    s.random.queueWhole(5, 9, 1);
    s.random.queueWhole(7, 9, 1);
    s.start();
    // A start clears boxes and corrections but leaves the old score standing until the next
    // grading.
    QCOMPARE(s.score(), QStringLiteral("50") + suffix);
    QCOMPARE(s.boxTexts(13), QStringList(13));
    QCOMPARE(s.labelTexts("Label9", 0, 12), QStringList(13));
    QCOMPARE(s.label("Label1", 16)->text(), QStringLiteral("7"));
    // Grading the emptied sheet shows that neither the old entries nor the old score count towards
    // the new round.
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("0") + suffix);
}

void ElevatorWindowTest::ladderReopenedGradesTheStoredNumbers()
{
    LadderSheet s;
    s.chooseLevel(2);
    s.random.queueWhole(33, 89, 10);
    s.random.queueWhole(12, 16, 10);
    s.start();
    s.typeAll(ladderAnswers(33, 12));
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);

    s.quitAndReopen();
    // The level falls back to the opening choice, whose numbers end at 9, yet 33 and 12 from level
    // 2 are still the ones graded.
    QVERIFY(s.get<OptionButton>("Option5")->isChecked());
    QCOMPARE(s.score(), QString());
    s.grade();
    QCOMPARE(s.score(), QStringLiteral("0") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 12), ladderAnswers(33, 12));
    // Grading fills in the corrections only; the problem itself stays blank because there was no
    // start in this window.
    QCOMPARE(s.labelTexts("Label1", 0, 16), QStringList(17));
    QVERIFY(!s.window->stopwatchTimer().isActive());
}

void ElevatorWindowTest::ladderBeforeAnyStart()
{
    LadderSheet s;
    s.grade();
    // With n and m both 0 all thirteen results are 0, which is what the empty boxes read as.
    QCOMPARE(s.score(), QStringLiteral("100") + suffix);
    QCOMPARE(s.labelTexts("Label9", 0, 12), QStringList(13, QStringLiteral("0")));
}

// The windows are widgets and need a full application object, which this macro creates. The moc
// file is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(ElevatorWindowTest)
#include "elevator_window_test.moc"
