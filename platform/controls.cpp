#include "controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace kivora {

namespace {

void setPaletteColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    if (m_autoSize)
        resize(sizeHint());
}

void Label::setTextColor(const QColor &colour)
{
    setPaletteColour(this, QPalette::WindowText, colour);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize)
        resize(sizeHint());
}

void TextBox::setTextColor(const QColor &colour)
{
    setPaletteColour(this, QPalette::Text, colour);
}

QColor TextBox::textColor() const
{
    return palette().color(QPalette::Text);
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Five digits in bold fill a hundred-cell sheet's cell to its border.
    document()->setDocumentMargin(0);
}

QString MultiLineTextBox::text() const
{
    QString plain = toPlainText();
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return plain;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A sheet of a hundred boxes is emptied and corrected box by box: leave a
    // box alone that already shows the text, and replace the document's text
    // directly, which costs half of a full reset of the editor.
    if (plain == toPlainText())
        return;
    document()->setPlainText(plain);
}

void MultiLineTextBox::setTextColor(const QColor &colour)
{
    // A palette change travels through the editor's viewport and scroll bars.
    if (colour == textColor())
        return;
    setPaletteColour(this, QPalette::Text, colour);
}

QColor MultiLineTextBox::textColor() const
{
    return palette().color(QPalette::Text);
}

void MultiLineTextBox::setAlignment(Qt::Alignment alignment)
{
    // The plain-text layout takes its alignment from the document's default
    // text option, not from block formats.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void MultiLineTextBox::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

Line::Line(QPoint from, QPoint to, const QColor &colour, int penWidth, QWidget *parent)
    : QWidget(parent), m_colour(colour), m_penWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pad = penWidth;
    const QRect bounds = QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(bounds);
    m_from = from - bounds.topLeft();
    m_to = to - bounds.topLeft();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_colour, m_penWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(m_from, m_to);
}

Shape::Shape(ShapeKind kind, std::optional<QColor> fill, std::optional<QColor> outline, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_fill(fill), m_outline(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_kind == ShapeKind::RoundedRectangle);
    painter.setPen(m_outline ? QPen(*m_outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_fill ? QBrush(*m_fill) : QBrush(Qt::NoBrush));
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == ShapeKind::RoundedRectangle) {
        const qreal radius = std::min(box.width(), box.height()) / 4.0;
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace kivora
