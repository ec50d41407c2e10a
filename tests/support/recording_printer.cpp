/*
 * Keeps each printed window as an image of the window's own pixel size, added to the end of pages.
 * Whatever the window does not paint stays transparent.
 */
#include "recording_printer.h"

#include <QPainter>
#include <QWidget>

namespace kivora::test {

void RecordingPrinter::printWindow(QWidget &window)
{
    QImage page(window.size(), QImage::Format_ARGB32);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    pages.push_back(page);
}

} // namespace kivora::test
