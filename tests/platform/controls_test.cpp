/*
 * Builds form controls through DesignBuilder on a bare QWidget, drives them with simulated keys,
 * clicks and setter calls, then checks their state or the pixels of a picture taken with
 * painted(). Each test makes its own window and builder, and the test class has no fields, so
 * nothing passes from one test to the next. Where a test has a partner ending in _data, that
 * partner fills a table first and the test runs once for each row. Places are given in twips,
 * fifteen to a pixel, so {0, 0, 615, 375} is a control of 41 by 25 pixels. Pixel checks rest on
 * that exact size, on the colours given in the Look, and on where the focus is when the picture is
 * taken.
 */
#include "frame/number_rules.h"
#include "platform/builder.h"
#include "tests/support/painted.h"
#include "tests/support/pupil.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace kivora;
using namespace Qt::StringLiterals;
using kivora::test::inkIn;
using kivora::test::inkRows;
using kivora::test::painted;
using kivora::test::sunkenEdgeFault;

namespace {

// The point must lie inside the image: outside it Qt warns and returns an invalid colour, which
// equals no real one.
QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// How many pixels of rows [top, bottom) differ from the colour `back`.
int inkBetween(const QImage &image, int top, int bottom, const QColor &back)
{
    // QRect takes a height and not a lower bound, hence the subtraction: rows 13 to 33 become a
    // strip 20 high that ends with row 32.
    return inkIn(image, QRect(0, top, image.width(), bottom - top), back);
}

// Plays keys on a box: digits are typed, and ⏎ ⌫ ⌦ ← → stand for Enter,
// Backspace, Delete and the arrow keys; ⇧ holds Shift for the next arrow.
void playKeys(QWidget *box, const QString &keys)
{
    // Shift stays held until the next key that reaches the end of the loop. A typed digit neither
    // carries it nor clears it.
    Qt::KeyboardModifiers held = Qt::NoModifier;
    for (const QChar k : keys) {
        Qt::Key key = Qt::Key_unknown;
        // The cases are the code points of the signs: U+23CE ⏎, U+232B ⌫, U+2326 ⌦, U+2190 ←,
        // U+2192 →, U+21E7 ⇧.
        switch (k.unicode()) {
        case 0x23CE:
            key = Qt::Key_Return;
            break;
        case 0x232B:
            key = Qt::Key_Backspace;
            break;
        case 0x2326:
            key = Qt::Key_Delete;
            break;
        case 0x2190:
            key = Qt::Key_Left;
            break;
        case 0x2192:
            key = Qt::Key_Right;
            break;
        case 0x21E7:
            held = Qt::ShiftModifier;
            // Goes on to the next sign at once, because falling out of the switch would click a
            // key and drop the Shift just taken up.
            continue;
        default:
            // toLatin1() gives 0 for a character outside Latin-1, so a new sign for a key needs
            // its own case above.
            QTest::keyClick(box, k.toLatin1());
            continue;
        }
        QTest::keyClick(box, key, held);
        held = Qt::NoModifier;
    }
}

} // namespace

// QtTest finds the tests as private slots through the meta-object, so a test must be declared here
// to run at all. A _data slot is not run as a test itself and must carry the exact name of its
// test.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test, when the application object already exists.
    void initTestCase() { test::initialiseTestPlatform(); }
    void enterInAMultiLineBoxEndsTheNumber();
    void multiLineBoxReportsLeftClicksOnly();
    void lineBreakIsOneUnit_data();
    void lineBreakIsOneUnit();
    void lineBreakIsShownApartFromABlank();
    void programTextEndsAStandingComposition();
    void programTextShowsFromItsFirstCharacter();
    void autoSizedLabelGrowsWithItsText();
    void fixedLabelBreaksItsTextIntoLines();
    void borderedLabelKeepsATextOfItsWidthOnOneLine();
    void commandButtonPaintsAFlatFaceInARaisedEdge();
    void enterPressesAFocusedButton();
    void boxesPaintTheClassicSunkenEdge_data();
    void boxesPaintTheClassicSunkenEdge();
    void boxShowsItsTextAtItsTop_data();
    void boxShowsItsTextAtItsTop();
    void boxKeepsItsTextInsideItsEdge_data();
    void boxKeepsItsTextInsideItsEdge();
    void groupFramePaintsAnEtchedLineBrokenByItsCaption_data();
    void groupFramePaintsAnEtchedLineBrokenByItsCaption();
    void optionButtonPaintsAClassicIndicator_data();
    void optionButtonPaintsAClassicIndicator();
    void optionButtonPaintsItsBackground();
    void windowedControlsLieAboveGraphicalOnes();
    void controlWithoutAFontTakesTheWindowDefault();
    void controlsStandAtTheirPlacesInTwips();
};

// Enter puts a line break into the text, and the number is read only as far as that break.
void ControlsTest::enterInAMultiLineBoxEndsTheNumber()
{
    QWidget window;
    DesignBuilder b(&window);
    MultiLineTextBox *box = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 615, 375},
                                               {.font = gothic(9), .align = Align::Center, .border = true});
    window.show();
    // QTest sends the keys straight to the widget it is given, so the box needs no focus here.
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "34");
    // Enter is stored as the two characters \r\n. The answer is then 12, neither 1234 nor 34, as
    // reading stops at the break.
    QCOMPARE(box->text(), QStringLiteral("12\r\n34"));
    QCOMPARE(readAnswer(box->text()), 12.0);

    // Full-width digits count as digits too: ５８ reads as 58. The call replaces the whole earlier
    // text, break included.
    box->setText(QStringLiteral("５８"));
    QCOMPARE(readAnswer(box->text()), 58.0);
    const QColor red(0xFF, 0x00, 0x00);
    box->setTextColor(red);
    QCOMPARE(box->textColor(), red);
}

// Every row plays keys into an empty box and gives the text and the number expected after them.
// The values of a row follow the order of the columns.
void ControlsTest::lineBreakIsOneUnit_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("reads");
    // The one Backspace must take both \r and \n. Were it to take a single character, a stray \r
    // would stay between 1 and 2.
    QTest::newRow("break, backspace") << u"1⏎⌫2"_s << u"12"_s << 12.0;
    QTest::newRow("break, left, delete") << u"1⏎←⌦2"_s << u"12"_s << 12.0;
    // One step left from behind the break lands between the 1 and the break, so the 2 goes in
    // front of it: 12, then \r\n.
    QTest::newRow("break, left, digit") << u"1⏎←2"_s << u"12\r\n"_s << 12.0;
    QTest::newRow("digits, break") << u"12⏎"_s << u"12\r\n"_s << 12.0;
    // With the break in front, reading stops before it meets a digit and yields 0.
    QTest::newRow("break before the digits") << u"⏎12"_s << u"\r\n12"_s << 0.0;
    // The first left arrow stands between the break and the 2, the shifted one selects the whole
    // break, and Backspace removes the selection.
    QTest::newRow("break selected and removed") << u"1⏎2←⇧←⌫"_s << u"12"_s << 12.0;
    // Two steps left pass the 2 and the break, one step right passes the break again, and
    // Backspace then removes it whole.
    QTest::newRow("right over the break") << u"1⏎2←←→⌫"_s << u"12"_s << 12.0;
    // The first Backspace takes the 2 and the second takes the later break, so exactly one break
    // is left.
    QTest::newRow("two breaks") << u"1⏎⏎2⌫⌫"_s << u"1\r\n"_s << 1.0;
}

void ControlsTest::lineBreakIsOneUnit()
{
    // QFETCH looks a column up by the variable's name and type, so both must match the addColumn
    // calls.
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, reads);
    QWidget window;
    DesignBuilder b(&window);
    MultiLineTextBox *box = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 1335, 345},
                                               {.font = gothic(12), .align = Align::Center, .border = true});
    window.show();
    box->setFocus();
    playKeys(box, keys);
    QCOMPARE(box->text(), text);
    QCOMPARE(readAnswer(box->text()), reads);
}

// A break is stored as \r\n but displayed as a mark, so that a pupil can tell it from a space. The
// two boxes share size and look, which leaves the text as the only thing that can make their
// pictures differ.
void ControlsTest::lineBreakIsShownApartFromABlank()
{
    QWidget window;
    DesignBuilder b(&window);
    const Look look{.font = gothic(12), .align = Align::Center, .border = true};
    MultiLineTextBox *broken = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 1335, 345}, look);
    MultiLineTextBox *blank = b.multiLineTextBox(QStringLiteral("Text1(1)"), {0, 400, 1335, 345}, look);
    window.show();
    broken->setFocus();
    playKeys(broken, u"⏎12"_s);
    blank->setText(QStringLiteral(" 12"));
    // Takes the caret away, since otherwise it could make the pictures differ, whatever the text.
    broken->clearFocus();
    // displayText() holds the mark where text() holds \r\n, so the mark never gets into the stored
    // answer.
    QCOMPARE(broken->displayText(), QString(MultiLineTextBox::breakMark) + QStringLiteral("12"));
    QVERIFY(painted(broken) != painted(blank));

    // A text the program writes with a break shows it the same way.
    blank->setText(QStringLiteral("\r\n12"));
    // Typed and program-written breaks must end in the same picture, while text() still gives back
    // the \r\n that was set.
    QCOMPARE(painted(blank), painted(broken));
    QCOMPARE(blank->text(), QStringLiteral("\r\n12"));
}

void ControlsTest::programTextEndsAStandingComposition()
{
    // The pupil composes with an input method while a start empties the box:
    // nothing of the composition stays on show, and the box takes typing as
    // an untouched one does.
    QWidget window;
    DesignBuilder b(&window);
    const Look look{.font = gothic(12), .align = Align::Center, .border = true};
    MultiLineTextBox *box = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 1335, 345}, look);
    // Never focused, typed into or set before the first comparison, so it shows what a truly empty
    // box looks like.
    MultiLineTextBox *untouched = b.multiLineTextBox(QStringLiteral("Text1(1)"), {0, 400, 1335, 345}, look);
    window.show();
    box->setFocus();
    QTest::keyClicks(box, "12");
    // Carries the composition as preedit text and commits nothing, so よん is on show in the box
    // without being part of text().
    QInputMethodEvent composing(u"よん"_s, {});
    QApplication::sendEvent(box, &composing);
    // Setting an empty text has to drop the composition as well as the 12, though the composition
    // is no part of the stored text.
    box->setText(QString());
    // Without this the focused box could differ from the untouched one by its caret alone.
    box->clearFocus();
    QCOMPARE(painted(box), painted(untouched));

    // There must be nothing left for Backspace to remove. The 3 typed next has to give the same
    // text and the same picture as in the untouched box.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "3");
    QTest::keyClicks(untouched, "3");
    QCOMPARE(box->text(), u"3"_s);
    QCOMPARE(painted(box), painted(untouched));
}

void ControlsTest::programTextShowsFromItsFirstCharacter()
{
    // Seven digits do not fit a hundred-cell sheet's cell: its first digits
    // show and its last one is cut, whether or not the box had the focus.
    QWidget window;
    DesignBuilder b(&window);
    const Look cell{.font = gothic(9), .align = Align::Center, .border = true};
    MultiLineTextBox *multi = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 615, 375}, cell);
    TextBox *single = b.textBox(QStringLiteral("Text9(0)"), {0, 600, 615, 300}, cell);
    window.show();
    // Both kinds of box derive from QLineEdit, which is all that the focus, the picture and the
    // object name need.
    for (QLineEdit *box : {static_cast<QLineEdit *>(multi), static_cast<QLineEdit *>(single)}) {
        box->setFocus();
        auto shown = [&](const QString &text) {
            // QLineEdit::setText is not virtual, so the call goes through the box's own class and
            // not through the base pointer.
            if (box == multi)
                multi->setText(text);
            else
                single->setText(text);
            return painted(box);
        };
        // Changing the first digit must change the picture, and changing the last must not. A view
        // scrolled to the end of the text would turn both results round.
        const QImage leading1 = shown(QStringLiteral("1052100"));
        QVERIFY2(leading1 != shown(QStringLiteral("8052100")), qPrintable(box->objectName()));
        QVERIFY2(leading1 == shown(QStringLiteral("1052109")), qPrintable(box->objectName()));
    }
}

void ControlsTest::multiLineBoxReportsLeftClicksOnly()
{
    QWidget window;
    DesignBuilder b(&window);
    MultiLineTextBox *box = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 615, 375}, {});
    window.show();
    // The spy must be connected before the clicks, as it counts only what is emitted afterwards.
    QSignalSpy clicks(box, &MultiLineTextBox::clicked);
    // The right click comes first, so a signal wrongly sent for it shows as a count of 1 before
    // the left click adds its own.
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(clicks.count(), 0);
    test::click(box);
    QCOMPARE(clicks.count(), 1);
}

// The label starts with no width or height of its own and takes its size from the text. The window
// is never shown, so this must work without a paint.
void ControlsTest::autoSizedLabelGrowsWithItsText()
{
    QWidget window;
    DesignBuilder b(&window);
    Label *display = b.label(QStringLiteral("Label4"), {7800, 7080, 0, 0},
                             {.font = mincho(14.25), .border = true, .autoSize = true});
    // Growth may move only the right and lower sides. The upper left corner stays where the design
    // put it.
    const QPoint corner = display->pos();
    display->setText(QStringLiteral("1"));
    // The width is read straight after setText, with no turn of the event loop, so the label has
    // to resize within that call.
    const int narrow = display->width();
    display->setText(QStringLiteral("32767"));
    QVERIFY(display->width() > narrow);
    QCOMPARE(display->pos(), corner);
}

void ControlsTest::fixedLabelBreaksItsTextIntoLines()
{
    // A score label two lines high, as on the sheet of long division with remainder.
    QWidget window;
    DesignBuilder b(&window);
    const QColor pink(0xFF, 0x80, 0x80);
    Label *score = b.label(QStringLiteral("Label17"), {0, 0, 975, 495}, {.font = gothic(9.75), .back = pink});
    score->setText(QStringLiteral("100てん／100てん"));
    window.show();
    // 975 by 495 twips divided by 15 gives 65 by 33 pixels: the long text must not stretch a label
    // that is not auto-sized.
    QCOMPARE(score->size(), QSize(65, 33));
    const QImage image = painted(score);
    const int lineHeight = score->fontMetrics().height();
    // Ink is looked for in two bands, the first line's height and the rest. A text kept on one
    // line would leave the lower band empty.
    QVERIFY(inkBetween(image, 0, lineHeight, pink) > 0);
    QVERIFY(inkBetween(image, lineHeight, image.height(), pink) > 0);
    // Nothing is cut at the right edge: the first line ends before it.
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(pixel(image, image.width() - 1, y), pink);
}

void ControlsTest::borderedLabelKeepsATextOfItsWidthOnOneLine()
{
    // The score label of a hundred-cell game and a full score.
    QWidget window;
    DesignBuilder b(&window);
    const QColor scorePink(0xFF, 0xC0, 0xFF);
    Label *score = b.label(QStringLiteral("Label9"), {0, 0, 1095, 495},
                           {.font = mincho(12), .back = scorePink, .border = true});
    score->setText(QStringLiteral("100  てん "));
    window.show();
    const QImage image = painted(score);
    const int lineHeight = score->fontMetrics().height();
    // Starts at row 1, since row 0 is border and would count as ink even with no text.
    QVERIFY(inkBetween(image, 1, lineHeight, scorePink) > 0);
    // Below the first line there is only the border.
    for (int y = lineHeight + 1; y < image.height() - 1; ++y) {
        // Rows and columns begin and end one pixel in, which leaves out the one-pixel border. Any
        // other pixel here would mean that the text had wrapped.
        for (int x = 1; x < image.width() - 1; ++x)
            QCOMPARE(pixel(image, x, y), scorePink);
    }
}

void ControlsTest::commandButtonPaintsAFlatFaceInARaisedEdge()
{
    QWidget window;
    DesignBuilder b(&window);
    const QColor face(0xC0, 0xC0, 0xFF);
    CommandButton *button =
        b.commandButton(QStringLiteral("Command1"), {0, 0, 855, 375},
                        {.text = QStringLiteral("スタート"), .font = mincho(9), .back = face});
    window.show();
    const QImage up = painted(button);
    const int w = up.width();
    const int h = up.height();
    // The face is one flat colour from the edge to the caption.
    for (int y = 2; y < h - 2; ++y)
        QCOMPARE(pixel(up, 3, y), face);
    // The raised edge is two pixels wide, so rows 2 and h - 3 are the outermost rows of the face.
    QCOMPARE(pixel(up, w / 2, 2), face);
    QCOMPARE(pixel(up, w / 2, h - 3), face);
    // Looks at six rows round the middle, for a height of 25 rows 9 to 14, where the centred
    // caption must leave ink.
    QVERIFY(inkBetween(up, h / 2 - 3, h / 2 + 3, face) > 0); // the caption
    // The edge's shades are taken from two corners and only compared with the face's lightness, so
    // the test fixes no exact colours for them.
    const QColor light = pixel(up, 0, 0);
    const QColor dark = pixel(up, w - 1, h - 1);
    QVERIFY(light.lightness() > face.lightness());
    QVERIFY(dark.lightness() < face.lightness());
    QCOMPARE(pixel(up, 0, h / 2), light);
    QCOMPARE(pixel(up, w / 2, h - 1), dark);

    // Held down, the edge sinks: dark above and left, light below and right.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // The picture must be taken between press and release, as the sunken edge lasts only while the
    // button is held.
    const QImage down = painted(button);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QVERIFY(pixel(down, 0, 0).lightness() < face.lightness());
    QVERIFY(pixel(down, w - 1, h - 1).lightness() > face.lightness());
    QCOMPARE(pixel(down, 3, h / 2), face);
    // After the full click the picture equals the first one, so neither the press nor any focus
    // gained by it may leave a mark.
    QCOMPARE(painted(button), up);
}

// QPushButton itself ties Enter to its default and autoDefault states, which belong to dialogs.
// The parent here is a plain QWidget, and Enter must press the button all the same.
void ControlsTest::enterPressesAFocusedButton()
{
    QWidget window;
    DesignBuilder b(&window);
    CommandButton *button = b.commandButton(QStringLiteral("Command1"), {0, 0, 855, 375},
                                            {.text = QStringLiteral("スタート"), .font = mincho(9)});
    window.show();
    button->setFocus();
    QSignalSpy presses(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(presses.count(), 1);
    // The keypad's Enter has a key code of its own, Key_Enter, apart from Key_Return.
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(presses.count(), 2);
    // Enter held down presses it once, not once for every repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    // The last argument of the event marks it as an automatic repeat, and that must leave the
    // count at 2.
    QApplication::sendEvent(button, &repeat);
    QCOMPARE(presses.count(), 2);
    // Space keeps its usual effect and presses exactly once beside the handling of Enter.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(presses.count(), 3);
}

namespace {

// A one-line or a multi-line box, as a test's data chooses, showing a text
// that the program wrote.
EditBox *buildBox(DesignBuilder &b, bool multiLine, const QString &name, Twips at, const Look &look,
                  const QString &text = QString())
{
    // Each branch sets the text through the concrete class and returns the common base, so a test
    // can treat both kinds alike. The box lives in the builder's window, and the pointer is good
    // only as long as that window.
    if (multiLine) {
        MultiLineTextBox *box = b.multiLineTextBox(name, at, look);
        box->setText(text);
        return box;
    }
    TextBox *box = b.textBox(name, at, look);
    box->setText(text);
    return box;
}

// The widget styles the controls must look the same under: the program's own
// and another one of Qt's.
void addStyles()
{
    QTest::addColumn<QString>("style");
    // A null name stands for no setStyle call at all, so the controls keep the style they were
    // built with.
    QTest::newRow("program's style") << QString();
    QTest::newRow("Windows style") << QStringLiteral("Windows");
}

// The style that a test's data names, if any; it must outlive the controls.
std::unique_ptr<QStyle> styleNamed(const QString &name)
{
    // create() returns null for a name it does not know, so callers check the pointer before using
    // it. The caller owns the style, because QWidget::setStyle does not take it over.
    return std::unique_ptr<QStyle>(name.isEmpty() ? nullptr : QStyleFactory::create(name));
}

} // namespace

void ControlsTest::boxesPaintTheClassicSunkenEdge_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("style");
    // The four rows pair both kinds of box with both styles. An edge left to the widget style to
    // draw could come out differently in the last two.
    QTest::newRow("one-line") << false << QString();
    QTest::newRow("multi-line") << true << QString();
    QTest::newRow("one-line, Windows style") << false << QStringLiteral("Windows");
    QTest::newRow("multi-line, Windows style") << true << QStringLiteral("Windows");
}

void ControlsTest::boxesPaintTheClassicSunkenEdge()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, style);
    // Declared before the window, so it is destroyed after it: locals go in reverse order, and the
    // boxes use the style to their end.
    const std::unique_ptr<QStyle> other = styleNamed(style);
    QWidget window;
    DesignBuilder b(&window);
    const QColor cyan(0xC0, 0xFF, 0xFF);
    const Look bordered{.font = gothic(9), .back = cyan, .align = Align::Center, .border = true};
    const Look borderless{.font = gothic(9), .back = cyan};
    EditBox *edged = buildBox(b, multiLine, QStringLiteral("Text1(0)"), {0, 0, 615, 375}, bordered);
    EditBox *plain = buildBox(b, multiLine, QStringLiteral("Text1(1)"), {0, 600, 615, 375}, borderless);
    if (other) {
        edged->setStyle(other.get());
        plain->setStyle(other.get());
    }
    window.show();
    window.activateWindow();
    // A widget has the focus only in an active window, and activation arrives through the event
    // loop. Without this wait the hasFocus() check below could fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focused box shows the caret, and no focus ring over its edge.
    edged->setFocus();
    QVERIFY(edged->hasFocus());
    const QImage image = painted(edged);
    // The helper returns a description of the fault, empty when there is none. Comparing it with
    // an empty string prints that description when the test fails.
    QCOMPARE(sunkenEdgeFault(image, image.rect()), QString());
    // These points lie just inside the two-pixel edge. In a box of 41 by 25 they are (2, 2), (2,
    // 22) and (38, 2).
    for (const QPoint inside : {QPoint(2, 2), QPoint(2, image.height() - 3), QPoint(image.width() - 3, 2)})
        QCOMPARE(pixel(image, inside.x(), inside.y()), cyan);

    // A borderless box is its back colour out to its rim.
    const QImage flat = painted(plain);
    // The middle of each side, (0, 12), (40, 12), (20, 0) and (20, 24), must show the back colour
    // where an edge would be.
    for (const QPoint rim : {QPoint(0, flat.height() / 2), QPoint(flat.width() - 1, flat.height() / 2),
                             QPoint(flat.width() / 2, 0), QPoint(flat.width() / 2, flat.height() - 1)})
        QCOMPARE(pixel(flat, rim.x(), rim.y()), cyan);
}

void ControlsTest::boxShowsItsTextAtItsTop_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("one-line") << false;
    QTest::newRow("multi-line") << true;
}

void ControlsTest::boxShowsItsTextAtItsTop()
{
    // A box three lines high, as a classic one-line box shows a line: at its
    // top, just inside its edge.
    QFETCH(bool, multiLine);
    QWidget window;
    DesignBuilder b(&window);
    const QColor white(Qt::white);
    const Look look{.font = gothic(9), .back = white, .align = Align::Center, .border = true};
    // 89 by 40 pixels, high enough that text at the top and text in the middle give clearly
    // different rows.
    const Twips place{0, 0, 1335, 600};
    EditBox *box = buildBox(b, multiLine, QStringLiteral("Text1(0)"), place, look, QStringLiteral("58"));
    window.show();
    const QImage image = painted(box);
    // Two pixels are cut from every side, or the sunken edge itself would be found as the first
    // and last ink.
    const auto ink = inkRows(image, image.rect().adjusted(2, 2, -2, -2), white);
    // Ink may start in row 2, right under the edge, and no later than row 5. A line centred in
    // forty rows would start far lower.
    QVERIFY2(ink.first >= 2 && ink.first <= 5, qPrintable(QString::number(ink.first)));
    QVERIFY(ink.last < 2 + box->fontMetrics().height());
}

void ControlsTest::boxKeepsItsTextInsideItsEdge_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<Align>("align");
    QTest::addColumn<int>("width"); // twips
    QTest::addColumn<QString>("text");
    // A working row of a long division, an answer of the column sheets, a
    // hundred-cell sheet's cell with five bold digits.
    QTest::newRow("from the left") << false << Align::Left << 855 << u"58"_s;
    // 975 twips are 65 pixels, so the ink of this row must end at column 61: 63 and 64 are edge
    // and 62 is the space.
    QTest::newRow("from the right") << true << Align::Right << 975 << u"58"_s;
    QTest::newRow("centred, as wide as the cell") << true << Align::Center << 615 << u"88888"_s;
}

void ControlsTest::boxKeepsItsTextInsideItsEdge()
{
    QFETCH(bool, multiLine);
    QFETCH(Align, align);
    QFETCH(int, width);
    QFETCH(QString, text);
    QWidget window;
    DesignBuilder b(&window);
    const QColor white(Qt::white);
    const Look look{.font = gothic(9), .back = white, .align = align, .border = true};
    const Twips place{0, 0, width, 375};
    EditBox *box = buildBox(b, multiLine, u"Text1(0)"_s, place, look, text);
    window.show();
    const QImage image = painted(box);
    // The columns of the text's strong strokes, inside the two-pixel edge.
    int first = -1;
    // first stays at the leftmost column with a dark pixel, while last moves on to the rightmost.
    // Both remain -1 if there is none.
    int last = -1;
    for (int x = 2; x < image.width() - 2; ++x) {
        for (int y = 2; y < image.height() - 2; ++y) {
            // Only pixels darker than half count, which leaves out the pale fringe of smoothed
            // glyphs.
            if (image.pixelColor(x, y).lightness() < 128) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel settles the column, so the rest of its rows are skipped.
                break;
            }
        }
    }
    // Fails when no text was painted. Otherwise last, still at -1, would pass the checks on the
    // right side.
    QVERIFY(first > 0);
    // A pixel of space between the edge and a text set from its side.
    if (align == Align::Left)
        QVERIFY2(first >= 3, qPrintable(QString::number(first)));
    if (align == Align::Right)
        QVERIFY2(last <= image.width() - 4, qPrintable(QString::number(last)));
    // Whole digits: strong ink neither under the edge nor at its inner line.
    QVERIFY2(first >= 2 && last <= image.width() - 3, qPrintable(u"%1..%2"_s.arg(first).arg(last)));
}

void ControlsTest::groupFramePaintsAnEtchedLineBrokenByItsCaption_data()
{
    addStyles();
}

void ControlsTest::groupFramePaintsAnEtchedLineBrokenByItsCaption()
{
    QFETCH(QString, style);
    // Must stand before the window so that the style outlives the group frame that uses it.
    const std::unique_ptr<QStyle> other = styleNamed(style);
    QWidget window;
    DesignBuilder b(&window);
    const QColor back(0xC0, 0xC0, 0xFF);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor white(Qt::white);
    GroupFrame *group = b.groupFrame(
        QStringLiteral("Frame2"), {0, 0, 1215, 1335},
        {.text = QStringLiteral("レベル"), .font = mincho(8.25, false), .back = back, .fore = Qt::blue});
    if (other)
        group->setStyle(other.get());
    window.show();
    const QImage image = painted(group);
    const int w = image.width();
    const int h = image.height();
    // The top line runs at half the caption's height, so the caption straddles it and the strip
    // above it belongs to the frame.
    const int lineTop = group->fontMetrics().height() / 2;
    // Shadow grey with white beside it, below and right of the grey.
    QCOMPARE(pixel(image, 0, h / 2), shadow);
    QCOMPARE(pixel(image, 1, h / 2), white);
    // The line is two pixels wide, grey then white, on the right as on the left. For a width of 81
    // that is columns 79 and 80.
    QCOMPARE(pixel(image, w - 2, h / 2), shadow);
    QCOMPARE(pixel(image, w - 1, h / 2), white);
    QCOMPARE(pixel(image, w / 2, h - 2), shadow);
    QCOMPARE(pixel(image, w / 2, h - 1), white);
    // Eight pixels in from the right is past the caption, where the top line is whole again.
    QCOMPARE(pixel(image, w - 8, lineTop), shadow);
    QCOMPARE(pixel(image, w - 8, lineTop + 1), white);
    // Above the line and inside it the frame's colour.
    QCOMPARE(pixel(image, w - 8, lineTop - 1), back);
    QCOMPARE(pixel(image, w / 2, h / 2), back);
    // The caption near the left breaks the top line, in its colour.
    const int captionWidth = group->fontMetrics().horizontalAdvance(group->title());
    // Left of the caption a short piece of the line must still be drawn, so the gap does not begin
    // at the frame's corner.
    QCOMPARE(pixel(image, 4, lineTop), shadow);
    QVERIFY(inkIn(image, QRect(8, 0, captionWidth, group->fontMetrics().height()), back) > 0);
    int blue = 0;
    // The caption starts at column 8, and the gap reaches two pixels beyond it on both sides,
    // hence 6 up to 10 + captionWidth.
    for (int x = 6; x < 10 + captionWidth; ++x) {
        QVERIFY2(pixel(image, x, lineTop) != shadow, qPrintable(QString::number(x)));
        for (int y = 0; y < h / 2; ++y)
            blue += pixel(image, x, y).blue() > 0xC0 && pixel(image, x, y).red() < 0x80;
    }
    // Only the caption can give such pixels: the back colour has red 0xC0, the white 0xFF and the
    // shadow 0x80, none of them below 0x80.
    QVERIFY(blue > 0);
}

void ControlsTest::optionButtonPaintsAClassicIndicator_data()
{
    addStyles();
}

void ControlsTest::optionButtonPaintsAClassicIndicator()
{
    QFETCH(QString, style);
    const std::unique_ptr<QStyle> other = styleNamed(style);
    QWidget window;
    DesignBuilder b(&window);
    const QColor white(Qt::white);
    GroupFrame *group = b.groupFrame(QStringLiteral("Frame2"), {0, 0, 1215, 1335},
                                     {.text = QStringLiteral("レベル"), .back = QColor(0xC0, 0xC0, 0xFF)});
    const Look look{.text = QStringLiteral("ﾚﾍﾞﾙ１"), .font = mincho(8.25), .back = white};
    OptionButton *first = b.optionButton(group, QStringLiteral("Option5"), {120, 240, 975, 285}, look);
    OptionButton *second = b.optionButton(group, QStringLiteral("Option6"), {120, 600, 975, 285}, look);
    first->setChecked(true);
    if (other) {
        first->setStyle(other.get());
        second->setStyle(other.get());
    }
    window.show();

    // The twelve-pixel indicator at the left, centred on the button's height.
    auto indicatorOf = [](const QImage &image) { return QPoint(0, (image.height() - 12) / 2); };
    // The button is 19 pixels high, so the indicator starts at row (19 - 12) / 2 = 3. A failed
    // check returns from this lambda alone, so the later steps of the test may still run.
    auto verifyIndicator = [&](OptionButton *option, bool selected) {
        const QImage image = painted(option);
        const QPoint at = indicatorOf(image);
        auto at_ = [&](int x, int y) { return pixel(image, at.x() + x, at.y() + y); };
        // Checks the ring from outside in: grey and darker grey above and left, white and light
        // grey below and right, and white within.
        QCOMPARE(at_(5, 0), QColor(0x80, 0x80, 0x80));
        QCOMPARE(at_(0, 5), QColor(0x80, 0x80, 0x80));
        QCOMPARE(at_(1, 5), QColor(0x40, 0x40, 0x40));
        QCOMPARE(at_(6, 11), white);
        QCOMPARE(at_(11, 6), white);
        QCOMPARE(at_(10, 6), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(at_(3, 3), white);
        // Four points round the centre tell the dot: black in a selected option, the white of the
        // field in any other.
        for (const QPoint dot : {QPoint(5, 5), QPoint(6, 6), QPoint(4, 6), QPoint(6, 4)})
            QCOMPARE(at_(dot.x(), dot.y()), selected ? QColor(Qt::black) : white);
        // The caption beside it, on the option's colour.
        QVERIFY(inkIn(image, QRect(14, 0, 40, image.height()), white) > 0);
    };
    verifyIndicator(first, true);
    verifyIndicator(second, false);

    // A click right of the caption selects the option, as anywhere on it.
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier,
                      QPoint(second->width() - 3, second->height() / 2));
    // The options share one parent, so selecting the second must clear the first. Both are then
    // painted again, to show that the picture follows the state.
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    verifyIndicator(first, false);
    verifyIndicator(second, true);
}

void ControlsTest::optionButtonPaintsItsBackground()
{
    QWidget window;
    DesignBuilder b(&window);
    const QColor groupBack(0xC0, 0xC0, 0xFF);
    const QColor white(Qt::white);
    GroupFrame *group =
        b.groupFrame(QStringLiteral("Frame2"), {0, 0, 1215, 1335},
                     {.text = QStringLiteral("レベル"), .font = mincho(8.25, false), .back = groupBack});
    OptionButton *option = b.optionButton(group, QStringLiteral("Option5"), {120, 240, 975, 285},
                                          {.text = QStringLiteral("ﾚﾍﾞﾙ１"), .back = white});
    window.show();
    // The option is white in a lilac group, so a background left unpainted, or taken from the
    // group, would show in this picture.
    const QImage image = painted(option);
    // Right of the caption, the background is the design's, top to bottom.
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(pixel(image, image.width() - 2, y), white);
    // The point (3, 44) is clear of the option, which covers columns 8 to 72 and rows 16 to 34.
    // The option's white must not spread to the group.
    QCOMPARE(pixel(painted(group), 3, group->height() / 2), groupBack);
}

void ControlsTest::windowedControlsLieAboveGraphicalOnes()
{
    // Everything on one spot, in an order that puts labels and a picture of
    // the design after the boxes and buttons, partly built by a second
    // builder as the frame and a drill's own design are.
    QWidget window;
    window.resize(200, 100);
    const Twips spot{0, 0, 975, 375};
    const Look look{.back = QColor(Qt::white), .border = true};
    DesignBuilder frame(&window);
    Label *first = frame.label(u"Label1"_s, spot, look);
    TextBox *box = frame.textBox(u"Text1"_s, spot, look);
    Label *second = frame.label(u"Label2"_s, spot, look);
    // A second builder on the same window has to respect what the first one built: its shape and
    // label go below the box that is already there.
    DesignBuilder drill(&window);
    Shape *shape = drill.shape(u"Shape1"_s, spot, ShapeKind::Rectangle, Qt::red, std::nullopt);
    CommandButton *button = drill.commandButton(u"Command1"_s, spot, look);
    Label *third = drill.label(u"Label3"_s, spot, look);

    // The stacking order, lowest first.
    QList<QWidget *> order;
    // Qt keeps a parent's child widgets in stacking order, the last on top. The cast holds because
    // the window has only widgets as children.
    for (QObject *child : window.children())
        order.append(static_cast<QWidget *>(child));
    // Labels and the shape come first, in the order they were made, then the box and the button in
    // theirs. The third label was made last and still lies below both.
    const QList<QWidget *> expected{first, second, shape, third, box, button};
    QCOMPARE(order, expected);
    // childAt() returns the topmost child at a point, here the button, which would therefore
    // receive a click.
    QCOMPARE(window.childAt(10, 10), button);
}

void ControlsTest::controlWithoutAFontTakesTheWindowDefault()
{
    // Inside a group frame of another font, as the level buttons of the
    // horizontal and hundred-cell sheets stand.
    QWidget window;
    DesignBuilder b(&window);
    GroupFrame *group =
        b.groupFrame(QStringLiteral("Frame2"), {0, 0, 1215, 1335}, {.font = mincho(8.25, false)});
    // Qt lets a child inherit its parent's font where none is set. This option must still get the
    // default font and not the group's.
    OptionButton *plain = b.optionButton(group, QStringLiteral("Option5"), {120, 240, 975, 285}, {});
    OptionButton *named =
        b.optionButton(group, QStringLiteral("Option6"), {120, 600, 975, 285}, {.font = mincho(8.25)});
    QCOMPARE(plain->font().family(), gothicFamily());
    // The default is 12 pixels, whereas 8.25 points become 8.25 × 96 / 72 = 11 pixels for the
    // named font below.
    QCOMPARE(plain->font().pixelSize(), 12);
    QVERIFY(!plain->font().bold());
    QCOMPARE(named->font().family(), minchoFamily());
    QCOMPARE(named->font().pixelSize(), 11);
    // mincho() gives a bold font unless its second argument is false, as it is for the group
    // above.
    QVERIFY(named->font().bold());
}

void ControlsTest::controlsStandAtTheirPlacesInTwips()
{
    QWidget window;
    DesignBuilder b(&window);
    b.window(QStringLiteral("Kivora"), 9315, 8445, QColor(0xFF, 0xE0, 0xC0));
    // 9315 / 15 = 621 and 8445 / 15 = 563: the size passed to window() is in twips as well.
    QCOMPARE(window.size(), QSize(621, 563));
    TextBox *box = b.textBox(QStringLiteral("Text11(2)"), {5040, 600, 2055, 375}, {.border = true});
    // 5040, 600, 2055 and 375 twips become 336, 40, 137 and 25 pixels. The border lies within that
    // size and adds nothing to it.
    QCOMPARE(box->geometry(), QRect(336, 40, 137, 25));
    Label *title = b.label(QStringLiteral("Label6"), {360, 120, 3615, 255}, {.font = mincho(12)});
    // 12 points at 96 dots to the inch are 12 × 96 / 72 = 16 pixels.
    QCOMPARE(title->font().pixelSize(), 16);
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().family(), minchoFamily());
    // The design's name becomes the object name, by which the control can be found again from its
    // window.
    QCOMPARE(window.findChild<Label *>(QStringLiteral("Label6")), title);
}

// Supplies main(), which creates the application and runs the slots. The class is declared in a
// .cpp file with Q_OBJECT, so its generated meta-object code has to be included after it.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
