/*
 * Sends clicks and text to widgets as events, which are handled before each call returns.
 */
#include "pupil.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace kivora::test {

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void type(QWidget *box, const QString &text)
{
    box->setFocus();
    // One character outside printable ASCII is enough to have the whole text committed at once,
    // since key clicks cannot carry full-width digits.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80 && c.isPrint();
    if (ascii) {
        QTest::keyClicks(box, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

void initialiseTestPlatform()
{
    initialisePlatform();
}

} // namespace kivora::test
