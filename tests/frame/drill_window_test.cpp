/*
 * Runs the menu and the eleven drill windows behind it through a real `DrillRegistry`, with
 * scripted draws and a printer that records its pages. Every test gets a new registry with its
 * menu shown; `openRow` presses a row button and returns the window behind it. The checks cover
 * the shared frame, the stopwatch, quitting and closing, and printing. Closed windows are deleted
 * later through the event queue, so the tests call `processClosedWindows` where the deletion has
 * to have happened, and leave it out where the time in between is what they examine.
 */
#include "app/drill_registry.h"
#include "app/form1.h"
#include "platform/fonts.h"
#include "tests/support/painted.h"
#include "tests/support/pupil.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scripted_random.h"

#include <QApplication>
#include <QDir>
#include <QPrinterInfo>
#include <QTest>

using namespace kivora;
using kivora::test::click;
using kivora::test::control;

namespace {

// `close()` only schedules the deletion of a window here, and the test functions do not return to
// an event loop that would carry it out. Sending the deferred deletes with a null receiver handles
// them for all objects. Until then a closed window is hidden but still exists.
void processClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The colour painted in the middle of a control's left side, inside its edge.
QColor paintedFace(QWidget *control)
{
    return control->grab().toImage().pixelColor(3, control->height() / 2);
}

// The colour painted at the right end of an option button, beyond its caption.
QColor paintedBackground(QWidget *option)
{
    return option->grab().toImage().pixelColor(option->width() - 2, option->height() / 2);
}

// A font as the designs name it: "gothic 12" or "mincho 11 bold", in pixels.
QString fontName(const QFont &font)
{
    // Anything that is not the gothic family is reported as mincho. `pixelSize()` gives -1 for a
    // font set in points, so such a font shows up as a wrong number in the comparison.
    QString name = font.family() == gothicFamily() ? QStringLiteral("gothic") : QStringLiteral("mincho");
    name += QLatin1Char(' ') + QString::number(font.pixelSize());
    if (font.bold())
        name += QStringLiteral(" bold");
    return name;
}

// Unlike `visibleWindows`, this also finds windows that are closed but not yet deleted, so it can
// reveal a second copy hidden behind the first.
template <typename Window> QList<Window *> liveWindows()
{
    QList<Window *> live;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w))
            live.append(window);
    }
    return live;
}

QList<QWidget *> visibleWindows()
{
    // The order of `topLevelWidgets()` is not defined, so the callers compare the size of this
    // list or expect a single window.
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            shown.append(w);
    }
    return shown;
}

// Counts the requests to raise a window above the others.
class RaiseCounter : public QObject {
public:
    // Counting begins with the construction, so the object has to be made after the window was
    // first shown and before the press under test. Qt drops the filter when the counter is
    // destroyed.
    explicit RaiseCounter(QWidget *window) { window->installEventFilter(this); }
    int raises = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends ZOrderChange when a widget is raised or lowered. The comparison adds 1 or 0,
        // and returning false lets the event go on to the window.
        raises += event->type() == QEvent::ZOrderChange;
        return false;
    }
};

} // namespace

// The menu and the frame that every drill window shares, used as a pupil uses them.
class DrillWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initialiseTestPlatform(); }
    // Qt Test calls `init` and `cleanup` around every test and every data row, so no window or
    // count carries over from one row to the next.
    void init();
    void cleanup();

    void startsWithTheMenuAlone();
    void rowButtonOpensItsWindow_data();
    void rowButtonOpensItsWindow();
    void secondPressOnlyRaises();
    void menuButtonsShowTheirDesignFaces();
    void framePaintsItsDesign_data();
    void framePaintsItsDesign();
    void severalWindowsAtOnce();
    void enterOnAFocusedButtonPressesIt();
    void stopwatchCountsFromStartToGrading_data();
    void stopwatchCountsFromStartToGrading();
    void startAgainRestartsTheCount();
    void elevatorSheetsKeepTheScoreAtAStart();
    void stopwatchStopsAtItsLargestCount();
    void quitReturnsToAFreshMenu();
    void closeBoxDoesNotBringTheMenuBack();
    void rowPressedAsItsWindowClosesOpensItAfresh_data();
    void rowPressedAsItsWindowClosesOpensItAfresh();
    void quitPressedAsTheMenuClosesLeavesAMenu_data();
    void quitPressedAsTheMenuClosesLeavesAMenu();
    void registryDeletesWindowsStillClosing();
    void quitProgramClosesEverything();
    void printsTheDivisionSheetWithTheTypedName();
    void printButtonDoesNothingElsewhere();
    void menuPrintsItself();
    void printingWithoutAPrinterDoesNothing();
    void reopenedWindowStartsFromItsDesign();

private:
    // The result is null while no menu is open, and `openRow` uses it without a check. A test that
    // closed the menu has to get one back before it opens a row.
    Form1 *menu() { return m_registry->menu(); }
    DrillWindow *openRow(int row);

    // The registry is built on the other two objects. Members are destroyed in reverse order, so
    // declaring it last makes it go first.
    std::unique_ptr<test::ScriptedRandom> m_random;
    std::unique_ptr<test::RecordingPrinter> m_printer;
    std::unique_ptr<DrillRegistry> m_registry;
};

void DrillWindowTest::init()
{
    m_random = std::make_unique<test::ScriptedRandom>();
    m_printer = std::make_unique<test::RecordingPrinter>();
    // Draws and printer have to exist before the registry that is given references to them.
    m_registry = std::make_unique<DrillRegistry>(*m_random, *m_printer);
    m_registry->showMenu();
}

void DrillWindowTest::cleanup()
{
    // The registry goes before `init` replaces the draws and the printer it works with. What its
    // windows left in the event queue is then cleared for the next test.
    m_registry.reset();
    processClosedWindows();
}

DrillWindow *DrillWindowTest::openRow(int row)
{
    // The click alone opens the window; `openWindow` then looks it up and gives null if there is
    // none. Rows count from 0 and forms from 2, so row 0 is Form2 and row 10 is Form12.
    click(menu()->design().Command1[static_cast<std::size_t>(row)]);
    return m_registry->openWindow(static_cast<DrillForm>(row + 2));
}

void DrillWindowTest::startsWithTheMenuAlone()
{
    const QList<QWidget *> shown = visibleWindows();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first(), menu());
    QCOMPARE(menu()->windowTitle(), QStringLiteral("Kivora   ルキモ"));
    QCOMPARE(menu()->size(), QSize(574, 462));
}

void DrillWindowTest::rowButtonOpensItsWindow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("quitText");
    QTest::addColumn<QString>("instruction");
    // Titles and instructions are compared character by character. The runs of ordinary and
    // full-width blanks differ between the forms, even where the words are the same, and have to
    // be kept.
    QTest::newRow("Form2") << 0 << QStringLiteral("Kivora   4年生の わり算  （あまりなし）")
                           << QStringLiteral("おわり")
                           << QStringLiteral("レベル を えらんで スタート を おしてね！");
    QTest::newRow("Form3") << 1 << QStringLiteral("Kivora  わり算 （あまりあり）") << QStringLiteral("おわり")
                           << QStringLiteral("レベル を えらんで スタート を おしてね！");
    QTest::newRow("Form4") << 2 << QStringLiteral("Kivora  4年生の たし算 （小数）")
                           << QStringLiteral("おわり")
                           << QStringLiteral("　小数点　の　位置を　考えて　計算を 　すること。");
    QTest::newRow("Form5") << 3 << QStringLiteral("4年生の  ひき算 （小数）") << QStringLiteral("おわり")
                           << QStringLiteral("　小数点　の　位置を　考えて　計算を 　すること。");
    QTest::newRow("Form6") << 4 << QStringLiteral("Kivora  4年生の  計算の順序") << QStringLiteral("やめる")
                           << QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。           "
                                             "       レベル　を えらんで　   つぎに かいし をおしてね");
    QTest::newRow("Form7") << 5 << QStringLiteral("Kivora  4年生の  たし算、ひき算 （小数）")
                           << QStringLiteral("やめる")
                           << QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。           "
                                             "       レベル　を えらんで　   つぎに かいし をおしてね");
    QTest::newRow("Form8") << 6 << QStringLiteral("Kivora  エレベーターたし算、ひき算")
                           << QStringLiteral("おわり") << QStringLiteral("上から下に計算を を しよう。");
    QTest::newRow("Form9") << 7 << QStringLiteral("Kivora  4年生の  百ますゲーム（１）")
                           << QStringLiteral("やめる")
                           << QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。           "
                                             "       レベル　を えらんで　   つぎに かいし をおしてね");
    QTest::newRow("Form10") << 8 << QStringLiteral("Kivora  4年生の 百ますゲーム （２）")
                            << QStringLiteral("やめる")
                            << QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。          "
                                              "        レベル　を えらんで　   つぎに かいし をおしてね");
    QTest::newRow("Form11") << 9 << QStringLiteral("Kivora  4年生の  百ます応用問題")
                            << QStringLiteral("やめる") << QStringLiteral(" スタート をおしてね ！");
    QTest::newRow("Form12") << 10 << QStringLiteral("Kivora   エレベーターかけ算、わり算")
                            << QStringLiteral("おわり") << QStringLiteral("上から下に計算を を しよう。");
}

void DrillWindowTest::rowButtonOpensItsWindow()
{
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(QString, quitText);
    QFETCH(QString, instruction);

    DrillWindow *window = openRow(row);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(control<CommandButton>(window, "Command1")->text(), QStringLiteral("スタート"));
    QCOMPARE(control<CommandButton>(window, "Command3")->text(), QStringLiteral("さいてん"));
    QCOMPARE(control<CommandButton>(window, "Command2")->text(), quitText);
    QCOMPARE(control<CommandButton>(window, "Command5")->text(), QStringLiteral("いんさつ"));
    // On the two division sheets Label9 holds the instruction, so their score stands in Label17.
    // The other forms have the instruction in Label3, and their score is in Label17 on rows 2, 3,
    // 6 and 10 and in Label9 on the rest.
    const QString instructionName = row < 2 ? QStringLiteral("Label9") : QStringLiteral("Label3");
    QCOMPARE(control<Label>(window, instructionName)->text(), instruction);
    QCOMPARE(control<Label>(window, "Label4")->text(), QString());
    QCOMPARE(control<Label>(window, "Label5")->text(), QStringLiteral("タイム"));
    const QString scoreName =
        (row <= 3 || row == 6 || row == 10) ? QStringLiteral("Label17") : QStringLiteral("Label9");
    QCOMPARE(control<Label>(window, scoreName)->text(), QString());
    QVERIFY(!window->stopwatchTimer().isActive());
    // The registry is new for every data row, so opening one window gives exactly one reseed.
    QCOMPARE(m_random->reseeds, 1);

    // Level 1 and the first operation are chosen when a window opens.
    if (auto *level1 = control<OptionButton>(window, "Option5")) {
        QVERIFY(level1->isChecked());
        QCOMPARE(level1->text(), QStringLiteral("ﾚﾍﾞﾙ１"));
    } else {
        QCOMPARE(row, 9); // the word problems have no levels
    }
    if (auto *add = control<OptionButton>(window, "Option1"))
        QVERIFY(add->isChecked());
    // Only two levels on the elevator multiplication sheet, and its operation group stays hidden.
    if (row == 10) {
        // `isHidden()` asks whether the control itself was hidden. `isVisible()` would also be
        // false for a control whose window is not shown.
        QVERIFY(control<OptionButton>(window, "Option7")->isHidden());
        QVERIFY(control<GroupFrame>(window, "Frame1")->isHidden());
    }
}

void DrillWindowTest::secondPressOnlyRaises()
{
    DrillWindow *first = openRow(7);
    // The typed name and the running stopwatch are the marks of this window. Loading it again
    // would lose both.
    auto *nameBox = control<TextBox>(first, "Text11(2)");
    nameBox->setText(QStringLiteral("たろう"));
    click(control<CommandButton>(first, "Command1"));
    QVERIFY(first->stopwatchTimer().isActive());

    // Another window comes in front, then the first row button is pressed again.
    DrillWindow *other = openRow(8);
    // The window system reports activation later, so the check is repeated until it holds or times
    // out. The other window has to be in front first, or the raise below would show nothing.
    QTRY_COMPARE(QApplication::activeWindow(), other);
    const RaiseCounter counter(first);
    DrillWindow *again = openRow(7);
    QCOMPARE(again, first);
    // The count has to be above 0 and not exactly 1, as one press may cause several of these
    // events.
    QVERIFY(counter.raises > 0);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QCOMPARE(nameBox->text(), QStringLiteral("たろう"));
    QVERIFY(first->stopwatchTimer().isActive()); // not loaded again
    QCOMPARE(m_random->reseeds, 2);              // once for each window opened
}

void DrillWindowTest::menuButtonsShowTheirDesignFaces()
{
    const QColor rowPink(0xFF, 0x80, 0xFF);
    const QColor buttonBlue(0xC0, 0xC0, 0xFF);
    // The eleven row buttons and Command2 share the pink face, while Command3 has the blue of the
    // buttons in the drill windows.
    for (CommandButton *row : menu()->design().Command1)
        QCOMPARE(paintedFace(row), rowPink);
    QCOMPARE(paintedFace(menu()->design().Command2), rowPink);
    QCOMPARE(paintedFace(menu()->design().Command3), buttonBlue);
}

void DrillWindowTest::framePaintsItsDesign_data()
{
    // An empty font name stands for a group that is not checked: Form11 has no levels, and the
    // operation group of Form12 stays hidden.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("levelFont");
    QTest::addColumn<QString>("operationFont"); // empty: no operation group
    QTest::newRow("Form2") << 0 << "mincho 11 bold"
                           << "";
    QTest::newRow("Form3") << 1 << "mincho 11 bold"
                           << "";
    QTest::newRow("Form4") << 2 << "mincho 11 bold"
                           << "";
    QTest::newRow("Form5") << 3 << "mincho 11 bold"
                           << "";
    QTest::newRow("Form6") << 4 << "gothic 12"
                           << "";
    QTest::newRow("Form7") << 5 << "gothic 12"
                           << "gothic 12";
    QTest::newRow("Form8") << 6 << "mincho 11"
                           << "mincho 12 bold";
    QTest::newRow("Form9") << 7 << "gothic 12"
                           << "mincho 12 bold";
    QTest::newRow("Form10") << 8 << "gothic 12"
                            << "mincho 12 bold";
    QTest::newRow("Form11") << 9 << ""
                            << "";
    QTest::newRow("Form12") << 10 << "mincho 11"
                            << "";
}

void DrillWindowTest::framePaintsItsDesign()
{
    QFETCH(int, row);
    QFETCH(QString, levelFont);
    QFETCH(QString, operationFont);
    DrillWindow *window = openRow(row);
    const QColor buttonBlue(0xC0, 0xC0, 0xFF);
    const QColor white(Qt::white);
    for (const char *name : {"Command1", "Command2", "Command3", "Command5"})
        QCOMPARE(paintedFace(control<CommandButton>(window, name)), buttonBlue);

    if (!levelFont.isEmpty()) {
        for (const char *name : {"Option5", "Option6", "Option7"}) {
            auto *level = control<OptionButton>(window, name);
            QCOMPARE(fontName(level->font()), levelFont);
            // Option7 is hidden on Form12, so its font is checked but not its background.
            if (level->isVisible())
                QCOMPARE(paintedBackground(level), white);
        }
    }
    if (!operationFont.isEmpty()) {
        // The second operation keeps the system's window colour, the others are white.
        auto *add = control<OptionButton>(window, "Option1");
        auto *subtract = control<OptionButton>(window, "Option2");
        QCOMPARE(fontName(add->font()), operationFont);
        QCOMPARE(fontName(subtract->font()), operationFont);
        QCOMPARE(paintedBackground(add), white);
        QCOMPARE(paintedBackground(subtract), QApplication::palette().color(QPalette::Base));
        if (auto *divide = control<OptionButton>(window, "Option4"))
            QCOMPARE(paintedBackground(divide), white);
    }

    // As painted on the window: the header's boxes in their sunken edge, each
    // group's etched line, and the dot of the choice selected at opening.
    const QImage image = test::painted(window);
    // On the division sheets the members 0 to 3 of Text11 belong to the four problems and the
    // header begins at 4. Elsewhere the header has the members 0 to 2.
    const int firstHeaderBox = row <= 1 ? 4 : 0;
    for (int i = firstHeaderBox; i < firstHeaderBox + 3; ++i) {
        auto *box = control<TextBox>(window, arrayName(QStringLiteral("Text11"), i));
        QVERIFY(box->hasBorder());
        // An empty string means that no fault was found. Otherwise the text describes it in the
        // message of the failed comparison.
        QCOMPARE(test::sunkenEdgeFault(image, test::placeOnWindow(box)), QString());
    }
    const QColor shadow(0x80, 0x80, 0x80);
    // A failing QCOMPARE in here leaves the lambda and not the test. The failure is still
    // recorded, and the second group is checked as well.
    auto verifyGroup = [&](const char *frameName, const char *selected, const char *other) {
        const QRect frame = test::placeOnWindow(control<GroupFrame>(window, frameName));
        // The etched line is two pixels wide, grey and then white. On the left that is the edge
        // and the pixel inside it; at the bottom the grey one is inside and the white one on the
        // edge.
        QCOMPARE(image.pixelColor(frame.left(), frame.center().y()), shadow);
        QCOMPARE(image.pixelColor(frame.left() + 1, frame.center().y()), white);
        // Some groups reach past the window's right side; all end above its bottom.
        QCOMPARE(image.pixelColor(frame.center().x(), frame.bottom() - 1), shadow);
        QCOMPARE(image.pixelColor(frame.center().x(), frame.bottom()), white);
        for (const char *name : {selected, other}) {
            const QRect option = test::placeOnWindow(control<OptionButton>(window, name));
            // The round mark is 12 pixels high and centred in the button, and 5 pixels in from its
            // corner is its middle. In a button 20 high that is (20 - 12) / 2 + 5 = 9 below the
            // top.
            const QPoint dot(option.left() + 5, option.top() + (option.height() - 12) / 2 + 5);
            // Comparing the two names as pointers works because the loop goes over copies of the
            // same two pointers.
            QCOMPARE(image.pixelColor(dot), name == selected ? QColor(Qt::black) : white);
        }
    };
    if (!levelFont.isEmpty())
        verifyGroup("Frame2", "Option5", "Option6");
    if (!operationFont.isEmpty())
        verifyGroup("Frame1", "Option1", "Option2");
}

void DrillWindowTest::severalWindowsAtOnce()
{
    DrillWindow *a = openRow(0);
    DrillWindow *b = openRow(8);
    QVERIFY(a && b && a != b);
    // The third window is the menu, which stays open beside the two drills.
    QCOMPARE(visibleWindows().size(), 3);
    QVERIFY(menu()->isVisible());
}

void DrillWindowTest::enterOnAFocusedButtonPressesIt()
{
    DrillWindow *window = openRow(0);
    // Without an active window `focusWidget()` is null, so the test waits for the activation
    // before it sends keys.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *start = control<CommandButton>(window, "Command1");
    auto *grade = control<CommandButton>(window, "Command3");
    auto *divisor = control<Label>(window, "Label11(0)");
    auto *score = control<Label>(window, "Label17");

    // The keys go where the focus is, as the pupil's keyboard sends them.
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(window->stopwatchTimer().isActive());
    QVERIFY(!divisor->text().isEmpty());
    QVERIFY(score->text().isEmpty());

    grade->setFocus();
    // The first key was the main Return; this one is Enter on the number pad, a different key code
    // that has to press the button too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!window->stopwatchTimer().isActive());
    QCOMPARE(score->text(), QStringLiteral("0てん／100てん"));
}

void DrillWindowTest::stopwatchCountsFromStartToGrading_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("scoreName");
    QTest::addColumn<QString>("scoreText");
    // The texts differ in slash, blanks and width of the digits from form to form, and some end in
    // a blank. The leading 0 is a placeholder, since the test compares from the second character
    // on.
    QTest::newRow("Form2") << 0 << "Label17" << QStringLiteral("0てん／100てん");
    QTest::newRow("Form3") << 1 << "Label17" << QStringLiteral("0てん／100てん");
    QTest::newRow("Form4") << 2 << "Label17" << QStringLiteral("0  ／ ９０てん ");
    QTest::newRow("Form5") << 3 << "Label17" << QStringLiteral("0  ／９０てん ");
    QTest::newRow("Form6") << 4 << "Label9" << QStringLiteral("0  てん ");
    QTest::newRow("Form7") << 5 << "Label9" << QStringLiteral("0  てん ");
    QTest::newRow("Form8") << 6 << "Label17" << QStringLiteral("0  てん ");
    QTest::newRow("Form9") << 7 << "Label9" << QStringLiteral("0  てん ");
    QTest::newRow("Form10") << 8 << "Label9" << QStringLiteral("0  てん ");
    QTest::newRow("Form11") << 9 << "Label9" << QStringLiteral("0  てん ");
    QTest::newRow("Form12") << 10 << "Label17" << QStringLiteral("0  てん ");
}

void DrillWindowTest::stopwatchCountsFromStartToGrading()
{
    QFETCH(int, row);
    QFETCH(QString, scoreName);
    QFETCH(QString, scoreText);

    DrillWindow *window = openRow(row);
    auto *display = control<Label>(window, "Label4");
    auto *score = control<Label>(window, scoreName);

    click(control<CommandButton>(window, "Command1"));
    QVERIFY(window->stopwatchTimer().isActive());
    QCOMPARE(window->stopwatchTimer().interval(), 1000);
    // The display stays empty after the start and shows its first number with the first tick, not
    // a 0.
    QCOMPARE(display->text(), QString());
    // The ticks are called directly, so the test does not wait for real seconds. The interval was
    // checked above instead.
    window->stopwatchTick();
    QCOMPARE(display->text(), QStringLiteral("1"));
    window->stopwatchTick();
    QCOMPARE(display->text(), QStringLiteral("2"));

    click(control<CommandButton>(window, "Command3"));
    QVERIFY(!window->stopwatchTimer().isActive());
    QCOMPARE(display->text(), QStringLiteral("2"));
    // The points are left open, because the draws are not scripted here: the text has to end in
    // the form's wording and begin with a digit.
    QVERIFY2(score->text().endsWith(scoreText.mid(1)), qPrintable(score->text()));
    QVERIFY(score->text().at(0).isDigit());

    // Grading again keeps the count off and the display as it was.
    click(control<CommandButton>(window, "Command3"));
    QVERIFY(!window->stopwatchTimer().isActive());
    QCOMPARE(display->text(), QStringLiteral("2"));
}

void DrillWindowTest::startAgainRestartsTheCount()
{
    DrillWindow *window = openRow(4);
    auto *display = control<Label>(window, "Label4");
    click(control<CommandButton>(window, "Command1"));
    for (int i = 0; i < 5; ++i)
        window->stopwatchTick();
    QCOMPARE(display->text(), QStringLiteral("5"));
    click(control<CommandButton>(window, "Command1"));
    QCOMPARE(display->text(), QString());
    window->stopwatchTick();
    QCOMPARE(display->text(), QStringLiteral("1"));
}

void DrillWindowTest::elevatorSheetsKeepTheScoreAtAStart()
{
    // Rows 6 and 10 are the elevator sheets, which keep the last score through a start. Row 4 is
    // the counterexample that clears it.
    for (int row : {6, 10, 4}) {
        DrillWindow *window = openRow(row);
        const bool elevator = row != 4;
        auto *score = control<Label>(window, elevator ? "Label17" : "Label9");
        // Grading works before any start and puts a text into the label, so there is a score to
        // keep or to clear.
        click(control<CommandButton>(window, "Command3"));
        const QString graded = score->text();
        QVERIFY(!graded.isEmpty());
        click(control<CommandButton>(window, "Command1"));
        QCOMPARE(score->text(), elevator ? graded : QString());
    }
}

void DrillWindowTest::stopwatchStopsAtItsLargestCount()
{
    DrillWindow *window = openRow(2);
    auto *display = control<Label>(window, "Label4");
    click(control<CommandButton>(window, "Command1"));
    // 32767 is the largest signed 16-bit number. The display has to stay there on the next tick
    // instead of wrapping to a negative count or going on to 32768.
    for (int i = 0; i < 32767; ++i)
        window->stopwatchTick();
    QCOMPARE(display->text(), QStringLiteral("32767"));
    window->stopwatchTick();
    QCOMPARE(display->text(), QStringLiteral("32767"));
    click(control<CommandButton>(window, "Command3"));
    QVERIFY(!window->stopwatchTimer().isActive());
    // Having reached the limit must not carry over: the next start counts from 1 again.
    click(control<CommandButton>(window, "Command1"));
    window->stopwatchTick();
    QCOMPARE(display->text(), QStringLiteral("1"));
}

void DrillWindowTest::quitReturnsToAFreshMenu()
{
    DrillWindow *window = openRow(6);
    // A `QPointer` turns null when its object is deleted, so it can be tested after the deletion
    // where a plain pointer would dangle.
    QPointer<Form1> oldMenu = menu();
    oldMenu->close();
    processClosedWindows();
    QVERIFY(!oldMenu);
    QVERIFY(window->isVisible()); // the drill window keeps working without the menu

    QPointer<DrillWindow> drill = window;
    // No menu exists at this point, so the quit button has to make a new one.
    click(control<CommandButton>(window, "Command2"));
    processClosedWindows();
    QVERIFY(!drill);
    QVERIFY(menu());
    QVERIFY(menu()->isVisible());
    QCOMPARE(visibleWindows().size(), 1);

    // With the menu open, quitting only brings it forward.
    QPointer<Form1> current = menu();
    // `openRow` needs the menu that the first half brought back. Comparing the address afterwards
    // shows that it was kept and not replaced.
    click(control<CommandButton>(openRow(3), "Command2"));
    processClosedWindows();
    QCOMPARE(menu(), current.data());
}

void DrillWindowTest::closeBoxDoesNotBringTheMenuBack()
{
    DrillWindow *window = openRow(1);
    menu()->close();
    processClosedWindows();
    // `close()` takes the path of the window's close box. Unlike Command2 it leaves the program
    // without any window, because the menu was closed before.
    window->close();
    processClosedWindows();
    QVERIFY(!m_registry->menu());
    QVERIFY(visibleWindows().isEmpty());
}

// While the menu's picture show holds the program, the pupil's clicks queue
// up and then arrive in one batch, before the closed window is deleted.
void DrillWindowTest::rowPressedAsItsWindowClosesOpensItAfresh_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("byCloseBox"); // else by its quit button
    // The box is one the pupil can write in, and its name depends on the form. Text typed there
    // tells the old window from the new one.
    QTest::newRow("Form2 quit") << 0 << "Text9(0)" << false;
    QTest::newRow("Form2 close box") << 0 << "Text9(0)" << true;
    QTest::newRow("Form9 quit") << 7 << "Text11(2)" << false;
    QTest::newRow("Form11 close box") << 9 << "Text11(0)" << true;
}

void DrillWindowTest::rowPressedAsItsWindowClosesOpensItAfresh()
{
    QFETCH(int, row);
    QFETCH(QString, boxName);
    QFETCH(bool, byCloseBox);

    QPointer<DrillWindow> closing = openRow(row);
    control<TextBox>(closing, boxName)->setText(QStringLiteral("12"));
    click(control<CommandButton>(closing, "Command1"));
    QVERIFY(closing->stopwatchTimer().isActive());

    if (byCloseBox)
        closing->close();
    else
        click(control<CommandButton>(closing, "Command2"));
    // The row is pressed before the deferred delete runs, so the old window still exists. The
    // registry must not bring that one forward, as it is about to be deleted.
    click(menu()->design().Command1[static_cast<std::size_t>(row)]);
    processClosedWindows();

    QVERIFY(!closing);
    // The new window is looked up after the deletions, so a result that is null or the old window
    // would be caught by the checks that follow.
    QPointer<DrillWindow> reopened = m_registry->openWindow(static_cast<DrillForm>(row + 2));
    QVERIFY(reopened);
    QVERIFY(reopened->isVisible());
    // Exactly one drill window may be left, hidden ones included.
    QCOMPARE(liveWindows<DrillWindow>(), QList<DrillWindow *>{reopened});
    QCOMPARE(control<TextBox>(reopened, boxName)->text(), QString());
    QCOMPARE(control<Label>(reopened, "Label4")->text(), QString());
    QVERIFY(!reopened->stopwatchTimer().isActive());
    // One reseed belongs to the first opening and one to the second. A third would mean that the
    // window was loaded twice.
    QCOMPARE(m_random->reseeds, 2); // loaded afresh
    QVERIFY(menu()->isVisible());

    // Once the batch is over, the row only brings the new window forward.
    click(menu()->design().Command1[static_cast<std::size_t>(row)]);
    QCOMPARE(m_registry->openWindow(static_cast<DrillForm>(row + 2)), reopened.data());
    QCOMPARE(m_random->reseeds, 2);
}

void DrillWindowTest::quitPressedAsTheMenuClosesLeavesAMenu_data()
{
    QTest::addColumn<QList<int>>("quitRows"); // the drills whose quit buttons follow the menu's close box
    // With two drills, the second quit comes when the first has already brought up a new menu. It
    // has to use that one and not make another.
    QTest::newRow("one drill") << QList<int>{6};
    QTest::newRow("two drills") << QList<int>{1, 8};
}

void DrillWindowTest::quitPressedAsTheMenuClosesLeavesAMenu()
{
    QFETCH(QList<int>, quitRows);

    QList<DrillWindow *> drills;
    for (int row : quitRows)
        drills.append(openRow(row));
    QPointer<Form1> closing = menu();

    // The menu is closed but not deleted when the quit buttons are pressed, so the registry must
    // not count it as open.
    closing->close();
    for (DrillWindow *drill : drills)
        click(control<CommandButton>(drill, "Command2"));
    processClosedWindows();

    QVERIFY(!closing);
    QVERIFY(menu());
    QVERIFY(menu()->isVisible());
    // The first check finds a surplus menu even if it is hidden; the second makes sure that the
    // drills are gone from the screen.
    QCOMPARE(liveWindows<Form1>(), QList<Form1 *>{menu()});
    QCOMPARE(visibleWindows(), QList<QWidget *>{menu()});

    // The new menu works as the old one did.
    QVERIFY(openRow(quitRows.first()));
    QCOMPARE(visibleWindows().size(), 2);
}

void DrillWindowTest::registryDeletesWindowsStillClosing()
{
    // The run may end between a close and the deferred delete that follows it;
    // the windows refer to states that end with the registry.
    QPointer<DrillWindow> drill = openRow(3);
    QPointer<Form1> oldMenu = menu();
    drill->close();
    oldMenu->close();
    // `processClosedWindows` is left out on purpose: the registry itself has to delete both
    // windows before its destructor ends. The later `cleanup` resets an empty pointer, which does
    // nothing.
    m_registry.reset();
    QVERIFY(!drill);
    QVERIFY(!oldMenu);
    QVERIFY(liveWindows<DrillWindow>().isEmpty());
    QVERIFY(liveWindows<Form1>().isEmpty());
}

void DrillWindowTest::quitProgramClosesEverything()
{
    openRow(0);
    openRow(5);
    openRow(9);
    // Command3 on the menu ends the program, so no menu may come back, unlike after quitting a
    // single drill.
    click(menu()->design().Command3);
    processClosedWindows();
    QVERIFY(visibleWindows().isEmpty());
    QVERIFY(!m_registry->menu());
    QVERIFY(!m_registry->openWindow(DrillForm::Form2));
}

void DrillWindowTest::printsTheDivisionSheetWithTheTypedName()
{
    DrillWindow *window = openRow(0);
    auto *print = control<CommandButton>(window, "Command5");
    auto *nameBox = control<TextBox>(window, "Text11(5)");
    QVERIFY(nameBox);

    click(print);
    QCOMPARE(m_printer->pages.size(), std::size_t{1});
    // The page is kept as an image of the window in its own size, so the geometry of a control can
    // be used directly to cut out its part.
    const QImage before = m_printer->pages[0];
    QCOMPARE(before.size(), window->size());

    nameBox->setFocus();
    // The keys go through the box as typing does, so the second page shows what the pupil entered
    // and not a text set by the program.
    QTest::keyClicks(nameBox, "Hanako");
    click(print);
    QCOMPARE(m_printer->pages.size(), std::size_t{2});
    const QImage after = m_printer->pages[1];
    const QRect name = nameBox->geometry();
    QVERIFY(before.copy(name) != after.copy(name));
    // Outside the name box the sheet is the same.
    const QRect title = control<Label>(window, "Label6(3)")->geometry();
    QCOMPARE(before.copy(title), after.copy(title));
    QCOMPARE(nameBox->text(), QStringLiteral("Hanako"));
}

void DrillWindowTest::printButtonDoesNothingElsewhere()
{
    // Rows 0 and 1 are the division sheets, the two that print. From row 2 on the button is there
    // but produces no page.
    for (int row = 2; row < menuRows; ++row)
        click(control<CommandButton>(openRow(row), "Command5"));
    QVERIFY(m_printer->pages.empty());
    // One division sheet at the end shows that the recorder does take pages, so the empty list
    // above means something.
    click(control<CommandButton>(openRow(1), "Command5"));
    QCOMPARE(m_printer->pages.size(), std::size_t{1});
}

void DrillWindowTest::menuPrintsItself()
{
    const QString greeting = menu()->design().Label1->text();
    click(menu()->design().Command2);
    QCOMPARE(m_printer->pages.size(), std::size_t{1});
    QCOMPARE(m_printer->pages[0].size(), menu()->size());
    // Printing must leave the menu as it was, with its greeting unchanged and no further window on
    // the screen.
    QCOMPARE(menu()->design().Label1->text(), greeting);
    QCOMPARE(visibleWindows().size(), 1);
}

void DrillWindowTest::printingWithoutAPrinterDoesNothing()
{
    // With a default printer present the calls below would put real pages on paper, so the test is
    // skipped there.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    // A printer object without a device would quietly write a PDF into the
    // working folder; nothing at all may happen instead.
    const QDir here = QDir::current();
    const QStringList before = here.entryList(QDir::Files);
    // The real printer class is used here in place of the recorder that the registry was given.
    DefaultPrinter printer;
    DrillWindow *window = openRow(0);
    printer.printWindow(*window);
    printer.printWindow(*menu());
    QCOMPARE(here.entryList(QDir::Files), before);
    QVERIFY(window->isVisible());
}

void DrillWindowTest::reopenedWindowStartsFromItsDesign()
{
    DrillWindow *window = openRow(9);
    // The text, the tick and the grading leave a trace in the box, the stopwatch display and the
    // score, the three places checked after reopening.
    control<TextBox>(window, "Text11(0)")->setText(QStringLiteral("12"));
    click(control<CommandButton>(window, "Command1"));
    window->stopwatchTick();
    click(control<CommandButton>(window, "Command3"));
    window->close();
    processClosedWindows();
    // After the deletion the registry has forgotten the window, so the lookup gives null and the
    // next press has to load a new one.
    QVERIFY(!m_registry->openWindow(DrillForm::Form11));

    DrillWindow *again = openRow(9);
    QVERIFY(again);
    QCOMPARE(control<TextBox>(again, "Text11(0)")->text(), QString());
    QCOMPARE(control<Label>(again, "Label4")->text(), QString());
    QCOMPARE(control<Label>(again, "Label9")->text(), QString());
    QCOMPARE(m_random->reseeds, 2);
    QVERIFY(!again->stopwatchTimer().isActive());
}

// The tests need a QApplication for their widgets, and QTEST_MAIN creates it before the first slot
// runs.
QTEST_MAIN(DrillWindowTest)
#include "drill_window_test.moc"
