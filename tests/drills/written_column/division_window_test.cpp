/*
 * Drives the two long-division windows through their own controls and checks layout, marking,
 * level changes, reopening and printing. A `Sheet` opens the form named by the data row. A test
 * queues draws, presses start, types into the boxes of a slot, presses grading and reads back the
 * score and the red corrections. Draws have to be queued before the start that uses them. Expected
 * rows come from `writtenDivision` or from numbers written into the test. The problems belong to
 * the `Sheet` and not to its window, so a window can be destroyed and opened again over them.
 */
#include "drills/written_column/form2.h"
#include "drills/written_column/form3.h"
#include "platform/fonts.h"
#include "platform/units.h"
#include "tests/drills/written_column/paired_sheet.h"
#include "tests/drills/written_column/written_division.h"

#include <QTest>

using namespace kivora;
using kivora::test::click;
using kivora::test::named;
using kivora::test::pixelRect;
using kivora::test::type;

namespace {

// The slash is the full-width one and the points stand directly in front, so 15 points read
// "15てん／100てん".
const QString scoreSuffix = QStringLiteral("てん／100てん");

// The pupil's boxes of a figure (quotient, rows 1 to 6) and their corrections.
const char *const pupilBoxes[] = {"Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15"};
// Index i belongs to `pupilBoxes[i]`, which is why Text22, the correction of the quotient, stands
// before Text16. Index 0 is the quotient, so a row counted from 0 is found at r + 1.
const char *const correctionBoxes[] = {"Text22", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21"};

// One of the two division sheets on the screen, as the test's data chooses it.
class Sheet : public test::PairedSheet<Form2, Form3, 2> {
public:
    using PairedSheet::PairedSheet;

    // The two arguments make the name of one member of a control array: "Text9" and 2 give
    // "Text9(2)".
    TextBox *box(const char *name, int slot) const { return get<TextBox>(named(name, slot)); }
};

// The same problem in every slot. On the sheet with remainders each range in
// `remainderRanges` is one draw of the remainder, the last one deciding.
void queueSheet(test::ScriptedRandom &random, int form, int level, int divisor, int quotient, int remainder,
                const QList<int> &remainderRanges = {})
{
    // The queue has to follow the order in which the sheet draws: first the divisors of the four
    // slots, then slot by slot the digits of the quotient and the remainder. The second and third
    // arguments are the count of possible values and the lowest of them, so 9 and 1 mean 1 to 9.
    for (int slot = 0; slot < 4; ++slot) {
        // One-digit divisors start at 2 on the sheet with remainders, because a division by 1
        // leaves none. Eight values from 2 reach up to 9.
        if (level == 1 && form == 3)
            random.queueWhole(divisor, 8, 2);
        else
            random.queueWhole(divisor, level == 1 ? 9 : level == 2 ? 99 : 999, 1);
    }
    for (int slot = 0; slot < 4; ++slot) {
        // The digits go in from the ones upwards, so 123 is queued as 3, 2, 1. Their range is 1 to
        // 9, so a quotient passed in here must not contain a 0.
        random.queueWhole(quotient % 10, 9, 1);
        random.queueWhole(quotient / 10 % 10, 9, 1);
        // The third digit belongs to level 3 alone. Queued at a lower level it would be taken for
        // a later draw and shift what follows it.
        if (level == 3)
            random.queueWhole(quotient / 100, 9, 1);
        // `qMin` keeps a draw inside its own range when the remainder is larger. Remainder 4 with
        // the ranges 19, 29 and 39 is queued as 4 three times. Without ranges the remainder is not
        // queued at all, whatever value the caller passed.
        for (int range : remainderRanges)
            random.queueWhole(qMin(remainder, range), range, 1);
    }
}

// A row of the working typed with blanks in front, so that its last digit
// stands under the digit of the dividend it belongs to.
QString aligned(const test::WrittenDivision::Row &row)
{
    const QString text = QString::number(row.value);
    // In 1035 ÷ 45 the first product 90 has `under` 3 and gets one blank, while the remainder 0
    // has `under` 4 and gets three. `qMax` keeps the count of blanks from going below zero if a
    // number is wider than its place.
    return QString(qMax<qsizetype>(0, row.under - text.size()), QLatin1Char(' ')) + text;
}

} // namespace

// The two long-division sheets, used as a pupil uses them.
class DivisionWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots, so the platform is set up before the first
    // widget exists.
    void initTestCase() { test::initialiseTestPlatform(); }

    // Qt Test runs the private slots as tests, and a test with a `_data` partner runs once for
    // each row that the partner adds.
    void gridStandsInItsPlaces_data();
    void gridStandsInItsPlaces();
    void gridLooksAsDesigned_data();
    void gridLooksAsDesigned();
    void pupilWorksTheWholeSheet_data();
    void pupilWorksTheWholeSheet();
    void lastRowNeedsARightQuotient_data();
    void lastRowNeedsARightQuotient();
    void lowerRowsFollowTheLevelOfTheStart_data();
    void lowerRowsFollowTheLevelOfTheStart();
    void startEmptiesTheSheet_data();
    void startEmptiesTheSheet();
    void gradingFollowsTheLevelSelectedThen();
    void gradingBeforeTheFirstStart_data();
    void gradingBeforeTheFirstStart();
    void numbersBeyondSingleRange_data();
    void numbersBeyondSingleRange();
    void reopenedSheetGradesTheStoredProblems_data();
    void reopenedSheetGradesTheStoredProblems();
    void printsTheSheetAsShown_data();
    void printsTheSheetAsShown();

private:
    // This is deliberately no slot: Qt Test would otherwise run it as a test.
    void addForms();
};

void DivisionWindowTest::addForms()
{
    // Name and type of the column have to match the `QFETCH(int, form)` of the tests that use
    // these rows.
    QTest::addColumn<int>("form");
    QTest::newRow("without remainder") << 2;
    QTest::newRow("with remainder") << 3;
}

void DivisionWindowTest::gridStandsInItsPlaces_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // The numbers are twips. Slots are 3360 apart across and 2880 down, so the bracket of form 2,
    // at 1200 and 2880 in slot 0, stands at 4560 and 5760 in slot 3. Form 3 has the problem and
    // the pupil's boxes 120 further left, but the corrections start at 2400 or 5760 on both forms.
    QTest::newRow("2 divisor") << 2 << "Label11(0)" << pixelRect(600, 2880, 495, 300);
    QTest::newRow("3 divisor") << 3 << "Label11(0)" << pixelRect(480, 2880, 495, 300);
    QTest::newRow("2 bracket, slot 3") << 2 << "Label1(3)" << pixelRect(4560, 5760, 135, 375);
    QTest::newRow("3 bracket, slot 1") << 3 << "Label1(1)" << pixelRect(4440, 2880, 135, 375);
    QTest::newRow("2 dividend, slot 1") << 2 << "Label10(1)" << pixelRect(4800, 2880, 855, 300);
    QTest::newRow("3 dividend, slot 2") << 3 << "Label10(2)" << pixelRect(1320, 5760, 855, 300);
    QTest::newRow("2 quotient") << 2 << "Text9(0)" << pixelRect(1440, 2520, 855, 300);
    QTest::newRow("3 quotient, slot 3") << 3 << "Text9(3)" << pixelRect(4680, 5400, 855, 300);
    QTest::newRow("2 row 1") << 2 << "Text10(0)" << pixelRect(1440, 3180, 855, 300);
    QTest::newRow("2 row 2, slot 3") << 2 << "Text11(3)" << pixelRect(4800, 6360, 855, 300);
    QTest::newRow("3 row 4, slot 1") << 3 << "Text13(1)" << pixelRect(4680, 4080, 855, 300);
    QTest::newRow("3 row 6, slot 2") << 3 << "Text15(2)" << pixelRect(1320, 7560, 855, 300);
    QTest::newRow("2 quotient correction") << 2 << "Text22(0)" << pixelRect(2400, 2520, 615, 255);
    QTest::newRow("3 quotient correction, slot 3") << 3 << "Text22(3)" << pixelRect(5760, 5400, 615, 255);
    // This box breaks the pattern: on form 2 it stands at 3120, where form 3 has 3240. In slots 1
    // to 3 form 2 follows the regular 3240 as well, with 2880 added in the lower pair.
    QTest::newRow("2 row 1 correction, slot 0") << 2 << "Text16(0)" << pixelRect(2400, 3120, 615, 240);
    QTest::newRow("3 row 1 correction, slot 0") << 3 << "Text16(0)" << pixelRect(2400, 3240, 615, 240);
    QTest::newRow("2 row 1 correction, slot 1") << 2 << "Text16(1)" << pixelRect(5760, 3240, 615, 240);
    QTest::newRow("3 row 1 correction, slot 1") << 3 << "Text16(1)" << pixelRect(5760, 3240, 615, 240);
    QTest::newRow("2 row 1 correction, slot 2") << 2 << "Text16(2)" << pixelRect(2400, 6120, 615, 240);
    QTest::newRow("2 row 1 correction, slot 3") << 2 << "Text16(3)" << pixelRect(5760, 6120, 615, 240);
    QTest::newRow("3 row 1 correction, slot 3") << 3 << "Text16(3)" << pixelRect(5760, 6120, 615, 240);
    QTest::newRow("2 row 2 correction, slot 2") << 2 << "Text17(2)" << pixelRect(2400, 6360, 615, 240);
    QTest::newRow("3 row 3 correction") << 3 << "Text18(0)" << pixelRect(2400, 3840, 615, 240);
    QTest::newRow("2 row 5 correction, slot 1") << 2 << "Text20(1)" << pixelRect(5760, 4440, 615, 240);
    // Row 6 has a correction box 225 high, against 240 for the rows listed above it.
    QTest::newRow("3 row 6 correction, slot 3") << 3 << "Text21(3)" << pixelRect(5760, 7560, 615, 225);
    QTest::newRow("2 header day box") << 2 << "Text11(4)" << pixelRect(2040, 600, 615, 375);
    QTest::newRow("3 header month box") << 3 << "Text11(6)" << pixelRect(600, 600, 615, 360);
}

void DivisionWindowTest::gridStandsInItsPlaces()
{
    QFETCH(int, form);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    Sheet sheet(form);
    // One control of each name: the header's boxes are the Text11 members 4 to 6.
    QCOMPARE(sheet.window->findChildren<QWidget *>(name).size(), 1);
    QCOMPARE(sheet.get<QWidget>(name)->geometry(), place);
}

void DivisionWindowTest::gridLooksAsDesigned_data()
{
    addForms();
}

void DivisionWindowTest::gridLooksAsDesigned()
{
    QFETCH(int, form);
    Sheet sheet(form);
    // The line of form 3 starts 120 further left to meet its bracket but ends where that of form 2
    // ends, so the shift is applied to the left end alone.
    const int shift = form == 3 ? -120 : 0;
    for (int slot = 0; slot < 4; ++slot) {
        // Slots are numbered across and then down: slot 1 is moved right, slot 2 down, and slot 3
        // both ways.
        const int dx = 3360 * (slot % 2);
        const int dy = 2880 * (slot / 2);
        auto *divisor = sheet.get<Label>(named("Label11", slot));
        auto *dividend = sheet.get<Label>(named("Label10", slot));
        QVERIFY(divisor->alignment() & Qt::AlignRight);
        QVERIFY(dividend->alignment() & Qt::AlignLeft);
        QCOMPARE(divisor->text(), QString());
        QCOMPARE(dividend->text(), QString());
        QCOMPARE(dividend->font().family(), gothicFamily());
        QVERIFY(dividend->font().bold());
        QCOMPARE(sheet.get<Label>(named("Label1", slot))->text(), QStringLiteral("）"));

        // The line runs from the bracket to 2280 over the dividend.
        const QRect line = sheet.get<QWidget>(named("Line6", slot))->geometry();
        QCOMPARE(line.center().y(), twipsToPixels(2880 + dy));
        // The widget reaches one pixel past the line at both ends, hence the + 1 here and the - 1
        // below. The twips are added up before they are converted, since converting the parts one
        // by one could round to another pixel.
        QCOMPARE(line.left() + 1, twipsToPixels(1200 + shift + dx));
        QCOMPARE(line.right() - 1, twipsToPixels(2280 + dx));

        for (int i = 0; i < 7; ++i) {
            TextBox *box = sheet.box(pupilBoxes[i], slot);
            TextBox *correction = sheet.box(correctionBoxes[i], slot);
            QVERIFY(box->hasBorder());
            QVERIFY(!correction->hasBorder());
            QCOMPARE(correction->textColor(), QColor(0xFF, 0x00, 0x00));
            QVERIFY(box->isVisible());
            QVERIFY(correction->isVisible());
            // Text11(3), row 2 of the last slot, is the one exception in the design: it is mincho
            // and centred, while the other boxes of the pupil are gothic and start at the left.
            const bool centred = i == 2 && slot == 3;
            QCOMPARE(box->font().family(), centred ? minchoFamily() : gothicFamily());
            QVERIFY(box->font().bold());
            // The mask drops the vertical flags, which would make the comparison fail although the
            // horizontal alignment is right.
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
        }
    }
    Label *hint = sheet.label("Label7(1)");
    // The comparison is exact, and the text mixes full-width blanks, ordinary blanks and
    // half-width kana. Evening them out in the test or the form breaks the match.
    QCOMPARE(hint->text(), QStringLiteral("　 けた合わせは  スペースｷｰを押してね！"));
    QCOMPARE(hint->textColor(), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(hint->pos(), QPoint(twipsToPixels(120), twipsToPixels(2160)));
    QCOMPARE(hint->font().family(), minchoFamily());
    QCOMPARE(sheet.label("Label9")->text(), QStringLiteral("レベル を えらんで スタート を おしてね！"));
}

void DivisionWindowTest::pupilWorksTheWholeSheet_data()
{
    test::addPupilRuns(2, 3);
}

void DivisionWindowTest::pupilWorksTheWholeSheet()
{
    QFETCH(int, form);
    QFETCH(int, level);
    QFETCH(unsigned, seed);
    Sheet sheet(form);
    // The problems depend on the seed and are not known here. The test reads them from the labels
    // after the start and works them out itself.
    test::queueSpread(sheet.random, 64, seed);

    sheet.start(level);
    const int quotientDigits = level == 3 ? 3 : 2;
    // A quotient digit takes two rows, its product and what is left below it. Three digits fill
    // all six rows; two digits fill four.
    const int rows = 2 * quotientDigits;
    QStringList typedRows[4];
    QString typedQuotients[4];
    for (int slot = 0; slot < 4; ++slot) {
        bool ok = false;
        const qint64 divisor = sheet.get<Label>(named("Label11", slot))->text().toLongLong(&ok);
        QVERIFY(ok);
        const qint64 dividend = sheet.get<Label>(named("Label10", slot))->text().toLongLong(&ok);
        QVERIFY(ok);
        // This also keeps a divisor of 0 from reaching the division inside `writtenDivision`.
        QVERIFY(divisor >= (form == 3 && level == 1 ? 2 : 1));
        QVERIFY(divisor <= (level == 1 ? 9 : level == 2 ? 99 : 999));

        // The hand-worked division is empty unless every quotient digit is 1 to 9:
        // no digit is 0 and the quotient has the level's count of digits.
        const test::WrittenDivision w = test::writtenDivision(divisor, dividend, quotientDigits);
        QVERIFY2(!w.rows.isEmpty(), qPrintable(QStringLiteral("%1 ÷ %2").arg(dividend).arg(divisor)));
        const qint64 remainder = w.rows.last().value;
        // Form 3 can draw a divisor of 1 at levels 2 and 3. No remainder from 1 up is smaller than
        // that, so 0 is expected there.
        if (form == 2)
            QCOMPARE(remainder, qint64(0));
        else
            QVERIFY(divisor == 1 ? remainder == 0 : remainder >= 1 && remainder < divisor);

        // The quotient stands over the last digits of the dividend; the last
        // slot's comes through the input method in full width.
        typedQuotients[slot] = QString::number(w.quotient);
        // The count of blanks is the difference in digits: 23 over 1035 gets two, which puts the 3
        // above the 5.
        const QString quotient =
            QString(QString::number(dividend).size() - quotientDigits, QLatin1Char(' ')) +
            typedQuotients[slot];
        type(sheet.box("Text9", slot), slot == 3 ? test::fullWidth(quotient) : quotient);
        for (int r = 0; r < rows; ++r) {
            type(sheet.box(pupilBoxes[r + 1], slot), aligned(w.rows[r]));
            typedRows[slot] << QString::number(w.rows[r].value);
        }
    }
    sheet.grade();
    QCOMPARE(sheet.score(), QStringLiteral("100") + scoreSuffix);

    for (int slot = 0; slot < 4; ++slot) {
        // Corrections come back as plain digits, without the blanks that were typed for alignment
        // and, in the last slot, not in full width. That is why the bare numbers were kept for
        // this comparison.
        QCOMPARE(sheet.box("Text22", slot)->text(), typedQuotients[slot]);
        for (int r = 0; r < 6; ++r) {
            TextBox *correction = sheet.box(correctionBoxes[r + 1], slot);
            // At levels 1 and 2 the boxes of rows 5 and 6 have to be both hidden and empty.
            QCOMPARE(correction->isVisible(), r < rows);
            QCOMPARE(correction->text(), r < rows ? typedRows[slot][r] : QString());
            QCOMPARE(correction->textColor(), QColor(0xFF, 0x00, 0x00));
        }
    }
    QVERIFY(!sheet.window->stopwatchTimer().isActive());
}

void DivisionWindowTest::lastRowNeedsARightQuotient_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("problem"); // divisor, quotient, remainder, the ranges it is drawn from
    QTest::addColumn<QStringList>("typed");  // quotient, rows
    QTest::addColumn<int>("points");

    // 45 × 23 is 1035. The rows 90, 135 and 135 are right and bring the 15 points. The remainder 0
    // is right too but earns nothing beside the wrong quotient 32.
    QTest::newRow("without remainder, 1035 ÷ 45 = 32?")
        << 2 << 2 << QList<int>{45, 23, 0} << QStringList{"32", "90", "135", "135", "0"} << 15;
    // 25 × 123 + 7 is 3082. The five rows from 25 to 75 bring 15 points together, and the correct
    // last row 7 adds none.
    QTest::newRow("with remainder, 3082 ÷ 25 = 321?")
        << 3 << 3 << QList<int>{25, 123, 7, 19} << QStringList{"321", "25", "58", "50", "82", "75", "7"}
        << 15;
    QTest::newRow("with remainder, only the last row and no quotient")
        << 3 << 3 << QList<int>{25, 123, 7, 19} << QStringList{"", "", "", "", "", "", "7"} << 0;
    QTest::newRow("without remainder, right quotient, no rows")
        << 2 << 1 << QList<int>{7, 46, 0} << QStringList{"46"} << 10;
}

void DivisionWindowTest::lastRowNeedsARightQuotient()
{
    QFETCH(int, form);
    QFETCH(int, level);
    QFETCH(QList<int>, problem);
    QFETCH(QStringList, typed);
    QFETCH(int, points);
    Sheet sheet(form);
    // `mid(3)` is empty for the rows without remainder, so no draw is queued for one.
    queueSheet(sheet.random, form, level, problem[0], problem[1], problem[2], problem.mid(3));
    sheet.start(level);
    // A count of 0 shows that the start asked for no more draws than were queued, so the scripted
    // problem is the one on the sheet.
    QCOMPARE(sheet.random.extraDraws, 0);
    for (qsizetype i = 0; i < typed.size(); ++i)
        type(sheet.box(pupilBoxes[i], 0), typed[i]);
    sheet.grade();
    // The other three slots are left empty and earn nothing.
    QCOMPARE(sheet.score(), QString::number(points) + scoreSuffix);
    QCOMPARE(sheet.box("Text22", 0)->text(), QString::number(problem[1]));
    // The remainder stands in the last row in use, row 6 at level 3 and row 4 below it. Its
    // correction appears whether or not the row earned points.
    QCOMPARE(sheet.box(correctionBoxes[level == 3 ? 6 : 4], 0)->text(), QString::number(problem[2]));
}

void DivisionWindowTest::lowerRowsFollowTheLevelOfTheStart_data()
{
    addForms();
}

void DivisionWindowTest::lowerRowsFollowTheLevelOfTheStart()
{
    QFETCH(int, form);
    Sheet sheet(form);
    // The lambda returns a bool because a failing QVERIFY leaves just the function it stands in.
    // Checked by the caller, a failure ends the test.
    auto expectRows = [&](bool lowerShown) {
        for (int slot = 0; slot < 4; ++slot) {
            for (int i = 0; i < 7; ++i) {
                // Indices 0 to 4 are the quotient and rows 1 to 4, which stay shown at every
                // level. Indices 5 and 6 are rows 5 and 6.
                const bool shown = i < 5 || lowerShown;
                if (sheet.box(pupilBoxes[i], slot)->isVisible() != shown ||
                    sheet.box(correctionBoxes[i], slot)->isVisible() != shown)
                    return false;
            }
        }
        return true;
    };
    QVERIFY(expectRows(true)); // as designed
    sheet.start(3);
    QVERIFY(expectRows(true));
    sheet.start(1);
    QVERIFY(expectRows(false));
    // Choosing a level alone changes nothing on the sheet.
    click(sheet.get<OptionButton>(QStringLiteral("Option7")));
    QVERIFY(expectRows(false));
    sheet.grade();
    QVERIFY(expectRows(false));
    // Start is pressed directly here, so the level chosen above is the one that takes effect.
    click(sheet.get<CommandButton>(QStringLiteral("Command1")));
    QVERIFY(expectRows(true));
    sheet.start(2);
    QVERIFY(expectRows(false));
}

void DivisionWindowTest::startEmptiesTheSheet_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("without remainder")
        << 2
        << QStringLiteral("四角のマス に こたえ を いれてください。  けた を 合わせないと まちがえるよ！");
    QTest::newRow("with remainder")
        << 3
        << QStringLiteral(" きいろマス に こたえ を いれて ください。  けた を 合わせないと まちがえるよ！");
}

void DivisionWindowTest::startEmptiesTheSheet()
{
    QFETCH(int, form);
    QFETCH(QString, instruction);
    Sheet sheet(form);
    // Level 3 shows all the rows, so there is something to type into each box. The later start at
    // level 1 hides rows 5 and 6 and has to empty them all the same.
    sheet.start(3);
    for (int slot = 0; slot < 4; ++slot) {
        for (int i = 0; i < 7; ++i) {
            type(sheet.box(pupilBoxes[i], slot), QStringLiteral("5"));
            type(sheet.box(correctionBoxes[i], slot), QStringLiteral("8"));
        }
    }
    sheet.grade();
    QVERIFY(!sheet.score().isEmpty());

    // Just the first draw is scripted, the divisor of slot 0. The 4 found in its label below
    // proves that the start drew a new problem.
    if (form == 3)
        sheet.random.queueWhole(4, 8, 2);
    else
        sheet.random.queueWhole(4, 9, 1);
    sheet.start(1);
    QCOMPARE(sheet.label("Label9")->text(), instruction);
    QCOMPARE(sheet.score(), QString());
    QCOMPARE(sheet.get<Label>(QStringLiteral("Label11(0)"))->text(), QStringLiteral("4"));
    for (int slot = 0; slot < 4; ++slot) {
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(sheet.box(pupilBoxes[i], slot)->text(), QString());
            QCOMPARE(sheet.box(correctionBoxes[i], slot)->text(), QString());
        }
    }
    QVERIFY(sheet.window->stopwatchTimer().isActive());
}

void DivisionWindowTest::gradingFollowsTheLevelSelectedThen()
{
    // A three-digit sheet marked with the table of two digits.
    Sheet sheet(3);
    queueSheet(sheet.random, 3, 3, 25, 123, 7, {19});
    sheet.start(3);
    QCOMPARE(sheet.random.extraDraws, 0);
    QCOMPARE(sheet.get<Label>(QStringLiteral("Label10(0)"))->text(), QStringLiteral("3082"));
    // The table of two digits ignores the hundreds of 123. Row 1 is 2 × 25 = 50; 308 - 50 = 258
    // with the 2 brought down gives 2582; row 3 is 3 × 25 = 75; and 2582 - 75 leaves 2507. Typed
    // like this, the slot earns its full 25 points.
    const QStringList typed{"123", "50", "2582", "75", "2507"};
    for (qsizetype i = 0; i < typed.size(); ++i)
        type(sheet.box(pupilBoxes[i], 0), typed[i]);
    click(sheet.get<OptionButton>(QStringLiteral("Option5")));
    sheet.grade();
    QCOMPARE(sheet.score(), QStringLiteral("25") + scoreSuffix);
    for (qsizetype i = 0; i < typed.size(); ++i)
        QCOMPARE(sheet.box(correctionBoxes[i], 0)->text(), typed[i]);
    // Rows 5 and 6 stay shown, as the start left them, and get no corrections.
    QVERIFY(sheet.box("Text20", 0)->isVisible());
    QCOMPARE(sheet.box("Text20", 0)->text(), QString());
    QCOMPARE(sheet.box("Text21", 0)->text(), QString());

    // The same sheet under its own table again.
    click(sheet.get<OptionButton>(QStringLiteral("Option7")));
    sheet.grade();
    // The corrections are written anew at each grading. Row 1 is now 1 × 25, so the typed 50,
    // 2582, 75 and 2507 stand against 25, 58, 50 and 82 and no longer match.
    QCOMPARE(sheet.box("Text16", 0)->text(), QStringLiteral("25"));
    QCOMPARE(sheet.box("Text21", 0)->text(), QStringLiteral("7"));
    QCOMPARE(sheet.score(), QStringLiteral("7") + scoreSuffix); // the quotient alone
}

void DivisionWindowTest::gradingBeforeTheFirstStart_data()
{
    addForms();
}

void DivisionWindowTest::gradingBeforeTheFirstStart()
{
    QFETCH(int, form);
    Sheet sheet(form);
    // No problem has been drawn yet, and a typed 0 must not pass for the answer to an empty one.
    type(sheet.box("Text9", 0), QStringLiteral("0"));
    type(sheet.box("Text13", 1), QStringLiteral("0"));
    sheet.grade();
    QCOMPARE(sheet.score(), QStringLiteral("0") + scoreSuffix);
    // The search takes in every line edit of the window, the header's too. Dividing by a divisor
    // that was not drawn would show up as one of these words.
    for (QLineEdit *box : sheet.window->findChildren<QLineEdit *>()) {
        QVERIFY(!box->text().contains(QLatin1String("nan"), Qt::CaseInsensitive));
        QVERIFY(!box->text().contains(QLatin1String("inf"), Qt::CaseInsensitive));
    }
    for (int slot = 0; slot < 4; ++slot) {
        for (const char *name : correctionBoxes)
            QCOMPARE(sheet.box(name, slot)->text(), QString());
    }
    QVERIFY(!sheet.window->stopwatchTimer().isActive());

    // The window goes on as usual.
    queueSheet(sheet.random, form, 1, 7, 46, 3, form == 3 ? QList<int>{6} : QList<int>{});
    sheet.start(1);
    QCOMPARE(sheet.random.extraDraws, 0);
    type(sheet.box("Text9", 2), QStringLiteral("46"));
    sheet.grade();
    QCOMPARE(sheet.box("Text22", 2)->text(), QStringLiteral("46"));
    QCOMPARE(sheet.score(), (form == 2 ? QStringLiteral("10") : QStringLiteral("5")) + scoreSuffix);
}

void DivisionWindowTest::numbersBeyondSingleRange_data()
{
    addForms();
}

void DivisionWindowTest::numbersBeyondSingleRange()
{
    QFETCH(int, form);
    Sheet sheet(form);
    queueSheet(sheet.random, form, 2, 45, 23, 4, form == 3 ? QList<int>{19, 29, 39} : QList<int>{});
    sheet.start(2);
    QCOMPARE(sheet.random.extraDraws, 0);
    // Single precision ends near 3.4e38 and double precision near 1.8e308. So 3.5e38 lies just
    // past the first limit, and 1e400 past both.
    const QString huge[] = {QStringLiteral("1e39"), QStringLiteral("-1e39"), QStringLiteral("1e400"),
                            QStringLiteral("3.5e38")};
    for (int slot = 0; slot < 4; ++slot) {
        for (const char *name : pupilBoxes)
            type(sheet.box(name, slot), huge[slot]);
    }
    sheet.grade();
    QCOMPARE(sheet.score(), QStringLiteral("0") + scoreSuffix);
    // The corrections come from the problem and are not disturbed by what was typed: the quotient
    // is 23 and row 1 is 2 × 45 = 90.
    QCOMPARE(sheet.box("Text22", 3)->text(), QStringLiteral("23"));
    QCOMPARE(sheet.box("Text16", 0)->text(), QStringLiteral("90"));
}

void DivisionWindowTest::reopenedSheetGradesTheStoredProblems_data()
{
    addForms();
}

void DivisionWindowTest::reopenedSheetGradesTheStoredProblems()
{
    QFETCH(int, form);
    Sheet sheet(form);
    queueSheet(sheet.random, form, 3, 25, 123, 7, form == 3 ? QList<int>{19} : QList<int>{});
    sheet.start(3);
    // Destroying the window leaves the state in the `Sheet`, and `open()` hands the same state to
    // the new window.
    sheet.window.reset();

    // Opened again from its design: level 1, nothing shown, the problems kept.
    sheet.open();
    QCOMPARE(sheet.get<Label>(QStringLiteral("Label10(0)"))->text(), QString());
    QVERIFY(sheet.box("Text15", 0)->isVisible());
    type(sheet.box("Text9", 1), QStringLiteral("123"));
    sheet.grade();
    // Marked with the table of two digits, since level 1 is selected now.
    QCOMPARE(sheet.box("Text22", 1)->text(), QStringLiteral("123"));
    QCOMPARE(sheet.box("Text16", 1)->text(), QStringLiteral("50"));
    QCOMPARE(sheet.box("Text21", 1)->text(), QString());
    // Form 2 earns 5 here but 10 for a lone quotient at level 1. There the remainder is 0, which
    // an empty last row can match. By the table of two digits 3075 ÷ 25 ends in 2500 (307 - 50 =
    // 257, 2575 - 75 = 2500), so the empty row matches nothing.
    QCOMPARE(sheet.score(), QStringLiteral("5") + scoreSuffix);
}

void DivisionWindowTest::printsTheSheetAsShown_data()
{
    addForms();
}

void DivisionWindowTest::printsTheSheetAsShown()
{
    QFETCH(int, form);
    Sheet sheet(form);
    auto *print = sheet.get<CommandButton>(QStringLiteral("Command5"));
    sheet.start(3);
    // Grading fills in the corrections even though nothing was typed, which puts red digits on the
    // page.
    sheet.grade();
    click(print);
    QCOMPARE(sheet.printer.pages.size(), std::size_t{1});
    const QImage before = sheet.printer.pages[0];
    QCOMPARE(before.size(), sheet.window->size());

    // A red correction is on the page.
    const QRect quotientCorrection = sheet.box("Text22", 0)->geometry();
    bool red = false;
    // Both loops end at the first red pixel. The edges of a `QRect` are inclusive, hence the <=,
    // and the thresholds leave room for smoothed glyph edges.
    for (int y = quotientCorrection.top(); y <= quotientCorrection.bottom() && !red; ++y) {
        for (int x = quotientCorrection.left(); x <= quotientCorrection.right() && !red; ++x) {
            const QColor c = before.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QVERIFY(red);

    TextBox *name = sheet.box("Text11", 5);
    type(name, QStringLiteral("Hanako"));
    click(print);
    QCOMPARE(sheet.printer.pages.size(), std::size_t{2});
    const QImage after = sheet.printer.pages[1];
    // The name box has to differ between the two pages, while the title, which nobody touched, has
    // to be identical.
    QVERIFY(before.copy(name->geometry()) != after.copy(name->geometry()));
    const QRect title = sheet.label("Label6(3)")->geometry();
    QCOMPARE(before.copy(title), after.copy(title));
    QCOMPARE(name->text(), QStringLiteral("Hanako"));
}

// QTEST_MAIN provides a `main` with an application object, which the widgets need.
QTEST_MAIN(DivisionWindowTest)
#include "division_window_test.moc"
