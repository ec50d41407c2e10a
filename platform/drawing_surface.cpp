/*
 * Lays a click-through widget over a window, on which points and texts are drawn at run time.
 * Drawing goes into an off-screen image, and painting copies the exposed part of it to the screen.
 * A count of points and a list of texts record what was drawn and are reset together with the
 * image.
 */
#include "drawing_surface.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>

#include <array>

namespace kivora {

QColor standardColour(int index)
{
    static constexpr std::array<QRgb, 16> palette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // The mask wraps the index, so 17 gives the colour of 1. QColor ignores the alpha byte of the
    // entry and makes it opaque.
    return QColor(palette[static_cast<std::size_t>(index & 15)]);
}

DrawingSurface::DrawingSurface(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("drawing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is taken once, so the window needs its final size before the surface is made.
    setGeometry(window->rect());
    window->installEventFilter(this);
}

QImage &DrawingSurface::layer()
{
    // Made on the first drawing, so that opening the window costs nothing.
    if (m_layer.isNull()) {
        m_layer = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_layer.fill(Qt::transparent);
    }
    return m_layer;
}

void DrawingSurface::clear()
{
    if (!m_layer.isNull())
        m_layer.fill(Qt::transparent);
    m_pointCount = 0;
    m_texts.clear();
}

void DrawingSurface::plot(QPointF place, const QColor &colour)
{
    const QPoint pixel = place.toPoint();
    // Calling layer() here makes the image that the next line uses directly. Points outside are
    // not drawn but still counted.
    if (layer().rect().contains(pixel))
        m_layer.setPixelColor(pixel, colour);
    ++m_pointCount;
}

void DrawingSurface::print(QPointF place, const QString &text)
{
    QPainter painter(&layer());
    painter.setPen(parentWidget()->palette().color(QPalette::WindowText));
    painter.setFont(parentWidget()->font());
    // Qt places text by its baseline; adding the ascent makes the given place the top left. The
    // font must be set before its metrics are read.
    painter.drawText(place + QPointF(0, painter.fontMetrics().ascent()), text);
    m_texts.append(text);
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    if (isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), m_layer, event->rect());
}

bool DrawingSurface::eventFilter(QObject *watched, QEvent *event)
{
    // Run-time drawing is not kept: once another window has covered this one,
    // it comes back showing its design alone.
    if (watched == parentWidget()) {
        // The flag lets one return clear once: Show and WindowActivate may both arrive, and the
        // second leaves new drawing alone.
        if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)
            m_covered = true;
        else if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && m_covered) {
            m_covered = false;
            clear();
            update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kivora
