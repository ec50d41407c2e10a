/*
 * Works the word-problem window with clicks and keys, then checks its labels, its cells and the
 * results stored behind them. pose queues the random numbers of a case from the table and clicks
 * that case's cell, so the window asks a known question; type enters an answer and grade compares
 * each cell with its stored result. The results belong to a state kept beside the window: they
 * outlast a closed page, and a start sets them to 0. Grading writes the right answer in red over a
 * wrong or empty cell, and the next grading reads that text as the answer.
 */
#include "drills/hundred_cell/form11.h"
#include "tests/drills/hundred_cell/word_problem_cases.h"
#include "tests/support/drill_sheet.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace kivora;
using kivora::test::click;
using kivora::test::type;

namespace {

// The score label is compared whole, so the two blanks in front and the one behind belong to the
// text.
const QString suffix = QStringLiteral("  てん ");
const QString loadPrompt = QStringLiteral(" スタート をおしてね ！");
const QString startPrompt =
    QStringLiteral("あおい はこを　おすともんだいが　でます、     このはこに　こたえてね！");

// The first case of each cell of rows 0 to 2: one problem a cell.
std::vector<const test::PosedCase *> oneCaseACell()
{
    // Keeps a case only when its cell differs from that of the last one kept, so the cases of a
    // cell have to stand next to each other in the table; otherwise the cell would come up twice.
    // The pointers lead into the table itself, which has to stay in place while they are used.
    std::vector<const test::PosedCase *> cases;
    for (const test::PosedCase &posed : test::posedCases()) {
        if (cases.empty() || cases.back()->row != posed.row || cases.back()->column != posed.column)
            cases.push_back(&posed);
    }
    return cases;
}

// The first case with exactly this name wins. The tests write the names out, so a case renamed in
// the table has to be renamed in them too.
const test::PosedCase &caseNamed(const char *name)
{
    for (const test::PosedCase &posed : test::posedCases()) {
        if (qstrcmp(posed.name, name) == 0)
            return posed;
    }
    // qFatal ends the program, so the function never runs off its end without a reference, and a
    // misspelt name stops the run at once.
    qFatal("no posed case %s", name);
}

} // namespace

// The word-problem page as a pupil uses it: スタート, a click on a blue cell
// poses its problem in the instruction label, the answer is typed into that
// cell, and さいてん grades the hundred cells.
class Form11Test : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first window is built. init and cleanup run around every test and,
    // where a test has a table, around every row of it.
    void initTestCase() { test::initialiseTestPlatform(); }
    void init();
    void cleanup();

    void openingShowsTheLoadPrompt();
    void startNumbersTheSheetAndDrawsNothing();
    void clickPosesTheCellsProblem_data();
    void clickPosesTheCellsProblem();
    void everyProblemOfRows0To2AnsweredScoresFullMarks();
    void gradingRightAfterAStart();
    void cellClickedTwiceCountsTheSecondProblem();
    void answerTypedIntoAnotherCell();
    void clickingACorrectedCellPosesANewProblem();
    void startAfterPosingZeroesTheAnswers();
    void posingBeforeAnyStart();
    void reopenedPageGradesTheAnswersPosedBefore();
    void gradingTwiceGivesFullMarks();
    void onlyTheLeftButtonPosesAProblem();

private:
    void start() { m_sheet->start(); }
    void grade() { m_sheet->grade(); }
    Form11 &window() const { return *m_sheet->window; }
    test::ScriptedRandom &random() const { return m_sheet->random; }
    // Reads the stored problems past the window, so a test can check a result before any grading
    // shows it.
    const hundredcell::ProblemSet &problems() const { return m_sheet->state.problems; }
    // Queues the draws of a case and clicks its cell, as the pupil does.
    void pose(const test::PosedCase &posed);
    void clickCell(int r, int c) { click(cell(r, c)); }
    MultiLineTextBox *cell(int r, int c) const
    {
        // The control names count rows from 1 and the index counts columns from 0: cell(0, 4) is
        // item 4 of Text1.
        return m_sheet->get<MultiLineTextBox>(arrayName(QStringLiteral("Text%1").arg(r + 1), c));
    }
    Label *label(const QString &name) const { return m_sheet->get<Label>(name); }
    // Items 0 to 9 stand over the columns. There is an item 10 as well, which the tests expect to
    // stay empty.
    Label *columnHead(int c) const { return label(arrayName(QStringLiteral("Label1"), c)); }
    Label *rowHead(int r) const { return label(arrayName(QStringLiteral("Label2"), r)); }
    QString scoreText() const { return label(QStringLiteral("Label9"))->text(); }
    QString problemText() const { return label(QStringLiteral("Label3"))->text(); }
    float result(int r, int c) const
    {
        return problems().results[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    // Checks every cell but the listed ones: corrected to 0 in red.
    void verifyOthersCorrectedToZero(const std::vector<std::pair<int, int>> &except);

    // The page on the screen, opened afresh for every test.
    std::unique_ptr<test::DrillSheet<Form11>> m_sheet;
};

void Form11Test::init()
{
    // The random source and the stored problems come with the sheet, so the counters begin at 0
    // and no result is carried over from the test before.
    m_sheet = std::make_unique<test::DrillSheet<Form11>>();
}

void Form11Test::cleanup()
{
    // Lets the old page go before init builds the next. The assignment in init alone would finish
    // the new sheet first and release the old one afterwards, with both open for a while.
    m_sheet.reset();
}

void Form11Test::pose(const test::PosedCase &posed)
{
    // The numbers have to be queued before the click, because the click draws them straight away.
    for (const test::ChosenDraw &draw : posed.draws)
        random().queueWhole(draw.wanted, draw.count, draw.first);
    clickCell(posed.row, posed.column);
    // Nothing left over and nothing drawn beyond the queue means the cell posed the problem meant.
    // A QCOMPARE that fails in a helper leaves only the helper: the test is marked as failed, but
    // its next lines still run.
    QCOMPARE(random().pending(), std::size_t(0));
    QCOMPARE(random().extraDraws, 0);
}

// Fits cells whose stored result is 0 and which were empty or wrong when graded. A cell with a
// rightly typed 0 shows the same text but keeps its colour, so it has to be listed as an
// exception.
void Form11Test::verifyOthersCorrectedToZero(const std::vector<std::pair<int, int>> &except)
{
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            if (std::find(except.begin(), except.end(), std::pair{r, c}) != except.end())
                continue;
            QCOMPARE(cell(r, c)->text(), QStringLiteral("0"));
            QCOMPARE(cell(r, c)->textColor(), correctionRed);
        }
    }
}

void Form11Test::openingShowsTheLoadPrompt()
{
    QCOMPARE(problemText(), loadPrompt);
    for (int i = 0; i < 10; ++i) {
        QVERIFY(columnHead(i)->text().isEmpty());
        QVERIFY(rowHead(i)->text().isEmpty());
    }
    QVERIFY(columnHead(10)->text().isEmpty());
    QVERIFY(scoreText().isEmpty());
    QVERIFY(label(QStringLiteral("Label4"))->text().isEmpty());
    QVERIFY(!window().stopwatchTimer().isActive());
    // The page offers no level and no operation to choose.
    QVERIFY(window().findChildren<OptionButton *>().isEmpty());
    // The one reseed belongs to the opening, as no start has been pressed yet.
    QCOMPARE(random().reseeds, 1);
}

void Form11Test::startNumbersTheSheetAndDrawsNothing()
{
    // Brings the sheet into a used state first, with a problem, entries, a score and red
    // corrections. On an untouched sheet most checks after the second start would hold without it
    // clearing anything.
    start();
    pose(caseNamed("row 0 column 4, 8 g 150 packs"));
    type(cell(0, 4), QStringLiteral("600"));
    // No problem was posed here, so the result is 0 and the 7 is corrected in red.
    type(cell(5, 5), QStringLiteral("7"));
    grade();
    QVERIFY(!scoreText().isEmpty());
    // Posing has drawn numbers already, so the second start is judged by the difference.
    const int drawsBefore = random().draws;

    start();
    QCOMPARE(random().draws, drawsBefore);
    QCOMPARE(problemText(), startPrompt);
    QVERIFY(columnHead(10)->text().isEmpty());
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(columnHead(i)->text(), QString::number(i));
        QCOMPARE(rowHead(i)->text(), QString::number(i));
        // Posing overwrote the stored numbers of column 4 with those of the problem; the start has
        // to bring back the plain 0 to 9.
        QCOMPARE(problems().colNumbers[std::size_t(i)], float(i));
        QCOMPARE(problems().rowNumbers[std::size_t(i)], float(i));
    }
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            QVERIFY(cell(r, c)->text().isEmpty());
            QCOMPARE(cell(r, c)->textColor(), entryNavy);
            QCOMPARE(result(r, c), 0.0f);
        }
    }
    QVERIFY(scoreText().isEmpty());
    QVERIFY(label(QStringLiteral("Label4"))->text().isEmpty());
    QVERIFY(window().stopwatchTimer().isActive());
}

void Form11Test::clickPosesTheCellsProblem_data()
{
    // The table carries only the position of a case, which spares PosedCase a metatype
    // declaration. The name of the case becomes the name of the row, so a failure tells which
    // problem it was.
    QTest::addColumn<int>("index");
    const std::vector<test::PosedCase> &cases = test::posedCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << static_cast<int>(i);
}

// A click shows the problem and stores its answer and nothing else on the
// sheet changes; the answer typed into the cell is then graded right.
void Form11Test::clickPosesTheCellsProblem()
{
    QFETCH(int, index);
    const test::PosedCase &posed = test::posedCases()[static_cast<std::size_t>(index)];
    const int r = posed.row;
    const int c = posed.column;
    start();
    // One tick by hand makes the clock read 1 without waiting. The check after posing can then
    // tell a clock left alone from one set back.
    window().stopwatchTick();

    pose(posed);
    QCOMPARE(problemText(), posed.text);
    QCOMPARE(label(QStringLiteral("Label3"))->textColor(), correctionRed);
    // QCOMPARE allows floats a small relative difference, so == is used to ask for the exact
    // value. Nine significant digits are enough to tell any two floats apart in the message.
    QVERIFY2(result(r, c) == posed.answer, QByteArray::number(result(r, c), 'g', 9));
    // Both numbers of a problem are stored under its column, the second one too, although its
    // array is called rowNumbers.
    QCOMPARE(problems().colNumbers[std::size_t(c)], posed.first);
    // A problem without a second value leaves the column's row number as the start set it.
    QCOMPARE(problems().rowNumbers[std::size_t(c)], posed.second.value_or(float(c)));
    QVERIFY(cell(r, c)->text().isEmpty());
    QCOMPARE(cell(r, c)->textColor(), entryNavy);
    // The numbers behind the heads may have changed with the problem, but the labels keep what the
    // start wrote.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(columnHead(i)->text(), QString::number(i));
        QCOMPARE(rowHead(i)->text(), QString::number(i));
    }
    QVERIFY(window().stopwatchTimer().isActive());
    QCOMPARE(label(QStringLiteral("Label4"))->text(), QStringLiteral("1"));
    QVERIFY(scoreText().isEmpty());

    // Each cell is worth one point. The other 99 have a result of 0 but are empty, and an empty
    // cell does not count as 0, so the score is 1.
    type(cell(r, c), posed.answerText);
    grade();
    QCOMPARE(cell(r, c)->text(), posed.answerText);
    QCOMPARE(cell(r, c)->textColor(), entryNavy);
    QCOMPARE(scoreText(), QStringLiteral("1") + suffix);
    verifyOthersCorrectedToZero({{r, c}});
}

// The pupil poses all thirty problems of the first three rows, answers each,
// answers 0 where no problem was posed, and gets every cell right.
void Form11Test::everyProblemOfRows0To2AnsweredScoresFullMarks()
{
    start();
    const std::vector<const test::PosedCase *> cases = oneCaseACell();
    QCOMPARE(cases.size(), std::size_t(30));
    // A problem in row 1 or 2 overwrites the numbers its column got from the row above. The
    // results are kept cell by cell, so the earlier answers still count.
    for (const test::PosedCase *posed : cases) {
        pose(*posed);
        QCOMPARE(problemText(), posed->text);
        type(cell(posed->row, posed->column), posed->answerText);
    }
    // The 70 cells without a problem need a typed 0 to count; with the 30 answers that makes 100.
    for (int r = 3; r < 10; ++r) {
        for (int c = 0; c < 10; ++c)
            type(cell(r, c), QStringLiteral("0"));
    }
    grade();
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
    // The clock has been running since the start, and the grading stops it.
    QVERIFY(!window().stopwatchTimer().isActive());
    for (const test::PosedCase *posed : cases) {
        QCOMPARE(cell(posed->row, posed->column)->text(), posed->answerText);
        QCOMPARE(cell(posed->row, posed->column)->textColor(), entryNavy);
    }
}

// No cell clicked: every result is 0, so an empty cell is corrected to 0 and a
// typed 0 counts.
void Form11Test::gradingRightAfterAStart()
{
    start();
    type(cell(4, 7), QStringLiteral("0"));
    grade();
    QCOMPARE(scoreText(), QStringLiteral("1") + suffix);
    QCOMPARE(cell(4, 7)->text(), QStringLiteral("0"));
    QCOMPARE(cell(4, 7)->textColor(), entryNavy);
    verifyOthersCorrectedToZero({{4, 7}});
    QCOMPARE(problemText(), startPrompt);
}

void Form11Test::cellClickedTwiceCountsTheSecondProblem()
{
    // Both cases belong to the same cell and have different answers, so the correction tells which
    // of the two results was kept.
    const test::PosedCase &firstProblem = caseNamed("row 0 column 4, 13 g 198 packs");
    const test::PosedCase &secondProblem = caseNamed("row 0 column 4, 5 g 101 packs");
    start();
    pose(firstProblem);
    type(cell(0, 4), firstProblem.answerText);
    pose(secondProblem);
    QCOMPARE(problemText(), secondProblem.text);
    // The pupil's first answer stays in the cell until grading.
    QCOMPARE(cell(0, 4)->text(), firstProblem.answerText);

    // The second click replaced the stored result, so the first answer is held against 252.5,
    // found wrong and written over.
    grade();
    QCOMPARE(cell(0, 4)->text(), QStringLiteral("252.5"));
    QCOMPARE(cell(0, 4)->textColor(), correctionRed);
    QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
}

void Form11Test::answerTypedIntoAnotherCell()
{
    const test::PosedCase &posed = caseNamed("row 1 column 2, 28 m 59 min");
    start();
    pose(posed);
    // The answer lands one column too far right. Cell (1, 3) still expects 0, so 99.12 is wrong
    // there, while (1, 2) is empty and gets its own answer as the correction.
    type(cell(1, 3), QStringLiteral("99.12"));
    grade();
    QCOMPARE(cell(1, 3)->text(), QStringLiteral("0"));
    QCOMPARE(cell(1, 3)->textColor(), correctionRed);
    QCOMPARE(cell(1, 2)->text(), QStringLiteral("99.12"));
    QCOMPARE(cell(1, 2)->textColor(), correctionRed);
    QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
}

// A corrected cell clicked again poses a new problem but keeps its red
// correction, which is then graded against the new answer; typed right, the
// cell counts and stays red.
void Form11Test::clickingACorrectedCellPosesANewProblem()
{
    start();
    pose(caseNamed("row 2 column 7, 5 by 5 bottles"));
    // Graded with nothing typed: the posed cell gets 12.5 and the other 99 get 0, all in red.
    // Those zeros count as answers from now on.
    grade();
    QCOMPARE(cell(2, 7)->text(), QStringLiteral("12.5"));
    QCOMPARE(cell(2, 7)->textColor(), correctionRed);
    const QString score = scoreText();

    const test::PosedCase &again = caseNamed("row 2 column 7, 8 by 9 bottles");
    pose(again);
    QCOMPARE(problemText(), again.text);
    QCOMPARE(result(2, 7), 36.0f);
    QCOMPARE(cell(2, 7)->text(), QStringLiteral("12.5"));
    QCOMPARE(cell(2, 7)->textColor(), correctionRed);
    QCOMPARE(scoreText(), score);
    // The grading stopped the clock, and posing another problem does not set it going again.
    QVERIFY(!window().stopwatchTimer().isActive());

    // The 99 corrected zeros match their results; only the old 12.5 against the new 36 is wrong,
    // hence 99 points.
    grade();
    QCOMPARE(cell(2, 7)->text(), QStringLiteral("36"));
    QCOMPARE(cell(2, 7)->textColor(), correctionRed);
    QCOMPARE(scoreText(), QStringLiteral("99") + suffix);

    pose(caseNamed("row 2 column 7, 5 by 5 bottles"));
    // Selects the correction 36 so that the typing replaces it; without this the new digits would
    // be added to the old ones.
    QTest::keyClick(cell(2, 7), Qt::Key_A, Qt::ControlModifier);
    type(cell(2, 7), QStringLiteral("12.5"));
    grade();
    QCOMPARE(cell(2, 7)->text(), QStringLiteral("12.5"));
    QCOMPARE(cell(2, 7)->textColor(), correctionRed);
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
}

void Form11Test::startAfterPosingZeroesTheAnswers()
{
    const test::PosedCase &posed = caseNamed("row 0 column 3, 3000 g times 6");
    start();
    pose(posed);
    type(cell(0, 3), posed.answerText);
    // The second start clears the stored result as well as the entry. The same answer typed again
    // is therefore held against 0 and found wrong.
    start();
    QCOMPARE(problemText(), startPrompt);
    QVERIFY(cell(0, 3)->text().isEmpty());
    QCOMPARE(result(0, 3), 0.0f);

    type(cell(0, 3), posed.answerText);
    grade();
    QCOMPARE(cell(0, 3)->text(), QStringLiteral("0"));
    QCOMPARE(cell(0, 3)->textColor(), correctionRed);
    QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
}

void Form11Test::posingBeforeAnyStart()
{
    const test::PosedCase &posed = caseNamed("row 2 column 8, 12 by 13 by 12 cm");
    // Taken before anything is clicked. No start has turned the cells navy here, and a right
    // answer leaves the colour alone, so the cell should still have this one after grading.
    const QColor designColour = cell(2, 8)->textColor();
    pose(posed);
    QCOMPARE(problemText(), posed.text);
    QCOMPARE(result(2, 8), posed.answer);
    QVERIFY(!window().stopwatchTimer().isActive());
    QVERIFY(label(QStringLiteral("Label4"))->text().isEmpty());
    QVERIFY(columnHead(8)->text().isEmpty());

    type(cell(2, 8), posed.answerText);
    // Grading works without a start too, and leaves the clock label empty as it was.
    grade();
    QCOMPARE(cell(2, 8)->text(), posed.answerText);
    QCOMPARE(cell(2, 8)->textColor(), designColour);
    QCOMPARE(scoreText(), QStringLiteral("1") + suffix);
    verifyOthersCorrectedToZero({{2, 8}});
    QVERIFY(label(QStringLiteral("Label4"))->text().isEmpty());
}

void Form11Test::reopenedPageGradesTheAnswersPosedBefore()
{
    const test::PosedCase &trip = caseNamed("row 0 column 9, 4490 yen and 19000 yen");
    const test::PosedCase &degrees = caseNamed("row 1 column 6, 33 and -10 degrees");
    start();
    // Two results are stored and only one is answered. The typed answer is lost with the old
    // window while both results remain, so each cell comes back empty with something to correct.
    pose(trip);
    pose(degrees);
    type(cell(0, 9), trip.answerText);
    m_sheet->quitAndReopen();

    QCOMPARE(problemText(), loadPrompt);
    QVERIFY(columnHead(0)->text().isEmpty());
    QVERIFY(cell(0, 9)->text().isEmpty());
    // Graded without a start in the new window, since a start would set both results to 0. The 43
    // below is 33 － (－10).
    grade();
    QCOMPARE(cell(0, 9)->text(), QStringLiteral("83940"));
    QCOMPARE(cell(1, 6)->text(), QStringLiteral("43"));
    QCOMPARE(cell(0, 9)->textColor(), correctionRed);
    QCOMPARE(cell(1, 6)->textColor(), correctionRed);
    verifyOthersCorrectedToZero({{0, 9}, {1, 6}});
    QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
    QVERIFY(!window().stopwatchTimer().isActive());
}

void Form11Test::gradingTwiceGivesFullMarks()
{
    start();
    // Poses a problem in each cell of the first three rows and answers none of them; the other 70
    // results stay 0.
    for (const test::PosedCase *posed : oneCaseACell())
        pose(*posed);
    // All hundred cells are empty, so none counts, and each is filled with its right answer.
    grade();
    QCOMPARE(scoreText(), QStringLiteral("0") + suffix);
    // Now every cell holds the text the first grading wrote, which matches its result, so all
    // hundred count without a key pressed.
    grade();
    QCOMPARE(scoreText(), QStringLiteral("100") + suffix);
}

void Form11Test::onlyTheLeftButtonPosesAProblem()
{
    // No start is pressed, and a left click would pose a problem even so; only the choice of
    // button can explain that nothing happens.
    const QString before = problemText();
    QWidget *area = cell(0, 3);
    QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, area->rect().center());
    QTest::mouseClick(area, Qt::MiddleButton, Qt::NoModifier, area->rect().center());
    QCOMPARE(problemText(), before);
    // The prompt alone could stay the same by chance; with no number drawn, no problem was posed
    // behind it either.
    QCOMPARE(random().draws, 0);
}

// This test opens real windows, so it needs the full application with widgets and not just a core
// one.
QTEST_MAIN(Form11Test)
#include "form11_test.moc"
