#include "printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace kivora {

void DefaultPrinter::printWindow(QWidget &window)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Render at the printer's resolution, the window's 96 DPI pixels scaled to
    // the same size on paper, shrunk only if the page is smaller.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double dpiScale = printer.resolution() / 96.0;
    const double fit = std::min({dpiScale, page.width() / window.width(), page.height() / window.height()});
    painter.scale(fit, fit);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
}

} // namespace kivora
