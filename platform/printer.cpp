/*
 * Prints a window by painting its widgets onto a printer page through one uniform scale; the
 * default printer only supplies the device.
 */
#include "printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace kivora {

void DefaultPrinter::printWindow(QWidget &window)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    QPrinter printer(info, QPrinter::HighResolution);
    printWindowPage(printer, window);
}

void printWindowPage(QPrinter &printer, QWidget &window)
{
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double dpiScale = printer.resolution() / 96.0;
    // At 600 dpi dpiScale is 6.25; an 800-pixel window on a page 4800 dots wide allows only 6, so
    // 6 wins and the proportions stay.
    const double fit = std::min({dpiScale, page.width() / window.width(), page.height() / window.height()});
    painter.scale(fit, fit);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
}

} // namespace kivora
