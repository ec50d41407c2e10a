/*
 * Drives the order-of-operations window through its widgets and checks what the pupil sees:
 * operands, score, corrections and stopwatch. The expected answers are worked out from the sheet
 * itself. shownExpression joins the labels of a row into text, ExpressionReader evaluates that
 * text, and workedValues collects the ten numbers that the tests type in and compare with the
 * corrections. Tests that need known draws queue them before the start, because the start takes
 * them; the operands can be read only after that.
 */
#include "drills/horizontal/form6.h"
#include "platform/units.h"
#include "sheet.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace kivora;
using kivora::test::pixelRect;
using kivora::test::scoreText;
using kivora::test::type;

namespace {

using Sheet = test::Sheet<Form6>;

// Label3 is compared with this exactly, so the leading space and the wide blanks are part of the
// expected text.
const QString startText = QStringLiteral(" 計算の　順に　注意して計算してください。");

// What the pupil reads on expression row `row`: every label on the row's
// line left of the answer box, from left to right.
QString shownExpression(QWidget *window, int row)
{
    // Rows lie 480 twips apart: row 4 is at 2160 + 1920 = 4080, which is also the top of its
    // brackets. If the layout moves, this formula and the tables in controlsStandInTheirRows_data
    // have to change together.
    const int top = twipsToPixels(2160 + 480 * row);
    // The answer boxes begin at 5040 twips, so this limit also keeps the red correction label at
    // 5760 out of the expression.
    const int answerX = twipsToPixels(5040);
    QList<Label *> parts;
    for (Label *l : window->findChildren<Label *>()) {
        // isVisibleTo tells whether the label would show if the window did, so the window need not
        // be on screen. The top is compared exactly: a label one pixel off its row drops out of
        // the text.
        if (l->isVisibleTo(window) && l->geometry().top() == top && l->geometry().left() < answerX)
            parts.append(l);
    }
    // findChildren returns the labels in the order of the child list, which need not be their
    // order on the line. Without the sort the operators could end up between the wrong operands.
    std::sort(parts.begin(), parts.end(),
              [](const Label *p, const Label *q) { return p->geometry().left() < q->geometry().left(); });
    QString text;
    // An operand label without text adds nothing, so a row can be read before a start too; row 1
    // then gives "＋×＝".
    for (const Label *l : parts)
        text += l->text();
    return text;
}

// Works out a shown expression such as "（25＋3）÷4＝" in the order of
// operations. Nothing when it is not an expression, or when a step leaves the
// whole numbers of at least 1.
class ExpressionReader {
public:
    // Traced with "（25＋3）÷4＝": factor reads the bracket as 28, product divides it by 4, and sum
    // returns 7. The position is then 8, the last of the nine characters, where "＝" must stand.
    static std::optional<long long> value(const QString &text)
    {
        ExpressionReader r(text);
        const long long v = r.sum();
        // The position shows that nothing before the last character was left unread, and the
        // ending shows that this character is "＝". For "3＋4" the position ends at 3 instead of 2,
        // so the text is refused.
        if (!r.m_ok || r.m_pos != text.size() - 1 || !text.endsWith(QStringLiteral("＝")))
            return std::nullopt;
        return v;
    }

private:
    explicit ExpressionReader(const QString &text) : m_text(text) {}

    // Moves forward only on a match, so a caller can try one sign after another from the same
    // place. At the end of the text mid gives an empty string, which matches no sign.
    bool take(const QString &sign)
    {
        if (m_text.mid(m_pos, sign.size()) != sign)
            return false;
        m_pos += sign.size();
        return true;
    }
    // A failure sticks, because m_ok is never set back to true. "2－5＋9＝" is therefore refused
    // although it ends at 6: the step 2－5 already gave -3.
    long long checked(long long v)
    {
        m_ok = m_ok && v >= 1;
        return v;
    }
    // Works from left to right, so "9－4＋3" is 5 + 3 = 8. Each term comes from product, which has
    // already done its multiplications: "19＋9×9" adds 81 to 19 and gives 100.
    long long sum()
    {
        long long v = product();
        for (;;) {
            if (take(QStringLiteral("＋")))
                v = checked(v + product());
            else if (take(QStringLiteral("－")))
                v = checked(v - product());
            else
                return v;
        }
    }
    // Signs of equal rank are also taken from left to right: "8÷4×2" is 2 × 2 = 4, not 8 ÷ 8.
    long long product()
    {
        long long v = factor();
        for (;;) {
            if (take(QStringLiteral("×"))) {
                v = checked(v * factor());
            } else if (take(QStringLiteral("÷"))) {
                const long long d = factor();
                // The zero test has to come first, because % by zero is undefined. A remainder is
                // refused as well; otherwise 7÷2 would pass as 3. The 0 returned is only a filler,
                // since m_ok is already false.
                if (d == 0 || v % d != 0) {
                    m_ok = false;
                    return 0;
                }
                v = checked(v / d);
            } else {
                return v;
            }
        }
    }
    // Reads a number or a bracket. A bracket goes back to sum, so its whole content is worked out
    // before the operator outside it applies.
    long long factor()
    {
        if (take(QStringLiteral("（"))) {
            const long long v = sum();
            m_ok = m_ok && take(QStringLiteral("）"));
            return v;
        }
        const qsizetype start = m_pos;
        // isDigit also accepts full-width digits, so the second condition keeps the reader to 0 to
        // 9. An operand shown in full-width digits makes the row unreadable.
        while (m_pos < m_text.size() && m_text[m_pos].isDigit() && m_text[m_pos].unicode() < 0x80)
            ++m_pos;
        // Without a digit the position has not moved. toLongLong gives 0 for an empty text and for
        // a number too large for it, and checked refuses that 0.
        m_ok = m_ok && m_pos > start;
        return checked(m_text.mid(start, m_pos - start).toLongLong());
    }

    QString m_text;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// Every row's expression, in row order.
QStringList shownExpressions(const Sheet &s)
{
    QStringList rows;
    for (int row = 0; row < 10; ++row)
        rows.append(shownExpression(s.window.get(), row));
    return rows;
}

// The right value of every row, as the pupil works it out from the sheet.
QList<long long> workedValues(const Sheet &s)
{
    QList<long long> values;
    const QStringList rows = shownExpressions(s);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const std::optional<long long> v = ExpressionReader::value(rows[row]);
        if (!v)
            qWarning("row %d cannot be worked out: %s", row, qPrintable(rows[row]));
        // A row that cannot be worked out still gets an entry, so index and row number stay equal.
        // -1 cannot be mistaken for a result, because the reader gives nothing below 1.
        values.append(v.value_or(-1));
    }
    return values;
}

// The values as the pupil writes them, and as the red corrections show them.
QStringList written(const QList<long long> &values)
{
    QStringList texts;
    for (long long v : values)
        texts.append(QString::number(v));
    return texts;
}

} // namespace

// The order-of-operations sheet, used as a pupil uses it.
class Form6Test : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this once, before the first test function, so the platform is set up before a
    // Sheet exists.
    void initTestCase() { test::initialiseTestPlatform(); }

    void opensInItsDesignState();
    void rowsReadAsTheirTemplates_data();
    void rowsReadAsTheirTemplates();
    void controlsStandInTheirRows_data();
    void controlsStandInTheirRows();
    void fullScoreAtEveryLevel_data();
    void fullScoreAtEveryLevel();
    void tenPointsPerRightRow_data();
    void tenPointsPerRightRow();
    void typedFormsOfTheSameNumberCount_data();
    void typedFormsOfTheSameNumberCount();
    void untouchedSheetScoresNothing();
    void levelChosenAfterTheStartChangesNothing();
    void gradingAgainGradesTheSameProblems();
    void newStartClearsTheSheet();
    void gradingBeforeAnyStart();
    void reopenedWindowGradesTheLastStart();
    void numbersBeyondRangeCountNowhere();
};

void Form6Test::opensInItsDesignState()
{
    Sheet s;
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Kivora  4年生の  計算の順序"));
    QCOMPARE(s.label("Label3")->text(), test::loadPrompt);
    QCOMPARE(s.label("Label3")->textColor(), correctionRed);
    // This is the level in force at opening, so the tests that never call chooseLevel run at it.
    QVERIFY(s.option(5)->isChecked());
    QVERIFY(!s.window->findChild<QWidget *>(QStringLiteral("Frame1")));
    QCOMPARE(s.score(), QString());
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(s.label("Label1", i)->text(), QString());
        QCOMPARE(s.label("Label2", i)->text(), QString());
        QCOMPARE(s.label("Label12", i)->text(), QString());
        QCOMPARE(s.box(i)->text(), QString());
        QCOMPARE(s.correction(i), QString());
        QCOMPARE(s.label("Label11", i)->textColor(), correctionRed);
    }
    QVERIFY(!s.window->stopwatchTimer().isActive());
}

void Form6Test::rowsReadAsTheirTemplates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("operators");
    QTest::newRow("0") << 0 << QStringLiteral("＋－＝");
    QTest::newRow("1") << 1 << QStringLiteral("＋×＝");
    QTest::newRow("2") << 2 << QStringLiteral("×÷＝");
    QTest::newRow("3") << 3 << QStringLiteral("－＋＝");
    // Rows 4, 6 and 7 have brackets. Those are the rows where controlsStandInTheirRows_data
    // expects the Label14 labels.
    QTest::newRow("4") << 4 << QStringLiteral("（＋）÷＝");
    QTest::newRow("5") << 5 << QStringLiteral("÷－＝");
    QTest::newRow("6") << 6 << QStringLiteral("×（－）＝");
    QTest::newRow("7") << 7 << QStringLiteral("÷（－）＝");
    QTest::newRow("8") << 8 << QStringLiteral("－÷＝");
    QTest::newRow("9") << 9 << QStringLiteral("÷＋＝");
}

// Before a start the rows show only their operators and brackets; a start
// fills in the operands and leaves the rest as designed.
void Form6Test::rowsReadAsTheirTemplates()
{
    QFETCH(int, row);
    QFETCH(QString, operators);

    Sheet s;
    QCOMPARE(shownExpression(s.window.get(), row), operators);
    s.start();
    // With the digits removed only the fixed labels remain: "11＋2－1＝" becomes "＋－＝". A start that
    // overwrote an operator or moved a bracket would show here.
    QString withoutDigits = shownExpression(s.window.get(), row);
    withoutDigits.remove(QRegularExpression(QStringLiteral("[0-9]")));
    QCOMPARE(withoutDigits, operators);
}

void Form6Test::controlsStandInTheirRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    // The first and the last row are enough to pin both the origin and the spacing: y is 2160 for
    // row 0 and 6480 for row 9.
    for (int i : {0, 9}) {
        const int y = 2160 + 480 * i;
        QTest::addRow("Label1(%d)", i) << test::named("Label1", i) << QRect(840, y, 615, 375);
        QTest::addRow("Label10(%d)", i) << test::named("Label10", i) << QRect(1680, y, 255, 255);
        QTest::addRow("Label2(%d)", i) << test::named("Label2", i) << QRect(2280, y, 615, 375);
        QTest::addRow("Label13(%d)", i) << test::named("Label13", i) << QRect(3120, y, 255, 255);
        QTest::addRow("Label12(%d)", i) << test::named("Label12", i) << QRect(3720, y, 615, 375);
        // Label10 covers two columns: 0 to 9 are the first operators and 10 to 19 the "＝" signs.
        // The second operator is Label13.
        QTest::addRow("Label10(%d)", 10 + i) << test::named("Label10", 10 + i) << QRect(4680, y, 255, 255);
        QTest::addRow("Text1(%d)", i) << test::named("Text1", i) << QRect(5040, y, 615, 375);
        QTest::addRow("Label11(%d)", i) << test::named("Label11", i) << QRect(5760, y, 495, 255);
    }
    // The tops 4080, 5040 and 5520 belong to rows 4, 6 and 7. A closing bracket has the index of
    // its opening one plus 3.
    QTest::newRow("Label14(0)") << QStringLiteral("Label14(0)") << QRect(600, 4080, 255, 375);
    QTest::newRow("Label14(3)") << QStringLiteral("Label14(3)") << QRect(2880, 4080, 255, 375);
    QTest::newRow("Label14(2)") << QStringLiteral("Label14(2)") << QRect(2040, 5040, 255, 375);
    QTest::newRow("Label14(5)") << QStringLiteral("Label14(5)") << QRect(4320, 5040, 255, 375);
    QTest::newRow("Label14(1)") << QStringLiteral("Label14(1)") << QRect(2040, 5520, 255, 375);
    QTest::newRow("Label14(4)") << QStringLiteral("Label14(4)") << QRect(4320, 5520, 255, 375);
}

void Form6Test::controlsStandInTheirRows()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);

    Sheet s;
    QCOMPARE(s.get<QWidget>(name)->geometry(),
             pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void Form6Test::fullScoreAtEveryLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<unsigned>("seed");
    for (int level = 1; level <= 3; ++level) {
        for (unsigned seed : {1u, 2u, 3u})
            QTest::addRow("level %d, draws %u", level, seed) << level << seed;
    }
}

void Form6Test::fullScoreAtEveryLevel()
{
    QFETCH(int, level);
    QFETCH(unsigned, seed);

    Sheet s;
    // Ten rows with three operands each take 30 draws.
    test::queueSpread(s.random, 30, seed);
    s.chooseLevel(level);
    s.start();

    // An exact count also rules out that the start draws again for a problem it does not like.
    QCOMPARE(s.random.draws, 30);
    QCOMPARE(s.random.extraDraws, 0);
    QCOMPARE(s.label("Label3")->text(), startText);
    QVERIFY(s.window->stopwatchTimer().isActive());
    const QList<long long> values = workedValues(s);
    for (long long v : values)
        QVERIFY(v >= 1);
    QCOMPARE(s.corrections(), QStringList(10, QString())); // not shown before grading
    s.typeAnswers(written(values));
    s.grade();

    QCOMPARE(s.score(), scoreText(100));
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.corrections(), written(values));
}

void Form6Test::tenPointsPerRightRow_data()
{
    QTest::addColumn<int>("rightRows");
    QTest::addColumn<QString>("score");
    QTest::newRow("all") << 10 << scoreText(100);
    QTest::newRow("nine") << 9 << scoreText(90);
    QTest::newRow("seven") << 7 << scoreText(70);
    QTest::newRow("one") << 1 << scoreText(10);
    QTest::newRow("none") << 0 << scoreText(0);
}

// With 7 right rows, boxes 7 to 9 hold the value plus one. The score is 70, yet the corrections
// show the right value in all ten rows.
void Form6Test::tenPointsPerRightRow()
{
    QFETCH(int, rightRows);
    QFETCH(QString, score);

    Sheet s;
    test::queueSpread(s.random, 30, 7);
    s.start();
    const QList<long long> values = workedValues(s);
    // The first rows right, the others one above their value.
    for (int i = 0; i < 10; ++i)
        type(s.box(i), QString::number(i < rightRows ? values[i] : values[i] + 1));
    s.grade();

    QCOMPARE(s.score(), score);
    QCOMPARE(s.corrections(), written(values));
}

void Form6Test::typedFormsOfTheSameNumberCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::newRow("plain") << QStringLiteral("12") << false;
    QTest::newRow("blanks around") << QStringLiteral("  12  ") << false;
    QTest::newRow("point zero") << QStringLiteral("12.0") << false;
    QTest::newRow("Enter after it") << QStringLiteral("12") << true;
    QTest::newRow("blank between the digits") << QStringLiteral("1 2") << false;
    QTest::newRow("from an input method") << QStringLiteral("１２") << false;
}

// Row 0 holds 11 ＋ 2 － 1, worth 12.
void Form6Test::typedFormsOfTheSameNumberCount()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);

    Sheet s;
    // The start draws the operands of row 0 first, from left to right, so these three calls become
    // 11, 2 and 1.
    s.random.queueWhole(11, 9, 11);
    s.random.queueWhole(2, 9, 1);
    s.random.queueWhole(1, 9, 1);
    s.start();
    QCOMPARE(shownExpression(s.window.get(), 0), QStringLiteral("11＋2－1＝"));

    type(s.box(0), typed);
    if (enter) {
        // Return adds a line break to the box, and the answer still has to be read as 12.
        QTest::keyClick(s.box(0), Qt::Key_Return);
        QCOMPARE(s.box(0)->text(), typed + QStringLiteral("\r\n"));
    }
    s.grade();
    // Only box 0 is filled, so the score is exactly 10 whatever the other nine rows were given.
    QCOMPARE(s.score(), scoreText(10));
    QCOMPARE(s.correction(0), QStringLiteral("12"));
}

void Form6Test::untouchedSheetScoresNothing()
{
    Sheet s;
    test::queueSpread(s.random, 30, 11);
    s.start();
    const QList<long long> values = workedValues(s);
    s.grade();

    QCOMPARE(s.score(), scoreText(0));
    QCOMPARE(s.corrections(), written(values));
    // The corrections appear beside the boxes; grading must not write into blank ones.
    QCOMPARE(s.boxTexts(), QStringList(10, QString()));
}

void Form6Test::levelChosenAfterTheStartChangesNothing()
{
    Sheet s;
    test::queueSpread(s.random, 30, 5);
    s.start();
    const QList<long long> values = workedValues(s);
    // Taken before the level changes, so that the later comparison has an independent copy.
    const QStringList shown = shownExpressions(s);
    s.typeAnswers(written(values));
    s.chooseLevel(3);
    s.grade();

    QCOMPARE(s.score(), scoreText(100));
    QCOMPARE(shownExpressions(s), shown);
    QCOMPARE(s.random.draws, 30);
}

void Form6Test::gradingAgainGradesTheSameProblems()
{
    Sheet s;
    test::queueSpread(s.random, 30, 9);
    s.start();
    const QList<long long> values = workedValues(s);
    s.typeAnswers(written(values));
    // Calling the tick directly advances the stopwatch without waiting for real seconds.
    s.window->stopwatchTick();
    s.window->stopwatchTick();
    s.grade();
    QCOMPARE(s.score(), scoreText(100));
    QCOMPARE(s.label("Label4")->text(), QStringLiteral("2"));

    // Results are at least 1, so "0" is wrong in any row. With the blank in row 8, two rows are
    // lost and the score falls from 100 to 80.
    s.retype(4, QStringLiteral("0"));
    s.retype(8, QString());
    s.grade();

    QCOMPARE(s.score(), scoreText(80));
    QCOMPARE(s.correction(4), QString::number(values[4]));
    QCOMPARE(s.correction(8), QString::number(values[8]));
    QCOMPARE(s.box(4)->text(), QStringLiteral("0")); // grading leaves the boxes alone
    QCOMPARE(workedValues(s), values);
    QCOMPARE(s.random.draws, 30);
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.label("Label4")->text(), QStringLiteral("2"));
}

void Form6Test::newStartClearsTheSheet()
{
    Sheet s;
    test::queueSpread(s.random, 30, 13);
    s.start();
    s.typeAnswers(QStringList(10, QStringLiteral("5")));
    s.grade();
    // Makes sure there is a score to clear; otherwise the empty score after the next start would
    // prove nothing.
    QVERIFY(!s.score().isEmpty());

    // Every draw at the last value of its range.
    for (int i = 0; i < 30; ++i)
        s.random.queue(test::justBelowOne);
    s.start();

    QCOMPARE(s.score(), QString());
    // At the opening level the highest operands of row 1 are 19, 9 and 9.
    QCOMPARE(shownExpression(s.window.get(), 1), QStringLiteral("19＋9×9＝"));
    QCOMPARE(s.boxTexts(), QStringList(10, QString()));
    QCOMPARE(s.corrections(), QStringList(10, QString()));
}

// Before the first start of the run every result is 0: a box scores when it
// is not empty and reads as 0.
void Form6Test::gradingBeforeAnyStart()
{
    Sheet s;
    type(s.box(0), QStringLiteral("0"));
    type(s.box(1), QStringLiteral("abc"));
    type(s.box(2), QStringLiteral("7"));
    // "0" scores, and so does "abc", which reads as 0. "7" is wrong and the seven blank boxes do
    // not count, which makes 20.
    s.grade();

    QCOMPARE(s.score(), scoreText(20));
    QCOMPARE(s.corrections(), QStringList(10, QStringLiteral("0")));
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.label("Label4")->text(), QString());
}

void Form6Test::reopenedWindowGradesTheLastStart()
{
    Sheet s;
    test::queueSpread(s.random, 30, 17);
    s.chooseLevel(2);
    s.start();
    // Has to be read before the window closes, because the operand labels of the reopened window
    // are blank.
    const QList<long long> values = workedValues(s);
    s.typeAnswers(written(values));
    s.grade();
    s.quitAndReopen();

    QVERIFY(s.option(5)->isChecked());
    QCOMPARE(s.label("Label3")->text(), test::loadPrompt);
    QCOMPARE(s.score(), QString());
    QCOMPARE(s.label("Label1", 0)->text(), QString());
    s.grade();

    QCOMPARE(s.score(), scoreText(0));
    // The results outlive the window: the new one shows no problems, yet grading still gives the
    // corrections of the last start.
    QCOMPARE(s.corrections(), written(values));
    QVERIFY(!s.window->stopwatchTimer().isActive());
    QCOMPARE(s.label("Label4")->text(), QString());
}

void Form6Test::numbersBeyondRangeCountNowhere()
{
    Sheet s;
    test::queueSpread(s.random, 30, 19);
    s.start();
    const QList<long long> values = workedValues(s);
    // 1e39 is beyond a float and 1e400 beyond a double as well. The other entries reach such sizes
    // as a long run of digits and in hexadecimal.
    const QStringList huge{QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("1e400"),
                           QStringLiteral("9999999999999999999999999999999999999999"),
                           QStringLiteral("&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")};
    // mid skips the first five right answers, so the remaining ones stay in their own rows 5 to 9
    // and earn the 50 points.
    s.typeAnswers(huge + written(values).mid(huge.size()));
    s.grade();
    QCOMPARE(s.score(), scoreText(50));
    QCOMPARE(s.corrections(), written(values));

    // The sheet stays usable: the pupil corrects the boxes and grades again.
    for (int i = 0; i < huge.size(); ++i)
        s.retype(i, QString::number(values[i]));
    s.grade();
    QCOMPARE(s.score(), scoreText(100));
}

// Form6Test is declared in a source file, so its moc output is included here, after the class.
// Without it the meta-object code would be missing at link time.
QTEST_MAIN(Form6Test)
#include "form6_test.moc"
