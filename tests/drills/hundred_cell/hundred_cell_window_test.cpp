/*
 * Drives the hundred-cell drill windows through key presses and button clicks, and compares what
 * they show with answers worked out separately in whole hundredths. A test usually opens a form,
 * chooses an operation, queues random values, starts, types into the 10 by 10 cells and grades.
 * The values must be queued before the start, because the start draws the twenty head numbers from
 * them. The fixture holds one harness, for Form9 or Form10, and drops it after each data row.
 * Form11 is opened only by the tests of design and painting, which keep a harness of their own.
 */
#include "drills/hundred_cell/form10.h"
#include "drills/hundred_cell/form11.h"
#include "drills/hundred_cell/form9.h"
#include "drills/hundred_cell/hundred_cell_rules.h"
#include "frame/number_rules.h"
#include "tests/support/drill_sheet.h"
#include "tests/support/hundredths.h"
#include "tests/support/painted.h"

#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace kivora;
using kivora::test::hundredthsOf;
using kivora::test::hundredthsText;
using kivora::test::type;

namespace {

// Compared exactly, spaces included: full marks must read "100  てん ".
const QString suffix = QStringLiteral("  てん ");
// A grading on Form10 puts this in place of the instruction; Form9 keeps the instruction it had.
const QString gradingNote = QStringLiteral(" まちがってる　答えは　赤色になるよ！　");

// Each row is a control array of its own. Arrays count from 1 and their elements from 0, so row 3,
// column 5 is element 5 of Text4.
QString cellName(int r, int c)
{
    return arrayName(QStringLiteral("Text%1").arg(r + 1), c);
}

// A pupil writes decimals with both places (1.50, 0.20); whole numbers plainly.
QString typedText(qint64 hundredths, bool decimals)
{
    // For example, 150 hundredths give "1.50" on a decimal sheet, while 1200 give "12" on a
    // whole-number one. The plain form drops any hundredths, so it suits whole answers only.
    return decimals ? test::withTwoPlaces(hundredths) : QString::number(hundredths / 100);
}

// The right answer, in hundredths, of a cell whose heads show these numbers.
qint64 answerOf(Operation operation, qint64 column, qint64 row)
{
    // Sums and differences need no scaling, since both operands are in hundredths already.
    switch (operation) {
    case Operation::Add:
        return column + row;
    case Operation::Subtract:
        return column - row;
    case Operation::Multiply:
        // Both factors go back to whole numbers first: 300 and 400 give 3 × 4 × 100 = 1200. This
        // holds for whole heads only, as a head of 0.70 would count as 0.
        return column / 100 * (row / 100) * 100;
    case Operation::Divide:
        break;
    }
    // The scale cancels in the division, and dividing first drops the remainder: 700 and 200 give
    // 3, then 300. Multiplying first would give 350, a quotient with a fraction. The row must not
    // be 0.
    return column / row * 100;
}

// Draws that spread over every range: the golden-ratio sequence.
void queueVariedDraws(test::ScriptedRandom &random, int count = 20)
{
    // Counting starts at 1 because 0 would give a draw of exactly 0. The first values are about
    // 0.618, 0.236 and 0.854. The sequence is the same on each call, so a second generator can
    // replay a start. Twenty values serve ten columns and ten rows.
    for (int i = 1; i <= count; ++i) {
        const double r = std::fmod(i * 0.6180339887498949, 1.0);
        random.queue(static_cast<float>(r));
    }
}

// The heads of a start that is not a division sheet, as randomWhole(count, first) of each range.
struct HeadDraws {
    // Count and first number span the range: 9 from 1 means 1 to 9, and 9 from 11 means 11 to 19.
    // They must match the range that the chosen block draws from, or the queued value lands on
    // another number.
    int columnCount;
    int columnFirst;
    // The numbers as drawn, before a decimal sheet scales them: on Form10 a 1 at level one becomes
    // 0.1, and a 908 at level three becomes 9.08.
    std::array<int, 10> columns;
    int rowCount;
    int rowFirst;
    std::array<int, 10> rows;
};

// Selects the whole text of a cell and deletes it, as a pupil does.
void clearCell(MultiLineTextBox *box)
{
    // Real key presses take the path a pupil's input takes, which setting the text directly would
    // bypass.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

// Any of the three hundred-cell windows, as the menu opens it.
std::unique_ptr<test::DrillSheetBase> openSheet(DrillForm form)
{
    // The caller owns the harness, and the window goes with it. The base type gives no access to
    // the game state, so tests that need it use the fixture's open() instead.
    switch (form) {
    case DrillForm::Form9:
        return std::make_unique<test::DrillSheet<Form9>>();
    case DrillForm::Form10:
        return std::make_unique<test::DrillSheet<Form10>>();
    default:
        return std::make_unique<test::DrillSheet<Form11>>();
    }
}

// Columns go in before rows because a start draws them in that order; swapped, each number would
// be read against the other range.
void queueHeads(test::ScriptedRandom &random, const HeadDraws &draws)
{
    for (int column : draws.columns)
        random.queueWhole(column, draws.columnCount, draws.columnFirst);
    for (int row : draws.rows)
        random.queueWhole(row, draws.rowCount, draws.rowFirst);
}

} // namespace

// The hundred-cell games as a pupil uses them: options, スタート, typing into
// the cells, さいてん, and reading the sheet.
class HundredCellWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test function.
    void initTestCase() { test::initialiseTestPlatform(); }
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so the two names must change together.
    void gridDesign_data();
    void gridDesign();
    void gridLooks_data();
    void gridLooks();
    void cellsPaintTheClassicLook_data();
    void cellsPaintTheClassicLook();
    void longCorrectionShowsFromItsFirstCharacter();
    void startShowsTheChosenBlock_data();
    void startShowsTheChosenBlock();
    void rightAnswersScoreFullMarks_data();
    void rightAnswersScoreFullMarks();
    void untouchedSheetIsCorrectedEverywhere_data();
    void untouchedSheetIsCorrectedEverywhere();
    void operationSwitchedBeforeGrading();
    void decimalSheetGradedByAnotherOperation();
    void divisionByARowNumberThatRoundsToZero();
    void gradingTwiceGradesTheSameNumbers_data();
    void gradingTwiceGradesTheSameNumbers();
    void productsOfDecimalsMayNotReadBack();
    void correctedCellStaysRed();
    void reopenedWindowGradesTheStoredNumbers_data();
    void reopenedWindowGradesTheStoredNumbers();
    void gradingBeforeAnyStart_data();
    void gradingBeforeAnyStart();
    void fullWidthAnswersCount();
    void numbersBeyondSingleRangeCountNowhere();

private:
    // Handles Form9 and Form10 only; whatever is not Form9 opens as Form10.
    void open(DrillForm form);
    void reopen();
    // Leaving the level out selects level one; it does not keep the level chosen before.
    void choose(Operation operation, Level level = Level::One);
    void start() { sheet().start(); }
    void grade() { sheet().grade(); }
    // The game window on the screen, through the harness of every drill window.
    test::DrillSheetBase &sheet() const;
    // Looked up on each call, so it follows the harness across a reopen. A reference kept from
    // before the reopen should not be relied on.
    DrillWindow &window() const { return *sheet().drillWindow(); }
    test::ScriptedRandom &random() const { return sheet().random; }
    // Goes through the typed harness pointers, as sheet() returns only their common base.
    HundredCellGameState &state() const { return m_form9 ? m_form9->state : m_form10->state; }
    MultiLineTextBox *cell(int r, int c) const { return sheet().get<MultiLineTextBox>(cellName(r, c)); }
    Label *label(const QString &name) const { return sheet().get<Label>(name); }
    // Indexes 0 to 9 are the column numbers; index 10 is the corner cell, which shows the sign of
    // the operation.
    Label *columnHead(int c) const { return label(arrayName(QStringLiteral("Label1"), c)); }
    Label *rowHead(int r) const { return label(arrayName(QStringLiteral("Label2"), r)); }
    QString scoreText() const { return label(QStringLiteral("Label9"))->text(); }
    QString instructionText() const { return label(QStringLiteral("Label3"))->text(); }
    // The right answers of the sheet shown, in hundredths, [r][c].
    std::array<std::array<qint64, 10>, 10> answersFromHeads(Operation operation) const;
    // The callback is asked for each cell in turn, row by row; an empty string leaves that cell
    // untouched.
    void typeEverywhere(const std::function<QString(int r, int c)> &text);

    // One of the two, with its state.
    std::unique_ptr<test::DrillSheet<Form9>> m_form9;
    // At most one of the two pointers is set during a test.
    std::unique_ptr<test::DrillSheet<Form10>> m_form10;
};

// Qt Test calls this after each test function and each data row. A Form9 harness left behind would
// be picked by sheet() even after a later test had opened Form10.
void HundredCellWindowTest::cleanup()
{
    m_form9.reset();
    m_form10.reset();
}

// open() must have run before, since one of the two pointers has to be set.
test::DrillSheetBase &HundredCellWindowTest::sheet() const
{
    if (m_form9)
        return *m_form9;
    return *m_form10;
}

void HundredCellWindowTest::open(DrillForm form)
{
    if (form == DrillForm::Form9)
        m_form9 = std::make_unique<test::DrillSheet<Form9>>();
    else
        m_form10 = std::make_unique<test::DrillSheet<Form10>>();
}

// The harness object stays and only its window is replaced, so the game state and the queued
// random values outlive the reopening.
void HundredCellWindowTest::reopen()
{
    if (m_form9)
        m_form9->quitAndReopen();
    else
        m_form10->quitAndReopen();
}

// Only the option buttons change here. The numbers, the corner sign and the instruction stay as
// they are; the next start or grading reads the choice.
void HundredCellWindowTest::choose(Operation operation, Level level)
{
    sheet().chooseOperation(operation);
    sheet().chooseLevel(static_cast<int>(level));
    // A failing check returns from this helper alone: the calling test is marked as failed but
    // runs on.
    QVERIFY(sheet().operationButton(operation)->isChecked());
    QVERIFY(sheet().levelButton(static_cast<int>(level))->isChecked());
}

// Reads the numbers off the labels, as a pupil would, and not from the game state, so a head that
// shows something else than the stored number makes the scores differ. Call it after a start,
// while the heads hold numbers, and for a division only when no row is 0.
std::array<std::array<qint64, 10>, 10> HundredCellWindowTest::answersFromHeads(Operation operation) const
{
    std::array<std::array<qint64, 10>, 10> answers{};
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            answers[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                answerOf(operation, hundredthsOf(columnHead(c)->text()), hundredthsOf(rowHead(r)->text()));
        }
    }
    return answers;
}

void HundredCellWindowTest::typeEverywhere(const std::function<QString(int r, int c)> &text)
{
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const QString t = text(r, c);
            // Skipping the call spares the cell focus and key events as well, so it is graded as
            // never touched.
            if (!t.isEmpty())
                type(cell(r, c), t);
        }
    }
}

void HundredCellWindowTest::gridDesign_data()
{
    QTest::addColumn<DrillForm>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("fontPixels");

    // Places in pixels: 15 twips to the pixel.
    for (const DrillForm form : {DrillForm::Form9, DrillForm::Form10}) {
        // The form's name goes into the row tag because both forms use the same control names.
        const char *f = form == DrillForm::Form9 ? "Form9 " : "Form10 ";
        auto row = [&](const char *name, QRect place, int font) {
            QTest::newRow((QByteArray(f) + name).constData())
                << form << QString::fromLatin1(name) << place << font;
        };
        // Cells are 40 pixels apart but 41 wide, and 24 apart but 25 high, so neighbours share one
        // pixel of border. The first cell and the last of a row pin the pitch: 72 + 9 × 40 = 432.
        row("Text1(0)", {72, 120, 41, 25}, 12);
        row("Text1(9)", {432, 120, 41, 25}, 12);
        // A cell from the middle checks both directions at once: 72 + 5 × 40 = 272 and 120 + 3 ×
        // 24 = 192.
        row("Text4(5)", {272, 192, 41, 25}, 12);
        row("Text10(9)", {432, 336, 41, 25}, 12);
        row("Label1(0)", {72, 96, 41, 25}, 15);
        row("Label1(9)", {432, 96, 41, 25}, 15);
        // The corner lies one step left of the first column head, 72 - 40 = 32, and one step above
        // the first row head.
        row("Label1(10)", {32, 96, 41, 25}, 15);
        row("Label2(0)", {32, 120, 41, 25}, 15);
        row("Label2(9)", {32, 336, 41, 25}, 15);
    }
    auto row = [](const char *name, QRect place, int font) {
        QTest::newRow((QByteArray("Form11 ") + name).constData())
            << DrillForm::Form11 << QString::fromLatin1(name) << place << font;
    };
    // The Form11 grid has the same pitch but sits 16 pixels higher.
    row("Text1(0)", {72, 104, 41, 25}, 12);
    row("Text10(9)", {432, 320, 41, 25}, 12);
    row("Label1(0)", {72, 80, 41, 25}, 19);
    // This head is 49 wide where the others listed are 41. It ends at 192 + 49 = 241 and so
    // reaches 9 pixels into the next one, which starts at 232.
    row("Label1(3)", {192, 80, 49, 25}, 19);
    row("Label1(4)", {232, 80, 41, 25}, 19);
    row("Label1(10)", {32, 80, 41, 25}, 21);
    row("Label2(0)", {32, 104, 41, 25}, 19);
    // Rows still step by 24, as 104 + 7 × 24 = 272, but this head and the last one are 33 high
    // instead of 25.
    row("Label2(7)", {32, 272, 41, 33}, 19);
    row("Label2(8)", {32, 296, 41, 25}, 19);
    row("Label2(9)", {32, 320, 41, 33}, 19);
}

void HundredCellWindowTest::gridDesign()
{
    QFETCH(DrillForm, form);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, fontPixels);

    // A local harness is needed because the rows include Form11, which the fixture cannot hold. It
    // hides the fixture's sheet() within this test.
    const std::unique_ptr<test::DrillSheetBase> sheet = openSheet(form);
    auto *control = sheet->drillWindow()->findChild<QWidget *>(name);
    // The lookup gives null for a name that the window lacks, so this check must precede the uses
    // below.
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->font().pixelSize(), fontPixels);
    QVERIFY(control->font().bold());
    QCOMPARE(control->font().family(), gothicFamily());
}

void HundredCellWindowTest::gridLooks_data()
{
    QTest::addColumn<DrillForm>("form");
    QTest::newRow("Form9") << DrillForm::Form9;
    QTest::newRow("Form10") << DrillForm::Form10;
    QTest::newRow("Form11") << DrillForm::Form11;
}

// Colours, borders and alignment of the grid as a window opens, before any start.
void HundredCellWindowTest::gridLooks()
{
    QFETCH(DrillForm, form);
    const std::unique_ptr<test::DrillSheetBase> sheet = openSheet(form);
    const DrillWindow *window = sheet->drillWindow();

    // An untouched box supplies the default colours, so the expectation follows the style and
    // palette of the platform instead of fixed values.
    const QLineEdit plainBox;
    const QColor defaultBack = plainBox.palette().color(QPalette::Base);
    const QColor defaultText = plainBox.palette().color(QPalette::Text);
    const bool wordProblems = form == DrillForm::Form11;
    const QColor cyan(0xC0, 0xFF, 0xFF);

    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            auto *box = window->findChild<MultiLineTextBox *>(cellName(r, c));
            QVERIFY(box);
            QVERIFY(box->text().isEmpty());
            // Tests the horizontal flag alone; the vertical alignment may be anything.
            QVERIFY(box->alignment() & Qt::AlignHCenter);
            QVERIFY(box->hasBorder());
            QColor back = wordProblems ? cyan : defaultBack;
            QColor text = defaultText;
            // The first cell has colours of its own on two of the forms: a white ground on Form9
            // and Form10, and red text on Form9 only.
            if (!wordProblems && r == 0 && c == 0) {
                back = QColor(Qt::white);
                if (form == DrillForm::Form9)
                    text = QColor(0xFF, 0x00, 0x00);
            }
            QCOMPARE(box->palette().color(QPalette::Base), back);
            QCOMPARE(box->textColor(), text);
        }
    }
    for (int i = 0; i <= 10; ++i) {
        auto *head = window->findChild<Label *>(arrayName(QStringLiteral("Label1"), i));
        // There are eleven column labels, counting the corner, but ten row labels, so the last
        // pass has no row head and the loop below skips the null.
        auto *rowHead = i < 10 ? window->findChild<Label *>(arrayName(QStringLiteral("Label2"), i)) : nullptr;
        for (Label *l : {head, rowHead}) {
            if (!l)
                continue;
            QVERIFY(l->text().isEmpty());
            QVERIFY(l->alignment() & Qt::AlignHCenter);
            // A label paints its ground only when this flag is set, so the colours further down
            // are checked just on the forms that fill their heads.
            QCOMPARE(l->autoFillBackground(), !wordProblems);
            QCOMPARE(l->frameShape(), wordProblems ? QFrame::NoFrame : QFrame::Box);
        }
        if (!wordProblems) {
            // The corner, index 10, has the same green as the column heads.
            QCOMPARE(head->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
            if (rowHead)
                QCOMPARE(rowHead->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
        }
    }
}

void HundredCellWindowTest::cellsPaintTheClassicLook_data()
{
    // Both tests run once per form, so a form added there is covered here too.
    gridLooks_data();
}

// The cells as painted on the window after a start: sunken edges, the last
// cell's whole, and a typed answer at the height of its row's number.
void HundredCellWindowTest::cellsPaintTheClassicLook()
{
    QFETCH(DrillForm, form);
    const std::unique_ptr<test::DrillSheetBase> sheet = openSheet(form);
    // Must come before the start, which takes its twenty draws from this queue.
    queueVariedDraws(sheet->random);
    sheet->start();
    auto *window = sheet->drillWindow();
    // The fixture's cell() would look at the fixture's own harness, which this test never opens.
    auto cellAt = [&](int r, int c) { return sheet->get<MultiLineTextBox>(cellName(r, c)); };
    type(cellAt(3, 0), QStringLiteral("58"));
    window->setFocus(); // no caret in the cell
    const QImage image = test::painted(window);

    // The typed digits start as high as the row's number beside them.
    MultiLineTextBox *typed = cellAt(3, 0);
    // Two pixels come off each side so that the sunken border does not count as ink of the digits.
    const QRect cellInside = test::placeOnWindow(typed).adjusted(2, 2, -2, -2);
    const auto cellInk = test::inkRows(image, cellInside, typed->palette().color(QPalette::Base));
    Label *head = sheet->label("Label2", 3);
    const QRect headPlace = test::placeOnWindow(head);
    // The ground is sampled near the bottom right corner, clear of the frame and of the centred
    // digits, because its colour differs between the forms.
    const QColor headBack = image.pixelColor(headPlace.right() - 2, headPlace.bottom() - 2);
    const auto headInk = test::inkRows(image, headPlace.adjusted(2, 1, -2, -1), headBack);
    // Both places must contain ink before their heights can be compared.
    QVERIFY(cellInk.first > 0 && headInk.first > 0);
    // One pixel of difference is allowed, as the cell is set in 12 pixel type and the head in 15,
    // or 19 on Form11.
    QVERIFY2(std::abs(cellInk.first - headInk.first) <= 1,
             qPrintable(QStringLiteral("cell %1, row number %2").arg(cellInk.first).arg(headInk.first)));

    // The cells overlap by a pixel, so the last one shows its edge whole, and
    // every other cell its top and left side.
    const QRect last = test::placeOnWindow(cellAt(9, 9));
    // The helper describes what is wrong as text, so comparing with an empty string prints the
    // reason on failure.
    QCOMPARE(test::sunkenEdgeFault(image, last), QString());
    const QRect inner = test::placeOnWindow(cellAt(4, 5));
    // The sunken edge is two lines deep, mid grey outside and dark grey inside. It is sampled
    // halfway along the top and left sides, away from the corners.
    QCOMPARE(image.pixelColor(inner.center().x(), inner.top()), QColor(0x80, 0x80, 0x80));
    QCOMPARE(image.pixelColor(inner.center().x(), inner.top() + 1), QColor(0x40, 0x40, 0x40));
    QCOMPARE(image.pixelColor(inner.left(), inner.center().y()), QColor(0x80, 0x80, 0x80));
    QCOMPARE(image.pixelColor(inner.left() + 1, inner.center().y()), QColor(0x40, 0x40, 0x40));
}

void HundredCellWindowTest::longCorrectionShowsFromItsFirstCharacter()
{
    // A sheet started for adding and graded as products: 9.08 × 9.43 has more
    // digits than a cell holds.
    open(DrillForm::Form10);
    choose(Operation::Add, Level::Three);
    // At level three the draws are hundredths from 1 to 999, so 908 becomes 9.08 and 943 becomes
    // 9.43.
    HeadDraws heads{999, 1, {}, 999, 1, {}};
    heads.columns.fill(908);
    heads.rows.fill(943);
    queueHeads(random(), heads);
    start();
    // Switched after the start so that the decimal heads of the addition remain. The level is
    // repeated because choose() would otherwise fall back to level one.
    choose(Operation::Multiply, Level::Three);
    grade();
    MultiLineTextBox *corrected = cell(5, 5);
    const QString product = corrected->text();
    // Makes sure the text really overflows; with a shorter one the image comparisons below would
    // show nothing about cutting.
    QVERIFY(corrected->fontMetrics().horizontalAdvance(product) > corrected->width());

    // The cell shows what a box of its look shows when the text is written
    // into it afresh: the text from its first character, its end cut.
    QWidget reference;
    DesignBuilder b(&reference);
    // Has to match a corrected cell in font, colour, alignment and border, or the images would
    // differ for reasons unrelated to the text.
    const Look look{.font = gothic(9), .fore = correctionRed, .align = Align::Center, .border = true};
    // Design sizes are in twips: 615 / 15 = 41 and 375 / 15 = 25 pixels, the size of a grid cell.
    MultiLineTextBox *fresh = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 615, 375}, look);
    reference.show();
    // Takes the focus off the cells, as a caret would make the images differ.
    window().setFocus();
    auto freshlyShown = [&](const QString &text) {
        fresh->setText(text);
        return test::painted(fresh);
    };
    const QImage shown = test::painted(corrected);
    QCOMPARE(shown, freshlyShown(product));
    // The exact product is 85.6244, so its first digit is 8. Putting a 3 there must change the
    // picture, which proves that the first character is visible.
    QVERIFY(shown != freshlyShown(QLatin1Char('3') + product.mid(1)));
    // Changing the last character must leave the picture alike, which proves that the end is what
    // gets cut.
    QCOMPARE(shown, freshlyShown(product.left(product.size() - 1) + QLatin1Char('1')));
}

// Two forms, three levels and four operations make 24 rows. Two further tests reuse them, so a
// change here alters their coverage as well.
void HundredCellWindowTest::startShowsTheChosenBlock_data()
{
    QTest::addColumn<DrillForm>("form");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("instruction");

    using enum Operation;
    // The texts are compared character by character, so the small differences in wording and
    // spacing between the operations matter.
    const QString add = QStringLiteral("みどり色のカズと き色のカズを たしてください。");
    const QString subtract = QStringLiteral("みどりのカズからき色のカズを ひいてください。");
    const QString multiply = QStringLiteral("みどり色のカズと き色のカズを かけてください。");
    for (const DrillForm form : {DrillForm::Form9, DrillForm::Form10}) {
        const bool f9 = form == DrillForm::Form9;
        // Differs from the text for the other levels only by a full-width space at the end; it
        // applies to level one.
        const QString divideFirst =
            f9 ? QStringLiteral("わりざん、 答えだけ　あまりはいらない。　")
               : QStringLiteral(
                     "みどり色のカズを き色のカズでわってください。答えだけ　あまりはいらない。　");
        const QString divide =
            f9 ? QStringLiteral("わりざん、 答えだけ　あまりはいらない。")
               : QStringLiteral("みどり色のカズを き色のカズでわってください。答えだけ　あまりはいらない。");
        for (const Level level : {Level::One, Level::Two, Level::Three}) {
            const QByteArray name =
                QByteArray(f9 ? "Form9" : "Form10") + " level " + QByteArray::number(static_cast<int>(level));
            QTest::newRow(name + " add") << form << Add << level << QStringLiteral("＋") << add;
            QTest::newRow(name + " subtract")
                << form << Subtract << level << QStringLiteral("－") << subtract;
            QTest::newRow(name + " multiply") << form << Multiply << level << QStringLiteral("×") << multiply;
            QTest::newRow(name + " divide") << form << Divide << level << QStringLiteral("÷")
                                            << (level == Level::One ? divideFirst : divide);
        }
    }
}

void HundredCellWindowTest::startShowsTheChosenBlock()
{
    QFETCH(DrillForm, form);
    QFETCH(Operation, operation);
    QFETCH(Level, level);
    QFETCH(QString, sign);
    QFETCH(QString, instruction);

    open(form);
    // Checked before the start, which replaces the prompt.
    QCOMPARE(instructionText(), longLoadPrompt());
    choose(operation, level);
    queueVariedDraws(random());
    start();

    // One draw for each of the ten columns and ten rows; the grid itself needs none.
    QCOMPARE(random().draws, 20);
    QCOMPARE(random().extraDraws, 0);
    QCOMPARE(columnHead(10)->text(), sign);
    QCOMPARE(instructionText(), instruction);

    // The heads show the numbers of the chosen block's draws from the same values.
    test::ScriptedRandom same;
    // A second generator with the same values replays the round outside the window. The numbers
    // agree only if the window passed the right game, operation and level to the drawing.
    queueVariedDraws(same);
    hundredcell::ProblemSet expected;
    const hundredcell::Game game =
        form == DrillForm::Form9 ? hundredcell::Game::WholeNumbers : hundredcell::Game::Decimals;
    hundredcell::drawRound(expected, same, game, operation, level);
    for (int i = 0; i < 10; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Both sides are compared: the stored numbers are what a grading reads, the labels what
        // the pupil reads.
        QCOMPARE(state().problems.colNumbers[n], expected.colNumbers[n]);
        QCOMPARE(state().problems.rowNumbers[n], expected.rowNumbers[n]);
        QCOMPARE(columnHead(i)->text(), numberText(expected.colNumbers[n]));
        QCOMPARE(rowHead(i)->text(), numberText(expected.rowNumbers[n]));
    }
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            QVERIFY(cell(r, c)->text().isEmpty());
            // The start sets the ink too: on Form9 the first cell opens with red text and must be
            // navy by now.
            QCOMPARE(cell(r, c)->textColor(), entryNavy);
        }
    }
    QVERIFY(scoreText().isEmpty());
    QVERIFY(window().stopwatchTimer().isActive());
}

void HundredCellWindowTest::rightAnswersScoreFullMarks_data()
{
    startShowsTheChosenBlock_data();
}

void HundredCellWindowTest::rightAnswersScoreFullMarks()
{
    QFETCH(DrillForm, form);
    QFETCH(Operation, operation);
    QFETCH(Level, level);
    QFETCH(QString, instruction);

    open(form);
    choose(operation, level);
    queueVariedDraws(random());
    start();

    // The pupil reads the twenty heads and works every cell out.
    const bool decimals = form == DrillForm::Form10;
    // Taken between the start and the typing, the only time the heads are filled and the grid is
    // still empty.
    const auto answers = answersFromHeads(operation);
    typeEverywhere([&](int r, int c) {
        return typedText(answers[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], decimals);
    });
    grade();

    // Each cell is worth one point.
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
    QVERIFY(!window().stopwatchTimer().isActive());
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(cell(r, c)->textColor(), entryNavy);
            // A right answer keeps the pupil's own writing, such as "1.50", and is not rewritten
            // in the shorter form of a correction.
            QCOMPARE(cell(r, c)->text(),
                     typedText(answers[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], decimals));
        }
    }
    QCOMPARE(instructionText(), form == DrillForm::Form10 ? gradingNote : instruction);
    // The corner and heads stay those of the start.
    QCOMPARE(answersFromHeads(operation), answers);
}

void HundredCellWindowTest::untouchedSheetIsCorrectedEverywhere_data()
{
    startShowsTheChosenBlock_data();
}

void HundredCellWindowTest::untouchedSheetIsCorrectedEverywhere()
{
    QFETCH(DrillForm, form);
    QFETCH(Operation, operation);
    QFETCH(Level, level);

    open(form);
    choose(operation, level);
    queueVariedDraws(random());
    start();
    const auto answers = answersFromHeads(operation);
    grade();

    // An empty cell counts as wrong, even where the answer is 0.
    QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(cell(r, c)->textColor(), correctionRed);
            // Corrections appear without padding zeros, 0.8 and not 0.80, hence a different helper
            // than for typed text.
            QCOMPARE(cell(r, c)->text(),
                     hundredthsText(answers[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        }
    }

    // A new start empties the sheet again for the next round.
    queueVariedDraws(random());
    // The first start used up its twenty draws, so the second one needs the fresh queue.
    start();
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            QVERIFY(cell(r, c)->text().isEmpty());
            // Every cell was red after the grading, so this shows that the start resets the colour
            // along with the text.
            QCOMPARE(cell(r, c)->textColor(), entryNavy);
        }
    }
    QVERIFY(scoreText().isEmpty());
    QVERIFY(instructionText() != gradingNote);
}

void HundredCellWindowTest::operationSwitchedBeforeGrading()
{
    open(DrillForm::Form9);
    choose(Operation::Add, Level::One);
    // Both heads run from 2 to 11, so the column shows c + 2 and the row r + 2.
    queueHeads(random(), {199, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 99, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    start();
    const auto sums = answersFromHeads(Operation::Add);
    typeEverywhere([&](int r, int c) { return typedText(sums[std::size_t(r)][std::size_t(c)], false); });

    // Neither the level nor the sheet's look changes what the grading reads:
    // only the operation chosen now.
    choose(Operation::Multiply, Level::Three);
    grade();
    // Sign and instruction are written by a start, so they still speak of adding although the
    // grading multiplied.
    QCOMPARE(columnHead(10)->text(), QStringLiteral("＋"));
    QCOMPARE(instructionText(), QStringLiteral("みどり色のカズと き色のカズを たしてください。"));
    // Only 2 + 2 is also 2 × 2.
    QCOMPARE(scoreText(), QStringLiteral("1") + suffix);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const int product = (c + 2) * (r + 2);
            if (r == 0 && c == 0) {
                QCOMPARE(cell(r, c)->text(), QStringLiteral("4"));
                QCOMPARE(cell(r, c)->textColor(), entryNavy);
            } else {
                // For example, row 0, column 1 holds the typed sum 3 + 2 = 5 and is corrected to 3
                // × 2 = 6.
                QCOMPARE(cell(r, c)->text(), QString::number(product));
                QCOMPARE(cell(r, c)->textColor(), correctionRed);
            }
        }
    }

    // Graded again by division: 4 ÷ 2 is 2 and the products divide back to their column.
    choose(Operation::Divide, Level::One);
    grade();
    int right = 0;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const int quotient = (c + 2) / (r + 2);
            // What stands in the cell before this grading: the 4 that was kept, or the product
            // written as a correction. Row 0, column 1 shows 6 against a quotient of 3 / 2 = 1, so
            // it is corrected to 1.
            const int shown = (r == 0 && c == 0) ? 4 : (c + 2) * (r + 2);
            if (shown == quotient)
                ++right;
            else
                QCOMPARE(cell(r, c)->text(), QString::number(quotient));
        }
    }
    QCOMPARE(scoreText(), QString::number(right) + suffix);
}

void HundredCellWindowTest::decimalSheetGradedByAnotherOperation()
{
    // Columns 0.1 to 0.9 and 0.5, rows 0.9 down to 0.1 and 0.6.
    open(DrillForm::Form10);
    choose(Operation::Add, Level::One);
    // Level one of this addition draws tenths, so a 1 stands for 0.1.
    queueHeads(random(), {9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 5}, 9, 1, {9, 8, 7, 6, 5, 4, 3, 2, 1, 6}});
    start();
    QCOMPARE(columnHead(0)->text(), QStringLiteral("0.1"));
    QCOMPARE(rowHead(0)->text(), QStringLiteral("0.9"));

    // Graded as differences, a column below its row gives a negative result.
    choose(Operation::Subtract);
    // Column 0.1 less row 0.9 is -0.8. It is the only cell filled in, hence the single point
    // below.
    type(cell(0, 0), QStringLiteral("-0.8"));
    grade();
    QCOMPARE(cell(0, 0)->textColor(), entryNavy);
    QCOMPARE(scoreText(), QStringLiteral("1") + suffix);
    QCOMPARE(cell(0, 1)->text(), QStringLiteral("-0.7"));
    // Equal heads must give a plain "0", without a minus sign or a remnant of the decimal
    // arithmetic.
    QCOMPARE(cell(8, 0)->text(), QStringLiteral("0"));
    QCOMPARE(cell(0, 8)->text(), QStringLiteral("0"));
    QCOMPARE(cell(8, 8)->text(), QStringLiteral("0.8"));
    QCOMPARE(instructionText(), gradingNote);
}

// A division by a row number that rounds to 0 has no quotient: no text counts
// there, and the cell is emptied in red instead of showing a number.
void HundredCellWindowTest::divisionByARowNumberThatRoundsToZero()
{
    open(DrillForm::Form10);
    choose(Operation::Add, Level::One);
    // Rows 0.1 to 0.5 round to 0, rows 0.6 to 0.9 to 1; so do the columns.
    queueHeads(random(), {9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 6}, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 5}});
    // Started as an addition to get heads below 1, and graded as a division later on.
    start();
    // The pupil answers every cell, with 0 where there is nothing to divide by.
    auto roundsToOne = [](int tenths) { return tenths >= 6; };
    const std::array<int, 10> columns{1, 2, 3, 4, 5, 6, 7, 8, 9, 6};
    const std::array<int, 10> rows{1, 2, 3, 4, 5, 6, 7, 8, 9, 5};
    typeEverywhere([&](int r, int c) {
        if (!roundsToOne(rows[std::size_t(r)]))
            return QStringLiteral("0");
        // A column of 0.6 counts as 1, and 1 / 1 is 1; a column of 0.1 counts as 0, and 0 / 1 is
        // 0.
        return QString::number(roundsToOne(columns[std::size_t(c)]) ? 1 : 0);
    });

    choose(Operation::Divide);
    // The second round grades the cells that the first one emptied; they must stay without a
    // point.
    for (int round = 0; round < 2; ++round) {
        grade();
        int answerable = 0;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                if (roundsToOne(rows[std::size_t(r)])) {
                    ++answerable;
                    QCOMPARE(cell(r, c)->textColor(), entryNavy);
                } else {
                    QCOMPARE(cell(r, c)->text(), QString());
                    QCOMPARE(cell(r, c)->textColor(), correctionRed);
                }
            }
        }
        // Four of the ten rows, 0.6 to 0.9, round to 1, and each has ten cells.
        QCOMPARE(answerable, 40);
        QCOMPARE(scoreText(), QStringLiteral("40") + suffix);
        // Where there is no quotient the stored result is 0, yet a typed 0 earned nothing. The
        // score therefore cannot rest on the stored result alone.
        QCOMPARE(state().problems.results[0][0], 0.0f);
    }
}

void HundredCellWindowTest::gradingTwiceGradesTheSameNumbers_data()
{
    QTest::addColumn<DrillForm>("form");
    QTest::addColumn<Operation>("operation");
    QTest::newRow("Form9 add") << DrillForm::Form9 << Operation::Add;
    QTest::newRow("Form9 divide") << DrillForm::Form9 << Operation::Divide;
    QTest::newRow("Form10 add") << DrillForm::Form10 << Operation::Add;
    QTest::newRow("Form10 subtract") << DrillForm::Form10 << Operation::Subtract;
}

void HundredCellWindowTest::gradingTwiceGradesTheSameNumbers()
{
    QFETCH(DrillForm, form);
    QFETCH(Operation, operation);

    open(form);
    choose(operation, Level::Three);
    queueVariedDraws(random());
    start();
    const bool decimals = form == DrillForm::Form10;
    const auto answers = answersFromHeads(operation);
    // Right in a third of the cells, one more than right in another third,
    // and the rest left empty.
    typeEverywhere([&](int r, int c) {
        const qint64 answer = answers[std::size_t(r)][std::size_t(c)];
        switch ((r + c) % 3) {
        case 0:
            return typedText(answer, decimals);
        case 1:
            // A hundred hundredths make one whole, so the answer is wrong by exactly 1.
            return typedText(answer + 100, decimals);
        default:
            return QString();
        }
    });
    int right = 0;
    // Comes to 34: four of the indexes 0 to 9 leave remainder 0 and three each leave 1 and 2,
    // which gives 4 × 4 + 3 × 3 + 3 × 3.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            right += (r + c) % 3 == 0;
    grade();
    QCOMPARE(scoreText(), QString::number(right) + suffix);

    // The corrections now stand in the cells and read back as their results.
    random().draws = 0;
    grade();
    QCOMPARE(random().draws, 0);
    // The 34 answers typed right and the 66 corrections now all count.
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const qint64 answer = answers[std::size_t(r)][std::size_t(c)];
            const bool typedRight = (r + c) % 3 == 0;
            // The colour tells what the first grading found: a corrected cell stays red although
            // it now earns its point.
            QCOMPARE(cell(r, c)->textColor(), typedRight ? entryNavy : correctionRed);
            QCOMPARE(cell(r, c)->text(), typedRight ? typedText(answer, decimals) : hundredthsText(answer));
        }
    }
}

void HundredCellWindowTest::productsOfDecimalsMayNotReadBack()
{
    // Every column 0.7 and every row 0.3: the unrounded single product of
    // the two shows as 0.21 but is not the single nearest to 0.21.
    open(DrillForm::Form10);
    queueHeads(random(), {9, 1, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 9, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}});
    start();
    // Chosen after the start, so the factors keep their decimals.
    choose(Operation::Multiply);
    type(cell(4, 4), QStringLiteral("0.21"));
    // The typed 0.21 and the correction "0.21" both read as the single nearest to 0.21, and the
    // comparison with the product is exact. So the second round gives no points either, even with
    // every cell filled.
    for (int round = 0; round < 2; ++round) {
        grade();
        QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
        QCOMPARE(cell(4, 4)->text(), QStringLiteral("0.21"));
        QCOMPARE(cell(9, 9)->text(), QStringLiteral("0.21"));
        QCOMPARE(cell(9, 9)->textColor(), correctionRed);
    }
}

void HundredCellWindowTest::correctedCellStaysRed()
{
    open(DrillForm::Form9);
    queueHeads(random(),
               {199, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 99}, 99, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    start();
    // Column 20 plus row 3 is 23, so 7 is wrong.
    type(cell(2, 1), QStringLiteral("7"));
    grade();
    QCOMPARE(cell(2, 1)->text(), QStringLiteral("23"));
    QCOMPARE(cell(2, 1)->textColor(), correctionRed);

    // The pupil clears the corrected cell and writes the answer in.
    clearCell(cell(2, 1));
    QVERIFY(cell(2, 1)->text().isEmpty());
    // The space inside is skipped, so this reads as 23.
    type(cell(2, 1), QStringLiteral("2 3"));
    // Neither clearing nor typing brings the navy back.
    QCOMPARE(cell(2, 1)->textColor(), correctionRed);
    // Text after a line break is not read.
    clearCell(cell(3, 1));
    // Column 20 plus row 4 is 24, the part before the line break.
    type(cell(3, 1), QStringLiteral("24"));
    QTest::keyClick(cell(3, 1), Qt::Key_Return);
    type(cell(3, 1), QStringLiteral("5"));
    QCOMPARE(cell(3, 1)->text(), QStringLiteral("24\r\n5"));
    grade();
    QCOMPARE(cell(2, 1)->text(), QStringLiteral("2 3"));
    QCOMPARE(cell(2, 1)->textColor(), correctionRed);
    QCOMPARE(cell(3, 1)->text(), QStringLiteral("24\r\n5"));
    // The two rewritten cells count along with the 98 corrections left from the first grading.
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
}

void HundredCellWindowTest::reopenedWindowGradesTheStoredNumbers_data()
{
    QTest::addColumn<DrillForm>("form");
    QTest::newRow("Form9") << DrillForm::Form9;
    QTest::newRow("Form10") << DrillForm::Form10;
}

void HundredCellWindowTest::reopenedWindowGradesTheStoredNumbers()
{
    QFETCH(DrillForm, form);
    open(form);
    choose(Operation::Subtract, Level::Two);
    queueVariedDraws(random());
    start();
    // Copied before the reopening, because the new window opens with empty heads and the sums
    // below need the old numbers.
    std::array<QString, 10> columns;
    std::array<QString, 10> rows;
    for (int i = 0; i < 10; ++i) {
        columns[std::size_t(i)] = columnHead(i)->text();
        rows[std::size_t(i)] = rowHead(i)->text();
    }
    type(cell(0, 0), QStringLiteral("1"));
    reopen();

    // A fresh sheet from the design, with the last start's numbers kept unseen.
    QCOMPARE(instructionText(), longLoadPrompt());
    QVERIFY(columnHead(0)->text().isEmpty());
    QVERIFY(columnHead(10)->text().isEmpty());
    QVERIFY(cell(0, 0)->text().isEmpty());
    QVERIFY(scoreText().isEmpty());
    // The first option is addition, although the sheet had been started for subtraction.
    QVERIFY(sheet().get<OptionButton>(QStringLiteral("Option1"))->isChecked());

    // Graded at once with the opening's choice, addition: the sums of the stored numbers.
    grade();
    // The new grid is empty, so no cell can earn a point.
    QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
    QVERIFY(!window().stopwatchTimer().isActive());
    QVERIFY(label(QStringLiteral("Label4"))->text().isEmpty());
    // Grading writes corrections into the cells but does not bring the heads back.
    QVERIFY(columnHead(0)->text().isEmpty());
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const qint64 sum = hundredthsOf(columns[std::size_t(c)]) + hundredthsOf(rows[std::size_t(r)]);
            QCOMPARE(cell(r, c)->text(), hundredthsText(sum));
            QCOMPARE(cell(r, c)->textColor(), correctionRed);
        }
    }
    // Form9 leaves the instruction alone, so it still shows the prompt of the opening.
    QCOMPARE(instructionText(), form == DrillForm::Form10 ? gradingNote : longLoadPrompt());
}

void HundredCellWindowTest::gradingBeforeAnyStart_data()
{
    QTest::addColumn<DrillForm>("form");
    QTest::addColumn<Operation>("operation");
    for (const DrillForm form : {DrillForm::Form9, DrillForm::Form10}) {
        const QByteArray name = form == DrillForm::Form9 ? "Form9 " : "Form10 ";
        QTest::newRow(name + "add") << form << Operation::Add;
        QTest::newRow(name + "subtract") << form << Operation::Subtract;
        QTest::newRow(name + "multiply") << form << Operation::Multiply;
        QTest::newRow(name + "divide") << form << Operation::Divide;
    }
}

// Before the first start of the run every number is 0. A division has
// nothing to divide by, so no cell has an answer.
void HundredCellWindowTest::gradingBeforeAnyStart()
{
    QFETCH(DrillForm, form);
    QFETCH(Operation, operation);
    open(form);
    choose(operation);
    // A lone space reads as 0 and counts as an answer, unlike a cell left empty, which is
    // corrected to "0" in red.
    type(cell(5, 5), QStringLiteral(" "));
    type(cell(6, 6), QStringLiteral("0"));
    // Taken before the grading, since no start has set the navy yet and a right cell must simply
    // keep the colour it had.
    const QColor designColour = cell(5, 5)->textColor();
    grade();

    const bool divide = operation == Operation::Divide;
    // The space and the typed 0 earn one point each, except in a division, where nothing counts.
    QCOMPARE(scoreText(), QString::number(divide ? 0 : 2) + suffix);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const bool typed = (r == 5 && c == 5) || (r == 6 && c == 6);
            if (typed && !divide) {
                QCOMPARE(cell(r, c)->textColor(), designColour);
                // Leaves out the two answers that earned their point; in a division they are
                // emptied in red like the others.
                continue;
            }
            QCOMPARE(cell(r, c)->text(), divide ? QString() : QStringLiteral("0"));
            QCOMPARE(cell(r, c)->textColor(), correctionRed);
        }
    }
    QVERIFY(!window().stopwatchTimer().isActive());
}

void HundredCellWindowTest::fullWidthAnswersCount()
{
    open(DrillForm::Form10);
    choose(Operation::Subtract);
    // Column 1.1 and row 0.9 everywhere.
    queueHeads(random(),
               {9, 11, {11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, 9, 1, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}});
    // The draws 11 and 9 become 1.1 and 0.9, so every answer is 0.2.
    start();
    // As an input method commits them: full-width digits and point.
    typeEverywhere(
        [](int r, int c) { return (r + c) % 2 ? QStringLiteral("０．２") : QStringLiteral("0.2"); });
    // The box keeps the full-width characters as typed; they are understood only when the text is
    // read for grading.
    QCOMPARE(cell(0, 1)->text(), QStringLiteral("０．２"));
    grade();
    // The two spellings alternate like a chessboard, so full marks need both to be accepted.
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
}

void HundredCellWindowTest::numbersBeyondSingleRangeCountNowhere()
{
    open(DrillForm::Form9);
    queueHeads(random(), {199, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 99, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}});
    start();
    // Numbering the cells from 0 to 99 and taking the remainder by 4 gives each text to exactly 25
    // cells.
    typeEverywhere([](int r, int c) {
        switch ((r * 10 + c) % 4) {
        case 0:
            // A single reaches to about 3.4e38, so this lies beyond it, as do its negative and the
            // eighty nines.
            return QStringLiteral("1e39");
        case 1:
            return QStringLiteral("-1e39");
        case 2:
            return QString(80, QLatin1Char('9'));
        default:
            return QStringLiteral("2");
        }
    });
    grade();
    // Only the cells with a typed 2 are right, since each head is 1 and 1 + 1 = 2.
    QCOMPARE(scoreText(), QStringLiteral("25") + suffix);
    QCOMPARE(cell(0, 0)->text(), QStringLiteral("2"));
    QCOMPARE(cell(0, 0)->textColor(), correctionRed);
    grade();
    // The 75 corrections have replaced the oversized texts and read back as 2.
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
}

// Supplies main() with a Qt application, which widgets need. The test class is declared in a
// source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(HundredCellWindowTest)

#include "hundred_cell_window_test.moc"
