/*
 * Checks how a multi-line and a one-line answer box treat line breaks that come in by keyboard
 * paste, context menu, drop, input method or middle button, and how breaks leave the multi-line
 * box again. The multi-line box shows a break as the one character ⏎ but gives it out as CR LF in
 * text(); the one-line box keeps just what stands before the first break. Data rows flow through
 * the same helpers: build fresh boxes, bring a text in at the cursor, then compare text, display,
 * cursor and the number read. The clipboard is shared by the whole process, so tests set or clear
 * it before relying on it.
 */
#include "frame/number_rules.h"
#include "platform/builder.h"
#include "tests/support/pupil.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>

using namespace kivora;
using namespace Qt::StringLiterals;

namespace {

// The ways a text comes into a box other than by typing it key by key.
enum class Way { CtrlV, ShiftInsert, MenuPaste, Drop, Commit };

// The ways a pupil takes a selected text out of a box.
enum class Take { CtrlC, CtrlX, MenuCopy, MenuCut };

} // namespace

// These macros specialise a Qt template and must stand at global scope, which is why the unnamed
// namespace closes before them and opens again after.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Take)

namespace {

// A window with an answer box of each kind, built as the sheets build them.
struct Boxes {
    // Declared first, so the window exists before the builder in the constructor works on it.
    QWidget window;
    MultiLineTextBox *multi = nullptr;
    TextBox *single = nullptr;

    Boxes()
    {
        DesignBuilder b(&window);
        const Look look{.font = gothic(12), .align = Align::Center, .border = true};
        multi = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 1335, 345}, look);
        single = b.textBox(QStringLiteral("Text9(0)"), {0, 600, 1335, 345}, look);
        // Shown last, because Qt shows the children a window already has along with it, but not
        // one added to a visible window later.
        window.show();
    }
};

// Fails the test if the entry is absent or disabled. Triggering a disabled action does nothing, so
// without that check a later comparison would fail with a less telling message.
void chooseFromContextMenu(QLineEdit *box, const QString &entry)
{
    // Qt hands the menu over to the caller, and the menu owns its actions; it must therefore live
    // until trigger() has returned.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        // Matches the beginning only, since Qt may append the shortcut to the entry's text after a
        // tab. The entry has to come from QLineEdit::tr to agree with the menu in any language.
        if (action->text().startsWith(entry)) {
            QVERIFY2(action->isEnabled(), qPrintable(entry));
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(u"no context menu entry "_s + entry));
}

// Brings `text` into the box at its cursor.
void bringIn(QLineEdit *box, Way way, const QString &text)
{
    box->setFocus();
    switch (way) {
    case Way::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::MenuPaste:
        // The clipboard is filled before the menu is made, because Qt decides while building it
        // whether Paste is enabled.
        QGuiApplication::clipboard()->setText(text);
        chooseFromContextMenu(box, QLineEdit::tr("&Paste"));
        break;
    case Way::Drop: {
        QMimeData dragged;
        dragged.setText(text);
        // A drop lands at the pointer's place, not at the text cursor, so both events are aimed at
        // the cursor's rectangle to insert where the other ways do.
        const QPoint atTheCursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QDragEnterEvent enter(atTheCursor, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(atTheCursor, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case Way::Commit: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
}

// Types "34" and steps back between the digits, so that what comes in lands
// inside the box's own text.
void typeAroundTheCursor(QLineEdit *box)
{
    box->setFocus();
    QTest::keyClicks(box, "34");
    QTest::keyClick(box, Qt::Key_Left);
}

// Only records the key clicks; they reach a box when simulate() runs. A data row can thus hold
// keystrokes before any box exists.
QTestEventList keys(std::initializer_list<Qt::Key> pressed)
{
    QTestEventList events;
    for (const Qt::Key key : pressed)
        events.addKeyClick(key);
    return events;
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name plus _data and runs it once per row.
// The names and types in QFETCH must match those given to addColumn.
class LineBreaksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initialiseTestPlatform(); }
    void multiLineBoxTakesEachBreakAsOne_data();
    void multiLineBoxTakesEachBreakAsOne();
    void breakThatCameInIsOneUnit_data();
    void breakThatCameInIsOneUnit();
    void copiedBreakIsCrLf_data();
    void copiedBreakIsCrLf();
    void oneLineBoxTakesTextBeforeItsFirstBreak_data();
    void oneLineBoxTakesTextBeforeItsFirstBreak();
    void middleButtonPastesTheSelectionsBreaks();
    void selectingPutsBreaksInTheSelectionAsCrLf();
};

void LineBreaksTest::multiLineBoxTakesEachBreakAsOne_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    // Counted in shown characters, a break being one. Typing leaves "3|4"; bringing in "1\r\n2"
    // gives "31⏎2|4", so the cursor is at 4 although text() has five characters before it.
    QTest::addColumn<int>("cursor");
    // The answer ends at the first break: "31\r\n24" reads as 31, not 3124.
    QTest::addColumn<double>("reads");
    QTest::newRow("CR LF by Ctrl+V") << Way::CtrlV << u"1\r\n2"_s << u"31⏎24"_s << u"31\r\n24"_s << 4 << 31.0;
    QTest::newRow("lone CR by Shift+Insert")
        << Way::ShiftInsert << u"1\r2"_s << u"31⏎24"_s << u"31\r\n24"_s << 4 << 31.0;
    QTest::newRow("lone LF by the context menu")
        << Way::MenuPaste << u"1\n2"_s << u"31⏎24"_s << u"31\r\n24"_s << 4 << 31.0;
    QTest::newRow("break last, dropped") << Way::Drop << u"1\r\n"_s << u"31⏎4"_s << u"31\r\n4"_s << 3 << 31.0;
    // CR LF pairs up, but LF followed by CR does not: \n, \r and \r\n make three breaks, and the
    // cursor moves from 1 to 6.
    QTest::newRow("LF, CR, CR LF by Ctrl+V")
        << Way::CtrlV << u"1\n\r\r\n2"_s << u"31⏎⏎⏎24"_s << u"31\r\n\r\n\r\n24"_s << 6 << 31.0;
    // Full-width digits stay as they came in the text and still count when the answer is read.
    QTest::newRow("full-width digits committed")
        << Way::Commit << u"１\r\n２"_s << u"3１⏎２4"_s << u"3１\r\n２4"_s << 4 << 31.0;
    QTest::newRow("break first, committed")
        << Way::Commit << u"\r\n5"_s << u"3⏎54"_s << u"3\r\n54"_s << 3 << 3.0;
}

void LineBreaksTest::multiLineBoxTakesEachBreakAsOne()
{
    QFETCH(Way, way);
    QFETCH(QString, incoming);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(double, reads);
    Boxes boxes;
    MultiLineTextBox *box = boxes.multi;
    typeAroundTheCursor(box);
    bringIn(box, way, incoming);
    QCOMPARE(box->displayText(), shown);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), cursor);
    QCOMPARE(readAnswer(box->text()), reads);
}

void LineBreaksTest::breakThatCameInIsOneUnit_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QTestEventList>("then");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::newRow("left, backspace") << u"1\r\n2"_s << keys({Qt::Key_Left, Qt::Key_Backspace}) << u"12"_s
                                     << 1;
    // From the end of "1⏎2", at 3, two steps left reach 1, and Delete removes the whole break.
    // Were it two characters, half of it would remain.
    QTest::newRow("left, left, delete")
        << u"1\r\n2"_s << keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete}) << u"12"_s << 1;
    QTest::newRow("left over a break alone") << u"\r\n"_s << keys({Qt::Key_Left}) << u"\r\n"_s << 0;
}

void LineBreaksTest::breakThatCameInIsOneUnit()
{
    QFETCH(QString, pasted);
    QFETCH(QTestEventList, then);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    Boxes boxes;
    MultiLineTextBox *box = boxes.multi;
    bringIn(box, Way::CtrlV, pasted);
    then.simulate(box);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), cursor);
}

void LineBreaksTest::copiedBreakIsCrLf_data()
{
    QTest::addColumn<Take>("take");
    // Start and length count shown characters too: 1 and 1 select just the break in "1⏎2", which
    // is copied as two characters.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("left");
    QTest::newRow("Ctrl+C, all") << Take::CtrlC << 0 << 3 << u"1\r\n2"_s << u"1\r\n2"_s;
    QTest::newRow("Ctrl+X, the break alone") << Take::CtrlX << 1 << 1 << u"\r\n"_s << u"12"_s;
    QTest::newRow("context menu Copy, all") << Take::MenuCopy << 0 << 3 << u"1\r\n2"_s << u"1\r\n2"_s;
    QTest::newRow("context menu Cut, break and digit") << Take::MenuCut << 1 << 2 << u"\r\n2"_s << u"1"_s;
}

void LineBreaksTest::copiedBreakIsCrLf()
{
    QFETCH(Take, take);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, copied);
    QFETCH(QString, left);
    Boxes boxes;
    MultiLineTextBox *box = boxes.multi;
    box->setText(u"1\r\n2"_s);
    box->setFocus();
    box->setSelection(from, length);
    // Rows expect equal texts, such as both copies of "1\r\n2"; without clearing, an earlier row's
    // copy could pass for this one's.
    QGuiApplication::clipboard()->clear();
    switch (take) {
    case Take::CtrlC:
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        break;
    case Take::CtrlX:
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        break;
    case Take::MenuCopy:
        chooseFromContextMenu(box, QLineEdit::tr("&Copy"));
        break;
    case Take::MenuCut:
        chooseFromContextMenu(box, QLineEdit::tr("Cu&t"));
        break;
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(box->text(), left);

    // Pasted back, the break is one again.
    box->setText(QString());
    bringIn(box, Way::CtrlV, QGuiApplication::clipboard()->text());
    QCOMPARE(box->text(), copied);
}

void LineBreaksTest::oneLineBoxTakesTextBeforeItsFirstBreak_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<double>("reads");
    QTest::newRow("CR LF by Ctrl+V") << Way::CtrlV << u"1\r\n2"_s << u"314"_s << 2 << 314.0;
    // Nothing stands before the break, so nothing comes in and the cursor stays at 1.
    QTest::newRow("break first, by Ctrl+V") << Way::CtrlV << u"\r\n12"_s << u"34"_s << 1 << 34.0;
    QTest::newRow("lone CR by the context menu") << Way::MenuPaste << u"1\r2"_s << u"314"_s << 2 << 314.0;
    QTest::newRow("lone LF, dropped") << Way::Drop << u"1\n2"_s << u"314"_s << 2 << 314.0;
    // The shown character ⏎ itself counts as a break here, just like CR or LF.
    QTest::newRow("a multi-line box's break, dropped") << Way::Drop << u"1⏎2"_s << u"314"_s << 2 << 314.0;
    QTest::newRow("full-width digits committed") << Way::Commit << u"５\r\n６"_s << u"3５4"_s << 2 << 354.0;
    // The pasted digits repeat the box's own on either side.
    QTest::newRow("4 LF 3 by Ctrl+V") << Way::CtrlV << u"4\n3"_s << u"344"_s << 2 << 344.0;
}

void LineBreaksTest::oneLineBoxTakesTextBeforeItsFirstBreak()
{
    QFETCH(Way, way);
    QFETCH(QString, incoming);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(double, reads);
    Boxes boxes;
    TextBox *box = boxes.single;
    typeAroundTheCursor(box);
    bringIn(box, way, incoming);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->displayText(), text);
    QCOMPARE(box->cursorPosition(), cursor);
    QCOMPARE(readAnswer(box->text()), reads);
}

void LineBreaksTest::middleButtonPastesTheSelectionsBreaks()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("The platform has no selection clipboard (X11 has one).");
    Boxes boxes;
    clipboard->setText(u"5\r\n6"_s, QClipboard::Selection);
    // The box is still empty, so the place of the click cannot change where the text goes.
    QTest::mouseClick(boxes.multi, Qt::MiddleButton);
    QCOMPARE(boxes.multi->displayText(), u"5⏎6"_s);
    QCOMPARE(boxes.multi->text(), u"5\r\n6"_s);
    QTest::mouseClick(boxes.single, Qt::MiddleButton);
    QCOMPARE(boxes.single->text(), u"5"_s);
}

void LineBreaksTest::selectingPutsBreaksInTheSelectionAsCrLf()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("The platform has no selection clipboard (X11 has one).");
    Boxes boxes;
    boxes.multi->setText(u"1\r\n2"_s);
    boxes.multi->setFocus();
    // Moves to the end without selecting. Two steps left with Shift then take in "2" and the whole
    // break; a break of two characters would give up only its LF.
    boxes.multi->end(false);
    QTest::keyClick(boxes.multi, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(boxes.multi, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(clipboard->text(QClipboard::Selection), u"\r\n2"_s);
}

// Creates the application object before initTestCase runs. As the Q_OBJECT class is defined in a
// source file, moc's output has to be included after it.
QTEST_MAIN(LineBreaksTest)
#include "line_breaks_test.moc"
