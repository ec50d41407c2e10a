/*
 * Drives the horizontal decimals window as a pupil would, for sums and differences of twenty
 * problems. workedAnswers reads the operand labels and calculates in whole hundredths, and the
 * tests type those answers and compare them with the red corrections. The signs on the sheet
 * belong to the last start, while grading follows the operation selected at that moment, so
 * several tests switch the operation between the two. Draws are queued before the start, which
 * takes the twenty first operands and then the twenty second ones.
 */
#include "drills/horizontal/form7.h"
#include "sheet.h"
#include "tests/support/hundredths.h"

#include <QTest>

using namespace kivora;
using kivora::test::click;
using kivora::test::hundredthsOf;
using kivora::test::hundredthsText;
using kivora::test::pixelRect;
using kivora::test::scoreText;
using kivora::test::type;

namespace {

using Sheet = test::Sheet<Form7>;

const QString startText = QStringLiteral(" 位取りに　注意して計算してください。");
const QString plus = QStringLiteral("＋");
const QString minus = QStringLiteral("－");
const QString equals = QStringLiteral("＝");

// The sign and "＝" labels of problem i: by line in the left column, twenty
// further on in the right one.
int signIndex(int i)
{
    // Problem 12 has its sign in Label10(22). The "＝" of a problem is always ten further on, here
    // Label10(32).
    return i < 10 ? i : i + 10;
}

// The sign between the operands of every problem, in problem order.
QStringList shownSigns(const Sheet &s)
{
    QStringList signs;
    for (int i = 0; i < 20; ++i)
        signs.append(s.label("Label10", signIndex(i))->text());
    return signs;
}

// The operation is passed explicitly instead of being read from the signs, because a test may need
// the answers of the one that the sheet does not show.
enum class Worked { Sums, Differences };

// The answers the pupil works out from the operands on the sheet, exactly.
QStringList workedAnswers(const Sheet &s, Worked worked)
{
    QStringList answers;
    for (int i = 0; i < 20; ++i) {
        const qint64 a = hundredthsOf(s.label("Label1", i)->text());
        const qint64 b = hundredthsOf(s.label("Label2", i)->text());
        answers.append(hundredthsText(worked == Worked::Sums ? a + b : a - b));
    }
    return answers;
}

void chooseOperation(Sheet &s, Worked worked)
{
    // Option 1 is addition and option 2 subtraction. A real click is used, so the window reacts as
    // it does for the pupil.
    click(s.option(worked == Worked::Sums ? 1 : 2));
}

} // namespace

// Lets addColumn and QFETCH carry the enum in a data column. It has to stand outside the unnamed
// namespace, because it specialises a template of Qt's.
Q_DECLARE_METATYPE(Worked)

// The horizontal decimals sheet, used as a pupil uses it.
class Form7Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initialiseTestPlatform(); }

    void opensInItsDesignState();
    void controlsStandInTheirLines_data();
    void controlsStandInTheirLines();
    void fullScoreForEveryOperationAndLevel_data();
    void fullScoreForEveryOperationAndLevel();
    void switchingTheOperationBeforeGrading_data();
    void switchingTheOperationBeforeGrading();
    void levelChosenAfterTheStartChangesNothing();
    void wholeResultsShowWithoutAPoint();
    void operandsShowWithoutTrailingZeros();
    void writtenFormsOfTheAnswer_data();
    void writtenFormsOfTheAnswer();
    void fivePointsPerRightProblem_data();
    void fivePointsPerRightProblem();
    void untouchedSheetScoresNothing();
    void gradingAgainFollowsTheOperation();
    void newStartClearsTheSheet();
    void gradingBeforeAnyStart();
    void reopenedWindowGradesSumsOfTheLastStart();
    void numbersBeyondRangeCountNowhere();
};

void Form7Test::opensInItsDesignState()
{
    Sheet s;
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Kivora  4年生の  たし算、ひき算 （小数）"));
    QCOMPARE(s.label("Label3")->text(), test::loadPrompt);
    // Options 1 and 5 are checked together, so operation and level are separate groups. Tests that
    // choose neither run as additions at the opening level.
    QVERIFY(s.option(1)->isChecked());
    QVERIFY(s.option(5)->isChecked());
    QCOMPARE(s.score(), QString());
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(s.label("Label10", signIndex(i))->text(), plus);
        // Label10 holds both signs and "＝" labels, so the offset of ten is checked for each
        // problem, in both columns.
        QCOMPARE(s.label("Label10", signIndex(i) + 10)->text(), equals);
        QCOMPARE(s.label("Label1", i)->text(), QString());
        QCOMPARE(s.label("Label2", i)->text(), QString());
        QCOMPARE(s.box(i)->text(), QString());
        QCOMPARE(s.correction(i), QString());
        QCOMPARE(s.label("Label11", i)->textColor(), correctionRed);
        QCOMPARE(s.label("Label1", i)->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(s.label("Label2", i)->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
    }
    QVERIFY(!s.window->stopwatchTimer().isActive());
}

void Form7Test::controlsStandInTheirLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    for (int r : {0, 9}) {
        const int y = 2520 + 480 * r;
        const int right = 10 + r;
        auto row = [&](const char *what, int index, QRect place) {
            QTest::addRow("%s(%d)", what, index) << test::named(what, index) << place;
        };
        row("Label1", r, {120, y, 615, 375});
        row("Label10", r, {840, y, 255, 255});
        row("Label2", r, {1200, y, 615, 375});
        row("Label10", 10 + r, {1920, y, 255, 255});
        row("Text1", r, {2160, y, 855, 375});
        row("Label11", r, {3120, y, 495, 255});
        // The right column repeats the left one 3720 twips further on, for example 120 and 3840.
        // Label11 is the exception: it moves by 3840, from 3120 to 6960.
        row("Label1", right, {3840, y, 615, 375});
        row("Label10", 20 + r, {4560, y, 255, 255});
        row("Label2", right, {4920, y, 615, 375});
        row("Label10", 30 + r, {5640, y, 255, 255});
        row("Text1", right, {5880, y, 855, 375});
        row("Label11", right, {6960, y, 495, 255});
    }
}

void Form7Test::controlsStandInTheirLines()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);

    Sheet s;
    QCOMPARE(s.get<QWidget>(name)->geometry(),
             pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void Form7Test::fullScoreForEveryOperationAndLevel_data()
{
    QTest::addColumn<Worked>("worked");
    QTest::addColumn<int>("level");
    QTest::addColumn<unsigned>("seed");
    // Two operations, three levels and two seeds make twelve runs.
    for (Worked worked : {Worked::Sums, Worked::Differences}) {
        for (int level = 1; level <= 3; ++level) {
            for (unsigned seed : {1u, 2u}) {
                QTest::addRow("%s, level %d, draws %u", worked == Worked::Sums ? "add" : "subtract", level,
                              seed)
                    << worked << level << seed;
            }
        }
    }
}

void Form7Test::fullScoreForEveryOperationAndLevel()
{
    QFETCH(Worked, worked);
    QFETCH(int, level);
    QFETCH(unsigned, seed);

    Sheet s;
    // Twenty problems with two operands each take 40 draws.
    test::queueSpread(s.random, 40, seed);
    chooseOperation(s, worked);
    s.chooseLevel(level);
    s.start();

    // The exact count also shows that a subtraction is not drawn again when its first operand
    // comes out smaller.
    QCOMPARE(s.random.draws, 40);
    QCOMPARE(s.random.extraDraws, 0);
    QCOMPARE(s.label("Label3")->text(), startText);
    QVERIFY(s.window->stopwatchTimer().isActive());
    QCOMPARE(shownSigns(s), QStringList(20, worked == Worked::Sums ? plus : minus));
    const QStringList answers = workedAnswers(s, worked);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(s.label("Label10", signIndex(i) + 10)->text(), equals);
        // For subtraction this means that the first operand is larger in every problem, so the
        // pupil never meets 0 or a negative result.
        QVERIFY(hundredthsOf(answers[i]) > 0);
    }
    s.typeAnswers(answers);
    s.grade();

    QCOMPARE(s.score(), scoreText(100));
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.corrections(), answers);
}

void Form7Test::switchingTheOperationBeforeGrading_data()
{
    QTest::addColumn<Worked>("started");
    QTest::addColumn<Worked>("graded");
    QTest::newRow("add, then subtract") << Worked::Sums << Worked::Differences;
    QTest::newRow("subtract, then add") << Worked::Differences << Worked::Sums;
}

// The signs keep the operation of the start; the grading works out and shows
// the results of the operation selected when "さいてん" is pressed, so the
// answers of the start's operation are all wrong.
void Form7Test::switchingTheOperationBeforeGrading()
{
    QFETCH(Worked, started);
    QFETCH(Worked, graded);

    Sheet s;
    test::queueSpread(s.random, 40, 23);
    chooseOperation(s, started);
    s.chooseLevel(2);
    s.start();
    // The typed answers belong to the operation of the start. They are worked out before the
    // switch, although workedAnswers would give the same afterwards, since the operands stay.
    s.typeAnswers(workedAnswers(s, started));
    chooseOperation(s, graded);
    s.grade();

    QCOMPARE(s.score(), scoreText(0));
    // Sign and correction disagree on purpose here: a sheet started with addition still shows "＋"
    // while the corrections are differences.
    QCOMPARE(shownSigns(s), QStringList(20, started == Worked::Sums ? plus : minus));
    QCOMPARE(s.corrections(), workedAnswers(s, graded));
}

void Form7Test::levelChosenAfterTheStartChangesNothing()
{
    Sheet s;
    test::queueSpread(s.random, 40, 29);
    s.start();
    const QStringList answers = workedAnswers(s, Worked::Sums);
    s.typeAnswers(answers);
    s.chooseLevel(3);
    s.grade();

    QCOMPARE(s.score(), scoreText(100));
    // The operands give the same sums as before, and the draw count below confirms that choosing a
    // level draws nothing.
    QCOMPARE(workedAnswers(s, Worked::Sums), answers);
    QCOMPARE(s.random.draws, 40);
}

// 2.5 ＋ 0.5 shows 3 in red, and 3 or 3.00 counts.
void Form7Test::wholeResultsShowWithoutAPoint()
{
    Sheet s;
    // The first two draws are the first operands of problems 0 and 1. At this level a draw counts
    // tenths, so 25 shows as 2.5.
    s.random.queueWhole(25, 99, 1);
    s.random.queueWhole(25, 99, 1);
    // Fills the first operands of problems 2 to 19, so that the next two draws queued reach the
    // second operands of problems 0 and 1.
    for (int i = 2; i < 20; ++i)
        s.random.queue(0.0f);
    s.random.queueWhole(5, 99, 1);
    s.random.queueWhole(5, 99, 1);
    s.start();
    QCOMPARE(s.label("Label1", 1)->text(), QStringLiteral("2.5"));
    QCOMPARE(s.label("Label2", 1)->text(), QStringLiteral("0.5"));

    type(s.box(0), QStringLiteral("3"));
    type(s.box(1), QStringLiteral("3.00"));
    s.grade();

    // Two right problems at five points each; the eighteen blank boxes add nothing.
    QCOMPARE(s.score(), scoreText(10));
    QCOMPARE(s.correction(0), QStringLiteral("3"));
    QCOMPARE(s.correction(1), QStringLiteral("3"));
    QCOMPARE(s.correction(2), QStringLiteral("0.2")); // 0.1 ＋ 0.1 of the draws left at 0
}

void Form7Test::operandsShowWithoutTrailingZeros()
{
    Sheet s;
    // Level 3 draws hundredths: 500 shows as 5 and 410 as 4.1.
    s.random.queueWhole(500, 599, 401);
    s.random.queueWhole(410, 599, 401);
    s.chooseLevel(3);
    s.start();

    QCOMPARE(s.label("Label1", 0)->text(), QStringLiteral("5"));
    QCOMPARE(s.label("Label1", 1)->text(), QStringLiteral("4.1"));
    // The second operand of problem 0 is the twenty-first draw, which is not queued here. It is
    // expected at the lowest value, 401 hundredths.
    QCOMPARE(s.label("Label2", 0)->text(), QStringLiteral("4.01"));
}

void Form7Test::writtenFormsOfTheAnswer_data()
{
    QTest::addColumn<int>("first"); // tenths, as level 1 draws them
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // 30 and 5 tenths are 3.0 and 0.5, so the answer is 3.5. The spellings differ, but only the
    // number counts.
    QTest::newRow("3.5") << 30 << 5 << QStringLiteral("3.5") << true;
    QTest::newRow("3.50") << 30 << 5 << QStringLiteral("3.50") << true;
    QTest::newRow("03.5") << 30 << 5 << QStringLiteral("03.5") << true;
    QTest::newRow("from an input method") << 30 << 5 << QStringLiteral("３．５") << true;
    QTest::newRow("decimal comma") << 30 << 5 << QStringLiteral("3,5") << false;
    // The digits alone are not enough: 35 is ten times the answer.
    QTest::newRow("no point") << 30 << 5 << QStringLiteral("35") << false;
    // 2 and 3 tenths make 0.5, which may be written without the leading zero.
    QTest::newRow(".5") << 2 << 3 << QStringLiteral(".5") << true;
    QTest::newRow("letters") << 2 << 3 << QStringLiteral("abc") << false;
}

void Form7Test::writtenFormsOfTheAnswer()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    Sheet s;
    s.random.queueWhole(first, 99, 1);
    // Nineteen draws of 0 stand between the two operands of problem 0, because the first operands
    // of all twenty problems are drawn before any second one.
    for (int i = 1; i < 20; ++i)
        s.random.queue(0.0f);
    s.random.queueWhole(second, 99, 1);
    s.start();
    type(s.box(0), typed);
    s.grade();

    QCOMPARE(s.score(), scoreText(right ? 5 : 0));
    // Tenths times ten are hundredths: 10 × (30 + 5) = 350, written as "3.5". The correction has
    // this one form, however the pupil wrote the answer.
    QCOMPARE(s.correction(0), hundredthsText(10 * (first + second)));
}

void Form7Test::fivePointsPerRightProblem_data()
{
    QTest::addColumn<int>("rightProblems");
    QTest::addColumn<QString>("score");
    QTest::newRow("all") << 20 << scoreText(100);
    // Nineteen right answers cost only the last problem. Eleven, for 55 points, take in the whole
    // left column and the first problem of the right one.
    QTest::newRow("nineteen") << 19 << scoreText(95);
    QTest::newRow("eleven") << 11 << scoreText(55);
    QTest::newRow("none") << 0 << scoreText(0);
}

void Form7Test::fivePointsPerRightProblem()
{
    QFETCH(int, rightProblems);
    QFETCH(QString, score);

    Sheet s;
    test::queueSpread(s.random, 40, 31);
    chooseOperation(s, Worked::Differences);
    s.start();
    const QStringList answers = workedAnswers(s, Worked::Differences);
    // The first problems right, the others a tenth too much.
    for (int i = 0; i < 20; ++i)
        type(s.box(i), i < rightProblems ? answers[i] : hundredthsText(hundredthsOf(answers[i]) + 10));
    s.grade();

    QCOMPARE(s.score(), score);
    QCOMPARE(s.corrections(), answers);
}

void Form7Test::untouchedSheetScoresNothing()
{
    Sheet s;
    test::queueSpread(s.random, 40, 37);
    s.start();
    const QStringList answers = workedAnswers(s, Worked::Sums);
    s.grade();

    QCOMPARE(s.score(), scoreText(0));
    // Blank boxes earn nothing but still get their corrections.
    QCOMPARE(s.corrections(), answers);
}

void Form7Test::gradingAgainFollowsTheOperation()
{
    Sheet s;
    test::queueSpread(s.random, 40, 41);
    s.start();
    const QStringList sums = workedAnswers(s, Worked::Sums);
    s.typeAnswers(sums);
    s.window->stopwatchTick();
    s.grade();
    QCOMPARE(s.score(), scoreText(100));

    chooseOperation(s, Worked::Differences);
    s.grade();
    QCOMPARE(s.score(), scoreText(0));
    // The problem is the same, but its correction now shows the difference, so grading works the
    // results out anew each time.
    QCOMPARE(s.correction(7), workedAnswers(s, Worked::Differences)[7]);

    chooseOperation(s, Worked::Sums);
    // The boxes still hold the sums from the first round, so only the emptied one is lost: 95.
    s.retype(3, QString());
    s.grade();
    QCOMPARE(s.score(), scoreText(95));
    QCOMPARE(s.correction(7), sums[7]);
    QCOMPARE(s.random.draws, 40);
    QVERIFY(!s.window->stopwatchTimer().isActive());
    // One tick came before the first grading, and the two later gradings leave the count at 1.
    QCOMPARE(s.label("Label4")->text(), QStringLiteral("1"));
}

void Form7Test::newStartClearsTheSheet()
{
    Sheet s;
    test::queueSpread(s.random, 40, 43);
    chooseOperation(s, Worked::Differences);
    s.start();
    s.typeAnswers(QStringList(20, QStringLiteral("1")));
    s.grade();

    // Changing the operation as well shows that a start renews the signs: they were "－" and have
    // to be "＋" afterwards.
    chooseOperation(s, Worked::Sums);
    for (int i = 0; i < 40; ++i)
        s.random.queue(test::justBelowOne);
    s.start();

    QCOMPARE(s.score(), QString());
    QCOMPARE(shownSigns(s), QStringList(20, plus));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(s.label("Label1", i)->text(), QStringLiteral("9.9"));
    QCOMPARE(s.boxTexts(), QStringList(20, QString()));
    QCOMPARE(s.corrections(), QStringList(20, QString()));
}

// Before the first start of the run every operand and result is 0: a box
// scores when it is not empty and reads as 0.
void Form7Test::gradingBeforeAnyStart()
{
    Sheet s;
    type(s.box(0), QStringLiteral("0"));
    type(s.box(12), QStringLiteral("abc"));
    type(s.box(19), QStringLiteral("0.1"));
    s.grade();

    // "0" and "abc" both read as 0 and score, "0.1" does not, and the other seventeen boxes are
    // blank: 2 × 5 = 10.
    QCOMPARE(s.score(), scoreText(10));
    QCOMPARE(s.corrections(), QStringList(20, QStringLiteral("0")));
    QCOMPARE(s.label("Label4")->text(), QString());
}

// The window opens again with Add selected, so the stored subtractions are
// graded as sums.
void Form7Test::reopenedWindowGradesSumsOfTheLastStart()
{
    Sheet s;
    test::queueSpread(s.random, 40, 47);
    chooseOperation(s, Worked::Differences);
    s.chooseLevel(3);
    s.start();
    // Both lists are taken while the operands are on the sheet. The differences are typed in the
    // first window, the sums are what the reopened one has to show.
    const QStringList sums = workedAnswers(s, Worked::Sums);
    const QStringList differences = workedAnswers(s, Worked::Differences);
    s.typeAnswers(differences);
    s.grade();
    s.quitAndReopen();

    QVERIFY(s.option(1)->isChecked());
    QVERIFY(s.option(5)->isChecked());
    QCOMPARE(s.label("Label10", 0)->text(), plus);
    QCOMPARE(s.label("Label3")->text(), test::loadPrompt);
    s.grade();

    QCOMPARE(s.score(), scoreText(0));
    // The operands outlive the window, but the choice of operation does not.
    QCOMPARE(s.corrections(), sums);
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.label("Label4")->text(), QString());
}

void Form7Test::numbersBeyondRangeCountNowhere()
{
    Sheet s;
    test::queueSpread(s.random, 40, 53);
    s.start();
    const QStringList answers = workedAnswers(s, Worked::Sums);
    // The last entry, about 3.40282357e38, is only just above the largest float, about
    // 3.40282347e38; the others are far beyond it.
    const QStringList huge{QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("1e400"),
                           QStringLiteral("340282356779733661637539395458142568448")};
    // The first four boxes get the huge numbers and the rest keep their own right answers: 16 × 5
    // = 80.
    s.typeAnswers(huge + answers.mid(huge.size()));
    s.grade();
    QCOMPARE(s.score(), scoreText(80));

    for (int i = 0; i < huge.size(); ++i)
        s.retype(i, answers[i]);
    // The corrected boxes count in full, so the out-of-range numbers leave no trace in the next
    // grading.
    s.grade();
    QCOMPARE(s.score(), scoreText(100));
}

// Form7Test is declared in a source file, so its moc output has to be included after the class.
QTEST_MAIN(Form7Test)
#include "form7_test.moc"
