/*
 * Prints a window of known size into a PDF and measures the result in pixels. printWindowPage()
 * writes the file, pdfinfo counts its pages and pdftoppm turns it into an image at 96 DPI. The
 * window and a red square in it are then found by colour, and their size and place are compared
 * with the design's.
 */
#include "platform/builder.h"
#include "platform/printer.h"
#include "tests/support/pupil.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kivora;

namespace {

// The smallest rectangle holding every pixel near `colour`.
QRect extentOf(const QImage &page, const QColor &colour)
{
    // Each channel may be off by up to 11, so a small colour shift on the way through the PDF does
    // no harm.
    auto near = [&](const QColor &c) {
        return std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12 &&
               std::abs(c.blue() - colour.blue()) < 12;
    };
    // The rectangle starts null, and uniting it with a pixel gives that pixel. If the colour is
    // nowhere on the page it stays null, with width 0.
    QRect extent;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (near(page.pixelColor(x, y)))
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

// Runs a tool of poppler-utils; a test cannot go on without it.
QString runPoppler(const QString &tool, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        qFatal("%s (Debian's poppler-utils) is needed to read the printed page", qPrintable(tool));
    QProcess process;
    process.start(path, arguments);
    // False also covers a tool that did not start or ran longer than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The printing path that the default printer takes, into a PDF file instead of
// a printer, read back as a pupil would see the page.
class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initialiseTestPlatform(); }
    void pageHoldsTheWindowAtItsSizeOnPaper();
};

void PrintingTest::pageHoldsTheWindowAtItsSizeOnPaper()
{
    const QColor sheet(0xFF, 0xE0, 0xC0);
    const QColor red(0xFF, 0x00, 0x00);
    QWidget window;
    DesignBuilder b(&window);
    b.window(QStringLiteral("Kivora"), 9000, 6000, sheet); // 600 × 400 pixels
    // 1500 twips are 100 pixels, so the square is 100 by 100 and stands 100 pixels from the
    // window's left and top.
    b.shape(QStringLiteral("Shape1"), {1500, 1500, 1500, 1500}, ShapeKind::Rectangle, red, std::nullopt);
    window.show();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printWindowPage(printer, window);

    // The line end in the pattern matters: without it, 10 pages would match as well.
    QVERIFY(runPoppler(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // At 96 DPI on paper, one of the window's pixels is one pixel of the page.
    const QString png = dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds only ".png" to the given name and no page number, so the
    // image's path is known beforehand.
    runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"),
                                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());

    // The square hides part of the sheet's colour but lies well inside it, so the extent is still
    // that of the whole window.
    const QRect printedWindow = extentOf(page, sheet);
    QVERIFY2(std::abs(printedWindow.width() - 600) <= 2, qPrintable(QString::number(printedWindow.width())));
    QVERIFY2(std::abs(printedWindow.height() - 400) <= 2,
             qPrintable(QString::number(printedWindow.height())));
    // The square is measured from the window's printed corner, so it does not matter where on the
    // paper the window stands.
    const QRect square = extentOf(page, red).translated(-printedWindow.topLeft());
    QVERIFY2((square.topLeft() - QPoint(100, 100)).manhattanLength() <= 2,
             qPrintable(QString::number(square.x())));
    QVERIFY2(std::abs(square.width() - 100) <= 2, qPrintable(QString::number(square.width())));
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
