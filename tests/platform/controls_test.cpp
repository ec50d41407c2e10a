#include "frame/numbers.h"
#include "platform/builder.h"
#include "tests/support/pupil.h"

#include <QSignalSpy>
#include <QTest>

using namespace kivora;

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initialiseTestPlatform(); }
    void enterInAMultiLineBoxEndsTheNumber();
    void multiLineBoxReportsLeftClicksOnly();
    void autoSizedLabelGrowsWithItsText();
    void controlsStandAtTheirPlacesInTwips();
};

void ControlsTest::enterInAMultiLineBoxEndsTheNumber()
{
    QWidget window;
    DesignBuilder b(&window);
    MultiLineTextBox *box = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 615, 375},
                                               {.font = gothic(9), .align = Align::Center, .border = true});
    window.show();
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "34");
    QCOMPARE(box->text(), QStringLiteral("12\r\n34"));
    QCOMPARE(readAnswer(box->text()), 12.0);

    box->setText(QStringLiteral("５８"));
    QCOMPARE(readAnswer(box->text()), 58.0);
    const QColor red(0xFF, 0x00, 0x00);
    box->setTextColor(red);
    QCOMPARE(box->textColor(), red);
}

void ControlsTest::multiLineBoxReportsLeftClicksOnly()
{
    QWidget window;
    DesignBuilder b(&window);
    MultiLineTextBox *box = b.multiLineTextBox(QStringLiteral("Text1(0)"), {0, 0, 615, 375}, {});
    window.show();
    QSignalSpy clicks(box, &MultiLineTextBox::clicked);
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(clicks.count(), 0);
    test::click(box);
    QCOMPARE(clicks.count(), 1);
}

void ControlsTest::autoSizedLabelGrowsWithItsText()
{
    QWidget window;
    DesignBuilder b(&window);
    Label *display = b.label(QStringLiteral("Label4"), {7800, 7080, 0, 0},
                             {.font = mincho(14.25), .border = true, .autoSize = true});
    const QPoint corner = display->pos();
    display->setText(QStringLiteral("1"));
    const int narrow = display->width();
    display->setText(QStringLiteral("32767"));
    QVERIFY(display->width() > narrow);
    QCOMPARE(display->pos(), corner);
}

void ControlsTest::controlsStandAtTheirPlacesInTwips()
{
    QWidget window;
    DesignBuilder b(&window);
    b.window(QStringLiteral("Kivora"), 9315, 8445, QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(window.size(), QSize(621, 563));
    TextBox *box = b.textBox(QStringLiteral("Text11(2)"), {5040, 600, 2055, 375}, {.border = true});
    QCOMPARE(box->geometry(), QRect(336, 40, 137, 25));
    Label *title = b.label(QStringLiteral("Label6"), {360, 120, 3615, 255}, {.font = mincho(12)});
    QCOMPARE(title->font().pixelSize(), 16);
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().family(), minchoFamily());
    QCOMPARE(window.findChild<Label *>(QStringLiteral("Label6")), title);
}

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
