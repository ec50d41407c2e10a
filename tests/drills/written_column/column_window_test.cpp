/*
 * Drives two decimal drill windows of fifteen problems, one for addition and one for subtraction,
 * and compares their texts, geometry, painted pixels and scores with what a pupil should see. The
 * Sheet fixture joins the window to a scripted random source: numbers are queued, a start draws
 * them and shows the operands, answers are typed into the boxes, and grading writes the results
 * and the score. Queueing has to come before the start, because the operands are drawn there and
 * kept for later gradings. A right answer counts 6 points, so a full sheet scores 15 × 6 = 90.
 */
#include "drills/written_column/form4.h"
#include "drills/written_column/form5.h"
#include "frame/number_rules.h"
#include "platform/fonts.h"
#include "platform/units.h"
#include "tests/drills/written_column/paired_sheet.h"
#include "tests/support/hundredths.h"
#include "tests/support/painted.h"

#include <QTest>
#include <QTextDocument>

using namespace kivora;
using kivora::test::click;
using kivora::test::control;
using kivora::test::hundredthsOf;
using kivora::test::hundredthsText;
using kivora::test::named;
using kivora::test::pixelRect;
using kivora::test::type;
using kivora::test::withTwoPlaces;

namespace {

// The two suffixes differ by one space after the slash. Scores are compared as whole strings, so
// that space, the blanks at both ends and the full-width digits all count.
const QString additionSuffix = QStringLiteral("  ／ ９０てん ");
const QString subtractionSuffix = QStringLiteral("  ／９０てん ");

// One of the two column sheets on the screen, as the test's data chooses it.
class Sheet : public test::PairedSheet<Form4, Form5, 4> {
public:
    using PairedSheet::PairedSheet;

    // Controls are found by names such as Text1(7). The index runs from 0 to 14, left to right and
    // then down, five to a row, so 7 is the third problem of the second row.
    MultiLineTextBox *box(int i) const { return get<MultiLineTextBox>(named("Text1", i)); }
    QString top(int i) const { return label("Label1", i)->text(); }
    QString bottom(int i) const { return label("Label2", i)->text(); }
    QString result(int i) const { return label("Label14", i)->text(); }
    QString scoreText(int points) const
    {
        return QString::number(points) + (form == 4 ? additionSuffix : subtractionSuffix);
    }

    // The same problem in all fifteen places: randomWhole gives the two whole
    // numbers that the level divides by 10 or 100.
    void queueProblem(int level, int topWhole, int bottomWhole)
    {
        // Describes count consecutive whole numbers starting at first: {299, 201} covers 201 to
        // 499.
        struct Range {
            int count, first;
        };
        // Indexed by form - 4 and level - 1, so the form must be 4 or 5 and the level 1 to 3. In
        // the subtraction rows the lowest top number lies just above the highest bottom one (51
        // over 49, 201 over 199, 501 over 499), which keeps the answers positive.
        static const Range tops[2][3] = {{{99, 1}, {499, 1}, {1499, 1}}, {{49, 51}, {299, 201}, {999, 501}}};
        static const Range bottoms[2][3] = {{{99, 1}, {499, 1}, {999, 1}}, {{49, 1}, {199, 1}, {499, 1}}};
        const Range t = tops[form - 4][level - 1];
        const Range b = bottoms[form - 4][level - 1];
        // The fifteen top numbers are queued before the fifteen bottom ones, because a start draws
        // them in that order. Queueing them in pairs would put bottom numbers into top places.
        for (int i = 0; i < 15; ++i)
            random.queueWhole(topWhole, t.count, t.first);
        for (int i = 0; i < 15; ++i)
            random.queueWhole(bottomWhole, b.count, b.first);
    }
};

} // namespace

// The column sheets of decimals, used as a pupil uses them.
class ColumnWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the tests, so the platform is set up before the first
    // window is made.
    void initTestCase() { test::initialiseTestPlatform(); }

    void problemsStandInTheirPlaces_data();
    void problemsStandInTheirPlaces();
    void problemsLookAsDesigned_data();
    void problemsLookAsDesigned();
    void tallerBoxesLieOverTheirResults_data();
    void tallerBoxesLieOverTheirResults();
    void pupilWorksTheWholeSheet_data();
    void pupilWorksTheWholeSheet();
    void numbersAreShownAsTheSheetWritesThem_data();
    void numbersAreShownAsTheSheetWritesThem();
    void answersAreReadAsNumbers_data();
    void answersAreReadAsNumbers();
    void untouchedSheetAfterAStart_data();
    void untouchedSheetAfterAStart();
    void startEmptiesTheSheet_data();
    void startEmptiesTheSheet();
    void gradingKeepsTheProblemsOfTheStart_data();
    void gradingKeepsTheProblemsOfTheStart();
    void gradingBeforeTheFirstStart_data();
    void gradingBeforeTheFirstStart();
    void reopenedSheetGradesTheStoredProblems_data();
    void reopenedSheetGradesTheStoredProblems();
    void numbersBeyondSingleRange_data();
    void numbersBeyondSingleRange();

private:
    // Fills the data table for tests that need nothing but the form, so that they run once on each
    // sheet.
    void addForms();
};

// The column name has to match the name given to QFETCH in the test, and the values are the form
// numbers that Sheet expects.
void ColumnWindowTest::addForms()
{
    QTest::addColumn<int>("form");
    QTest::newRow("addition") << 4;
    QTest::newRow("subtraction") << 5;
}

// Places are given in twips and turned into pixels by pixelRect. The regular grid steps 1440 to
// the right and 1560 down: Label1(7) is in column 2 of row 1, so it stands at 480 + 2 × 1440 =
// 3360 and 2280 + 1560 = 3840. The rows called taller, lower and shorter pin the places that
// depart from this grid.
void ColumnWindowTest::problemsStandInTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    QTest::newRow("first top operand") << "Label1(0)" << pixelRect(480, 2280, 975, 375);
    QTest::newRow("top operand, row 1") << "Label1(7)" << pixelRect(3360, 3840, 975, 375);
    QTest::newRow("last top operand") << "Label1(14)" << pixelRect(6240, 5400, 975, 375);
    QTest::newRow("first bottom operand") << "Label2(0)" << pixelRect(480, 2640, 975, 375);
    QTest::newRow("bottom operand, row 2") << "Label2(11)" << pixelRect(1920, 5760, 975, 375);
    QTest::newRow("first answer") << "Text1(0)" << pixelRect(480, 3000, 975, 375);
    QTest::newRow("answer, row 1") << "Text1(9)" << pixelRect(6240, 4560, 975, 375);
    QTest::newRow("first answer of row 2") << "Text1(10)" << pixelRect(480, 6120, 975, 375);
    QTest::newRow("taller answer") << "Text1(11)" << pixelRect(1920, 6120, 975, 405);
    QTest::newRow("last answer") << "Text1(14)" << pixelRect(6240, 6120, 975, 405);
    QTest::newRow("first result") << "Label14(0)" << pixelRect(480, 3360, 975, 375);
    QTest::newRow("result, row 1") << "Label14(7)" << pixelRect(3360, 4920, 975, 375);
    QTest::newRow("lower result 8") << "Label14(8)" << pixelRect(4800, 5040, 975, 375);
    QTest::newRow("lower result 9") << "Label14(9)" << pixelRect(6240, 5040, 975, 375);
    QTest::newRow("shorter result 10") << "Label14(10)" << pixelRect(480, 6480, 975, 255);
    QTest::newRow("last result") << "Label14(14)" << pixelRect(6240, 6480, 975, 375);
}

void ColumnWindowTest::problemsStandInTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    // Both forms are held to the same table, since the two sheets share one layout.
    for (int form : {4, 5}) {
        Sheet sheet(form);
        // The name has to be unique first; with two controls of the same name, the geometry
        // checked below could belong to either.
        QCOMPARE(sheet.window->findChildren<QWidget *>(name).size(), 1);
        QCOMPARE(sheet.get<QWidget>(name)->geometry(), place);
    }
}

void ColumnWindowTest::problemsLookAsDesigned_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("title");
    QTest::newRow("addition") << 4 << QStringLiteral("＋") << QStringLiteral("４年生の たし算（小数）");
    QTest::newRow("subtraction") << 5 << QStringLiteral("－") << QStringLiteral("４年生の ひき算（小数）");
}

void ColumnWindowTest::problemsLookAsDesigned()
{
    QFETCH(int, form);
    QFETCH(QString, sign);
    QFETCH(QString, title);
    Sheet sheet(form);
    const QColor red(0xFF, 0x00, 0x00);
    for (int i = 0; i < 15; ++i) {
        // Left edge and row offset of problem i in twips; the heights of the first row are added
        // to y where they are used. Problem 7 gives x = 3360 and y = 1560.
        const int x = 480 + 1440 * (i % 5);
        const int y = 1560 * (i / 5);
        for (const char *name : {"Label1", "Label2"}) {
            Label *operand = sheet.label(name, i);
            QCOMPARE(operand->text(), QString());
            QCOMPARE(operand->font().family(), gothicFamily());
            QCOMPARE(operand->font().pixelSize(), pointsToPixels(12));
            QVERIFY(operand->font().bold());
            QCOMPARE(operand->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QCOMPARE(operand->frameShape(), QFrame::Box);
        }

        // Problems of the lower rows skip the title line's member 5.
        Label *signLabel = sheet.label("Label6", i < 5 ? i : i + 1);
        QCOMPARE(signLabel->text(), sign);
        QCOMPARE(signLabel->pos(), QPoint(twipsToPixels(x - 240), twipsToPixels(2760 + y)));
        QCOMPARE(signLabel->font().family(), minchoFamily());
        // The sign has to fit into the 240 twips between its own left edge and the operands, or it
        // would run into them.
        QVERIFY(signLabel->width() > 0 && signLabel->width() <= twipsToPixels(240));

        // The rule runs from under the sign to the right end of the column.
        const QRect rule = sheet.get<QWidget>(named("Line2", i))->geometry();
        // The rule's widget reaches one pixel beyond the line at either end, which is why the
        // comparisons below move its left and right edges inwards by one.
        QCOMPARE(rule.center().y(), twipsToPixels(3000 + y));
        QCOMPARE(rule.left() + 1, twipsToPixels(x - 240));
        QCOMPARE(rule.right() - 1, twipsToPixels(x + 960));

        MultiLineTextBox *box = sheet.box(i);
        QCOMPARE(box->text(), QString());
        QCOMPARE(box->font().family(), gothicFamily());
        QCOMPARE(box->font().pixelSize(), pointsToPixels(12));
        QVERIFY(box->font().bold());
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));

        Label *result = sheet.label("Label14", i);
        QCOMPARE(result->text(), QString());
        QCOMPARE(result->textColor(), red);
        QCOMPARE(result->font().family(), gothicFamily());
        QCOMPARE(result->font().pixelSize(), pointsToPixels(9.75));
        QCOMPARE(result->frameShape(), QFrame::NoFrame);
        QCOMPARE(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The taller boxes of the last row reach into their results, and lie
        // over them there as boxes lie over labels; elsewhere nothing covers a result.
        const QRect under = result->geometry();
        // The cast gives both branches of the conditional the common type QWidget *, which the
        // compiler can't find for a box and a label on its own.
        QWidget *above = i >= 11 ? static_cast<QWidget *>(box) : result;
        // childAt returns the topmost child at a point. A taller box ends at 6120 + 405 = 6525 and
        // its result begins at 6480, an overlap of 45 twips or three pixels, so one pixel down the
        // box is hit and three pixels down the result. The result's very first pixel row isn't
        // probed, because a regular box (3000 + 375 = 3375) also ends slightly below the top of
        // its result at 3360.
        QCOMPARE(sheet.window->childAt(under.center().x(), under.top() + 1), above);
        QCOMPARE(sheet.window->childAt(under.center().x(), under.top() + 3), result);
        QCOMPARE(sheet.window->childAt(box->geometry().center()), box);
    }
    QCOMPARE(sheet.window->findChildren<QWidget *>(QStringLiteral("Label6(5)")).size(), 1);
    QCOMPARE(sheet.label("Label6(5)")->text(), title);
    QCOMPARE(sheet.label("Label3")->text(),
             QStringLiteral("　小数点　の　位置を　考えて　計算を 　すること。"));
    QCOMPARE(sheet.label("Label3")->textColor(), red);
    QVERIFY(control<QWidget>(sheet.window.get(), QStringLiteral("Image2(1)")));
    QCOMPARE(sheet.score(), QString());
}

void ColumnWindowTest::tallerBoxesLieOverTheirResults_data()
{
    addForms();
}

// The last row's answer boxes reach three pixels into their results: the
// box's edge shows whole there, and the red result below it.
void ColumnWindowTest::tallerBoxesLieOverTheirResults()
{
    QFETCH(int, form);
    Sheet sheet(form);
    // Nothing is queued, so the draws give the lowest operands of level 3. Grading is still
    // needed, because the results are empty until then and there would be no red digits to find.
    sheet.start(3);
    sheet.grade();
    // Moves the focus to the window itself, so that no answer box holds it while the picture is
    // taken.
    sheet.window->setFocus();
    const QImage image = test::painted(sheet.window.get());
    // Index 10 is left out: its box has the regular height of 375, and the taller boxes begin at
    // 11.
    for (int i = 11; i < 15; ++i) {
        const QRect box = test::placeOnWindow(sheet.box(i));
        const QRect result = test::placeOnWindow(sheet.label("Label14", i));
        // Makes sure that box and result really overlap; without that the pixel checks below would
        // say nothing about which of them lies on top.
        QVERIFY(result.contains(box.center().x(), box.bottom()));
        QCOMPARE(test::sunkenEdgeFault(image, box), QString());
        // The light bottom of the edge, then the result's digits in red.
        QCOMPARE(image.pixelColor(box.center().x(), box.bottom()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(box.center().x(), box.bottom() - 1), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!sheet.result(i).isEmpty());
        // Counts clearly reddish pixels from the first row below the box to the end of the result.
        // The limits take in softened edges of the digits but leave out white and the grey 0xC0,
        // whose green and blue are too high. More than ten such pixels are taken as visible
        // digits.
        int red = 0;
        for (int y = box.bottom() + 1; y <= result.bottom(); ++y) {
            for (int x = result.left(); x <= result.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 0xC0 && c.green() < 0x80 && c.blue() < 0x80;
            }
        }
        QVERIFY2(red > 10, qPrintable(QString::number(i)));
    }
}

void ColumnWindowTest::pupilWorksTheWholeSheet_data()
{
    test::addPupilRuns(4, 5);
}

void ColumnWindowTest::pupilWorksTheWholeSheet()
{
    QFETCH(int, form);
    QFETCH(int, level);
    QFETCH(unsigned, seed);
    Sheet sheet(form);
    // Thirty draws are queued, a top and a bottom number for fifteen problems. The two checks
    // after the start belong together: nothing left pending and no extra draw mean that exactly
    // thirty were used.
    test::queueSpread(sheet.random, 30, seed);

    sheet.start(level);
    QCOMPARE(sheet.random.pending(), std::size_t{0});
    QCOMPARE(sheet.random.extraDraws, 0);
    QCOMPARE(sheet.score(), QString());
    QVERIFY(sheet.window->stopwatchTimer().isActive());

    // The ranges of the level, in hundredths.
    const int scale = level == 1 ? 10 : 1;
    // Lowest and highest whole number for each form and level, written out as limits and not as
    // the count and first value that queueProblem uses.
    const int topRange[2][3][2] = {{{1, 99}, {1, 499}, {1, 1499}}, {{51, 99}, {201, 499}, {501, 1499}}};
    const int bottomRange[2][3][2] = {{{1, 99}, {1, 499}, {1, 999}}, {{1, 49}, {1, 199}, {1, 499}}};
    const auto &tr = topRange[form - 4][level - 1];
    const auto &br = bottomRange[form - 4][level - 1];
    QString expected[15];
    for (int i = 0; i < 15; ++i) {
        // The operands are read back from the screen and worked out in whole hundredths, so the
        // expected answer carries no rounding error of binary fractions.
        const qint64 top = hundredthsOf(sheet.top(i));
        const qint64 bottom = hundredthsOf(sheet.bottom(i));
        // Written as the sheet writes a decimal: no trailing zeros, no bare point.
        QCOMPARE(sheet.top(i), hundredthsText(top));
        QCOMPARE(sheet.bottom(i), hundredthsText(bottom));
        // At level 1 a remainder would mean that a second decimal place had slipped in.
        QVERIFY2(top % scale == 0 && bottom % scale == 0, qPrintable(sheet.top(i) + u' ' + sheet.bottom(i)));
        QVERIFY(top >= tr[0] * scale && top <= tr[1] * scale);
        QVERIFY(bottom >= br[0] * scale && bottom <= br[1] * scale);
        const qint64 answer = form == 4 ? top + bottom : top - bottom;
        QVERIFY(answer > 0);
        expected[i] = hundredthsText(answer);
        // Some with both places, some as shown, some through the input method.
        if (i % 3 == 0)
            type(sheet.box(i), withTwoPlaces(answer));
        else if (i % 3 == 1)
            type(sheet.box(i), hundredthsText(answer));
        else
            type(sheet.box(i), test::fullWidth(hundredthsText(answer)));
    }
    // One tick passes before grading, so the stopwatch label has to read 1 below; grading then
    // stops the timer.
    sheet.window->stopwatchTick();
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(90));
    for (int i = 0; i < 15; ++i)
        QCOMPARE(sheet.result(i), expected[i]);
    QVERIFY(!sheet.window->stopwatchTimer().isActive());
    QCOMPARE(sheet.label("Label4")->text(), QStringLiteral("1"));
}

// The rows take in the ends of the ranges and the cases where zeros must vanish. 250 + 250 at
// level 2 is 5.00 and has to appear as 5, while 125 + 125 gives 2.5. Others, such as 0.1 + 0.2 and
// 5.1 - 4.9, don't come out exactly in binary floating point, yet must be shown as 0.3 and 0.2.
void ColumnWindowTest::numbersAreShownAsTheSheetWritesThem_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("topWhole");
    QTest::addColumn<int>("bottomWhole");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<QString>("result");

    QTest::newRow("0.1 + 0.2") << 4 << 1 << 1 << 2 << "0.1"
                               << "0.2"
                               << "0.3";
    QTest::newRow("2.5 + 2.5") << 4 << 2 << 250 << 250 << "2.5"
                               << "2.5"
                               << "5";
    QTest::newRow("1.25 + 1.25") << 4 << 2 << 125 << 125 << "1.25"
                                 << "1.25"
                                 << "2.5";
    QTest::newRow("1.00 + 0.01") << 4 << 2 << 100 << 1 << "1"
                                 << "0.01"
                                 << "1.01";
    QTest::newRow("largest sum") << 4 << 3 << 1499 << 999 << "14.99"
                                 << "9.99"
                                 << "24.98";
    QTest::newRow("smallest sum") << 4 << 3 << 1 << 1 << "0.01"
                                  << "0.01"
                                  << "0.02";
    QTest::newRow("5.1 - 4.9") << 5 << 1 << 51 << 49 << "5.1"
                               << "4.9"
                               << "0.2";
    QTest::newRow("9.9 - 0.1") << 5 << 1 << 99 << 1 << "9.9"
                               << "0.1"
                               << "9.8";
    QTest::newRow("2.01 - 1.99") << 5 << 2 << 201 << 199 << "2.01"
                                 << "1.99"
                                 << "0.02";
    QTest::newRow("4.50 - 1.50") << 5 << 2 << 450 << 150 << "4.5"
                                 << "1.5"
                                 << "3";
    QTest::newRow("5.01 - 4.99") << 5 << 3 << 501 << 499 << "5.01"
                                 << "4.99"
                                 << "0.02";
    QTest::newRow("14.99 - 0.01") << 5 << 3 << 1499 << 1 << "14.99"
                                  << "0.01"
                                  << "14.98";
}

void ColumnWindowTest::numbersAreShownAsTheSheetWritesThem()
{
    QFETCH(int, form);
    QFETCH(int, level);
    QFETCH(int, topWhole);
    QFETCH(int, bottomWhole);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(QString, result);
    Sheet sheet(form);
    sheet.queueProblem(level, topWhole, bottomWhole);
    sheet.start(level);
    QCOMPARE(sheet.random.extraDraws, 0);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(sheet.top(i), top);
        QCOMPARE(sheet.bottom(i), bottom);
        // The last box stays empty, which gives 14 × 6 = 84 points. Its result must still appear
        // below, so results come from the operands and not from what was typed.
        if (i < 14)
            type(sheet.box(i), result);
    }
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(84));
    for (int i = 0; i < 15; ++i)
        QCOMPARE(sheet.result(i), result);
}

// Pairs each typed form with whether it counts as 0.3. Blanks within the number, a missing leading
// zero and full-width characters are accepted; a comma does not stand for the decimal point.
void ColumnWindowTest::answersAreReadAsNumbers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // 0.1 + 0.2 on the addition sheet, 5.1 − 4.8 on the subtraction sheet: both 0.3.
    struct Case {
        const char *name;
        QString typed;
        bool right;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("0.3"), true},
        {"trailing zero", QStringLiteral("0.30"), true},
        {"no leading zero", QStringLiteral(".3"), true},
        {"blank inside", QStringLiteral("0. 3"), true},
        {"full width", QStringLiteral("０．３"), true},
        {"comma as point", QStringLiteral("0,3"), false},
        {"letters", QStringLiteral("abc"), false},
        {"empty", QString(), false},
        {"one hundredth off", QStringLiteral("0.31"), false},
        {"whole number", QStringLiteral("3"), false},
    };
    for (int form : {4, 5}) {
        // The form number becomes part of the row name, which keeps the names distinct when the
        // same cases are added for the second sheet.
        for (const Case &c : cases)
            QTest::addRow("%d, %s", form, c.name) << form << c.typed << c.right;
    }
}

void ColumnWindowTest::answersAreReadAsNumbers()
{
    QFETCH(int, form);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Sheet sheet(form);
    // At level 1 the numbers are tenths: 1 and 2 give 0.1 + 0.2, while 51 and 48 give 5.1 - 4.8.
    if (form == 4)
        sheet.queueProblem(1, 1, 2);
    else
        sheet.queueProblem(1, 51, 48);
    sheet.start(1);
    type(sheet.box(6), typed);
    sheet.grade();
    // The other fourteen boxes are empty and count as wrong against 0.3, so the score shows the
    // verdict on box 6 alone: 6 or 0.
    QCOMPARE(sheet.score(), sheet.scoreText(right ? 6 : 0));
    QCOMPARE(sheet.result(6), QStringLiteral("0.3"));
    // Grading must leave the pupil's own writing as it was, even where it was read as a number in
    // another notation.
    QCOMPARE(sheet.box(6)->text(), typed);
}

void ColumnWindowTest::untouchedSheetAfterAStart_data()
{
    addForms();
}

void ColumnWindowTest::untouchedSheetAfterAStart()
{
    QFETCH(int, form);
    Sheet sheet(form);
    sheet.start(2); // every draw 0: the lowest operands
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(0));
    // The lowest operands of level 2 are 1 and 1 for addition, giving 0.02, and 201 and 1 for
    // subtraction, giving 2.00, shown as 2.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(sheet.result(i), form == 4 ? QStringLiteral("0.02") : QStringLiteral("2"));

    // A line break ends the number the pupil typed.
    QTest::keyClicks(sheet.box(3), form == 4 ? QStringLiteral("0.02") : QStringLiteral("2"));
    QTest::keyClick(sheet.box(3), Qt::Key_Return);
    // The 5 lands on a second line. If the lines were joined, the answer would read 0.025 or 25
    // and the 6 points would be lost.
    QTest::keyClicks(sheet.box(3), QStringLiteral("5"));
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(6));
}

void ColumnWindowTest::startEmptiesTheSheet_data()
{
    addForms();
}

void ColumnWindowTest::startEmptiesTheSheet()
{
    QFETCH(int, form);
    Sheet sheet(form);
    sheet.start(3);
    // 7 is wrong on both sheets, where the lowest operands of level 3 give 0.02 and 5. It serves
    // to leave text, results and a score behind for the next start to clear.
    for (int i = 0; i < 15; ++i)
        type(sheet.box(i), QStringLiteral("7"));
    sheet.grade();
    QVERIFY(!sheet.score().isEmpty());
    QVERIFY(!sheet.result(0).isEmpty());

    // The draw counter runs on from the first start, so the second start is measured by the
    // difference.
    const int drawsBefore = sheet.random.draws;
    // 60 and 40 lie within the level 1 ranges of both forms. Divided by 10 they are whole, so they
    // also show that no bare decimal point is left: 6 and 4.
    sheet.queueProblem(1, 60, 40);
    sheet.start(1);
    QCOMPARE(sheet.random.draws - drawsBefore, 30);
    QCOMPARE(sheet.random.pending(), std::size_t{0});
    QCOMPARE(sheet.score(), QString());
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(sheet.box(i)->text(), QString());
        QCOMPARE(sheet.result(i), QString());
        QCOMPARE(sheet.top(i), QStringLiteral("6"));
        QCOMPARE(sheet.bottom(i), QStringLiteral("4"));
    }
    QCOMPARE(sheet.label("Label3")->text(),
             QStringLiteral("　小数点　の　位置を　考えて　計算を 　すること。"));
    QVERIFY(sheet.window->stopwatchTimer().isActive());
}

// At level 3 the numbers are hundredths: 1499 + 999 = 2498 gives 24.98, and 1237 - 389 = 848 gives
// 8.48.
void ColumnWindowTest::gradingKeepsTheProblemsOfTheStart_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("topWhole");
    QTest::addColumn<int>("bottomWhole");
    QTest::addColumn<QString>("answer");
    QTest::newRow("addition") << 4 << 1499 << 999 << "24.98";
    QTest::newRow("subtraction") << 5 << 1237 << 389 << "8.48";
}

void ColumnWindowTest::gradingKeepsTheProblemsOfTheStart()
{
    QFETCH(int, form);
    QFETCH(int, topWhole);
    QFETCH(int, bottomWhole);
    QFETCH(QString, answer);
    Sheet sheet(form);
    sheet.queueProblem(3, topWhole, bottomWhole);
    sheet.start(3);
    for (int i = 0; i < 15; ++i)
        type(sheet.box(i), answer);

    // Another level chosen after the start changes nothing until the next start.
    click(sheet.get<OptionButton>(QStringLiteral("Option5")));
    sheet.window->stopwatchTick();
    sheet.window->stopwatchTick();
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(90));
    QCOMPARE(sheet.result(14), answer);

    // Grading again grades the same problems; the count stays stopped.
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(90));
    // The right answer is emptied out before 1 is typed, and the sheet then loses exactly one
    // problem: 14 × 6 = 84.
    sheet.box(2)->setText(QString());
    type(sheet.box(2), QStringLiteral("1"));
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(84));
    QCOMPARE(sheet.result(2), answer);
    // Three gradings have run by now; none of them may draw new numbers.
    QCOMPARE(sheet.random.extraDraws, 0);
    QVERIFY(!sheet.window->stopwatchTimer().isActive());
    // The two ticks before the first grading still stand, since later gradings neither restart nor
    // clear the count.
    QCOMPARE(sheet.label("Label4")->text(), QStringLiteral("2"));

    // The print button of these sheets does nothing.
    click(sheet.get<CommandButton>(QStringLiteral("Command5")));
    QVERIFY(sheet.printer.pages.empty());
    QCOMPARE(sheet.score(), sheet.scoreText(84));
}

void ColumnWindowTest::gradingBeforeTheFirstStart_data()
{
    addForms();
}

void ColumnWindowTest::gradingBeforeTheFirstStart()
{
    QFETCH(int, form);
    Sheet sheet(form);
    // Every operand is still 0, so an empty box has the right result 0.
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(90));
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(sheet.result(i), QStringLiteral("0"));
        // The operands stay blank on the screen although the results already show 0: showing the
        // numbers is the work of a start.
        QCOMPARE(sheet.top(i), QString());
    }
    QVERIFY(!sheet.window->stopwatchTimer().isActive());
    QCOMPARE(sheet.label("Label4")->text(), QString());

    // 5 is wrong against 0, while 0.00 has the same value as the result and still counts. One
    // problem is lost, which leaves 84.
    type(sheet.box(12), QStringLiteral("5"));
    type(sheet.box(13), QStringLiteral("0.00"));
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(84));
}

void ColumnWindowTest::reopenedSheetGradesTheStoredProblems_data()
{
    addForms();
}

void ColumnWindowTest::reopenedSheetGradesTheStoredProblems()
{
    QFETCH(int, form);
    Sheet sheet(form);
    // 777 and 123 give 9.00, shown as 9, or 6.54. The 3 typed into box 0 is wrong for both, so a
    // leftover of it couldn't add points later.
    sheet.queueProblem(3, 777, 123);
    sheet.start(3);
    type(sheet.box(0), QStringLiteral("3"));
    sheet.grade();
    // Lets the window go while the fixture lives on; open() below then makes a new one.
    sheet.window.reset();

    // Opened again from its design: level 1, nothing shown, the problems kept.
    sheet.open();
    QVERIFY(sheet.get<OptionButton>(QStringLiteral("Option5"))->isChecked());
    QCOMPARE(sheet.score(), QString());
    QCOMPARE(sheet.top(0), QString());
    QCOMPARE(sheet.result(0), QString());
    QCOMPARE(sheet.box(0)->text(), QString());
    // The reopened sheet stands at level 1, but the problems were drawn at level 3. Their values
    // have to be kept as they were divided then; dividing 777 and 123 by 10 would give a sum of 90
    // instead of 9.
    const QString answer = form == 4 ? QStringLiteral("9") : QStringLiteral("6.54");
    type(sheet.box(5), answer);
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(6));
    // The results appear in all fifteen places even though no operand was shown again after
    // reopening.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(sheet.result(i), answer);
    QVERIFY(!sheet.window->stopwatchTimer().isActive());
    QCOMPARE(sheet.label("Label4")->text(), QString());
}

void ColumnWindowTest::numbersBeyondSingleRange_data()
{
    addForms();
}

void ColumnWindowTest::numbersBeyondSingleRange()
{
    QFETCH(int, form);
    Sheet sheet(form);
    sheet.queueProblem(1, 60, 30);
    sheet.start(1);
    // The largest finite single-precision value is about 3.4e38, so 3.5e38 lies just beyond it and
    // 1e39 and -1e39 further out. 1e400 is too large for double precision as well, and the long
    // row of nines reaches the same region without an exponent.
    const QString huge[] = {QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("1e400"),
                            QStringLiteral("3.5e38"),
                            QStringLiteral("99999999999999999999999999999999999999999")};
    // The five texts repeat over the fifteen boxes, three times each. They must count as wrong
    // answers without keeping the sheet from being graded.
    for (int i = 0; i < 15; ++i)
        type(sheet.box(i), huge[i % 5]);
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(0));
    QCOMPARE(sheet.result(0), form == 4 ? QStringLiteral("9") : QStringLiteral("3"));

    // The sheet goes on as usual.
    sheet.queueProblem(1, 60, 30);
    sheet.start(1);
    type(sheet.box(0), form == 4 ? QStringLiteral("9") : QStringLiteral("3"));
    sheet.grade();
    QCOMPARE(sheet.score(), sheet.scoreText(6));
}

// Supplies main() with a Qt application and runs the test slots. Because the class with Q_OBJECT
// is defined in a source file, its generated moc code is included at the end, after the full
// definition.
QTEST_MAIN(ColumnWindowTest)
#include "column_window_test.moc"
