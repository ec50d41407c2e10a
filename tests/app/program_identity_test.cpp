#include "app/form1.h"
#include "app/program.h"
#include "tests/support/pupil.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWindow>

using namespace kivora;

namespace {

QImage iconImage(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A point of the icon given on its 256-unit square, at the icon's own size.
QColor iconPixel(const QImage &image, double x, double y)
{
    const double scale = image.width() / 256.0;
    return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

} // namespace

// What the program tells the desktop about itself when it starts.
class ProgramIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initialiseTestPlatform(); }
    void namesItselfAsItsDesktopEntry();
    void iconComesInTheWindowSizes();
    void iconIsTheDrawnTile_data();
    void iconIsTheDrawnTile();
    void menuAndDrillWindowsShowTheIcon();
};

void ProgramIdentityTest::namesItselfAsItsDesktopEntry()
{
    Program program;
    program.start();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kivora"));
    // The installed entry is data/io.github.kivora.Kivora.desktop.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.kivora.Kivora"));
}

void ProgramIdentityTest::iconComesInTheWindowSizes()
{
    Program program;
    program.start();
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{48, 48}, {64, 64}}));
}

void ProgramIdentityTest::iconIsTheDrawnTile_data()
{
    QTest::addColumn<int>("size");
    for (int size : {48, 64})
        QTest::addRow("%d px", size) << size;
}

void ProgramIdentityTest::iconIsTheDrawnTile()
{
    QFETCH(int, size);
    Program program;
    program.start();
    const QImage image = iconImage(QApplication::windowIcon(), size);
    // Each size is its own drawing, not another size scaled.
    QCOMPARE(image.size(), QSize(size, size));
    // Clear outside the rounded tile, opaque on it.
    QCOMPARE(iconPixel(image, 1, 1).alpha(), 0);
    QCOMPARE(iconPixel(image, 255, 1).alpha(), 0);
    QCOMPARE(iconPixel(image, 128, 20).alpha(), 255);
    // The magenta rim, the peach tile, the red corner cell and a white answer box.
    QCOMPARE(iconPixel(image, 128, 21), QColor(0xFF, 0x80, 0xFF));
    QCOMPARE(iconPixel(image, 128, 35), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(iconPixel(image, 52, 52), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(iconPixel(image, 128, 128), QColor(Qt::white));
}

void ProgramIdentityTest::menuAndDrillWindowsShowTheIcon()
{
    Program program;
    Form1 *menu = program.start();
    QVERIFY(!QApplication::windowIcon().isNull());
    const qint64 icon = QApplication::windowIcon().cacheKey();
    QCOMPARE(menu->windowIcon().cacheKey(), icon);
    QVERIFY(menu->windowHandle());
    QCOMPARE(menu->windowHandle()->icon().cacheKey(), icon);

    const QList<QWidget *> before = QApplication::topLevelWidgets();
    menu->openDrillWindow(0);
    QWidget *drill = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !before.contains(w))
            drill = w;
    }
    QVERIFY(drill);
    QCOMPARE(drill->windowIcon().cacheKey(), icon);
}

QTEST_MAIN(ProgramIdentityTest)
#include "program_identity_test.moc"
