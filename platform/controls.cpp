#include "controls.h"

#include "line_breaks.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setValidator(oneLineBreakValidator());
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TextBox::setTextColor(const QColor &colour)
{
    setPaletteColour(this, QPalette::Text, colour);
}

QColor TextBox::textColor() const
{
    return palette().color(QPalette::Text);
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    // Five digits in bold fill a hundred-cell sheet's cell to its border.
    setTextMargins(-1, 0, -1, 0);
    setValidator(multiLineBreakValidator());
}

QString MultiLineTextBox::text() const
{
    QString t = QLineEdit::text();
    if (t.contains(breakMark))
        t.replace(breakMark, QStringLiteral("\r\n"));
    return t;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString shown = text;
    if (shown.contains(QLatin1Char('\r')))
        shown.replace(QStringLiteral("\r\n"), QString(breakMark));
    // A sheet of a hundred boxes is emptied and corrected box by box: leave
    // alone a box that already shows the text.
    if (shown != QLineEdit::text()) {
        // A composition that the input method leaves standing would still show
        // in the box, over the program's text: end it first. Writing the text
        // then resets the input method. (A TextBox needs no such step: moving
        // its cursor to the start, which it always does, ends a composition.)
        if (m_composing) {
            QInputMethodEvent end;
            QCoreApplication::sendEvent(this, &end);
        }
        QLineEdit::setText(shown);
    }
    if (cursorPosition() != 0)
        setCursorPosition(0);
}

void MultiLineTextBox::setTextColor(const QColor &colour)
{
    if (colour == textColor())
        return;
    // A hundred-cell sheet turns its cells from the entry colour to red and
    // back at every grading and start: each box keeps the palette of every
    // colour it has shown instead of building it anew.
    for (const QPalette &kept : m_palettes) {
        if (kept.color(QPalette::Text) == colour) {
            setPalette(kept);
            return;
        }
    }
    QPalette coloured = palette();
    coloured.setColor(QPalette::Text, colour);
    m_palettes.push_back(coloured);
    setPalette(coloured);
}

QColor MultiLineTextBox::textColor() const
{
    return palette().color(QPalette::Text);
}

void MultiLineTextBox::setBorder(bool border)
{
    m_border = border;
    update();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        insert(QString(breakMark));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    m_composing = !event->preeditString().isEmpty();
}

void MultiLineTextBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void MultiLineTextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_border)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CommandButton::paintEvent(QPaintEvent *)
{
    // The edge colours of a classic raised button, the same on every face colour.
    constexpr QColor highlight{0xFF, 0xFF, 0xFF};
    constexpr QColor shadow{0x80, 0x80, 0x80};
    constexpr QColor darkShadow{0x40, 0x40, 0x40};

    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);

    // One ring of the edge: its top and left side in one colour, its bottom
    // and right side in another.
    auto ring = [&painter](const QRect &box, const QColor &topLeft, const QColor &bottomRight) {
        painter.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
        painter.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
        painter.fillRect(box.left(), box.bottom(), box.width(), 1, bottomRight);
        painter.fillRect(box.right(), box.top(), 1, box.height(), bottomRight);
    };
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const bool sunk = isDown();
    if (sunk) {
        ring(outer, darkShadow, highlight);
        ring(inner, shadow, face);
    } else {
        ring(outer, highlight, darkShadow);
        ring(inner, face, shadow);
    }

    // A held-down caption moves with the face, one pixel down and right.
    const QRect caption = sunk ? rect().translated(1, 1) : rect();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter, text());

    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPen dotted(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(caption.adjusted(3, 3, -4, -4));
    }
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
