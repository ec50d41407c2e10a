#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace kivora {

// The colours 0 to 15 of the standard 16-colour palette.
QColor standardColour(int index);

// What is drawn straight onto a window at run time, over its background
// picture: points and lines of text. It is not part of the design, so it is
// gone when cleared, or when the window has been covered by another window and
// comes back.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget *window);

    void clear();
    // Places are in pixels of the window's client area.
    void plot(QPointF place, const QColor &colour);
    // Writes a line in the window's font and text colour, its top-left corner at `place`.
    void print(QPointF place, const QString &text);

    bool isEmpty() const { return m_pointCount == 0 && m_texts.isEmpty(); }
    std::size_t pointCount() const { return m_pointCount; }
    QStringList texts() const { return m_texts; }
    // The colour drawn at a pixel, transparent where nothing is.
    QColor colourAt(QPoint pixel) const
    {
        return m_layer.isNull() ? QColor(Qt::transparent) : m_layer.pixelColor(pixel);
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QImage &layer();

    // Everything drawn lands in one picture the size of the window, so that
    // repainting a few pixels costs the same however much has been drawn.
    QImage m_layer;
    std::size_t m_pointCount = 0;
    QStringList m_texts;
    bool m_covered = false;
};

} // namespace kivora
