#include "controls.h"

#include "line_breaks.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace kivora {

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    if (m_autoSize)
        resize(sizeHint());
}

void Label::setTextColor(const QColor &colour)
{
    QPalette coloured = palette();
    coloured.setColor(QPalette::WindowText, colour);
    setPalette(coloured);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

// Resizes at once, so a text set earlier counts too. Switching it off leaves the label at its
// present size.
void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize)
        resize(sizeHint());
}

namespace {

// The grey edges of the classic desktop, the same on every face colour.
constexpr QColor edgeHighlight{0xFF, 0xFF, 0xFF};
constexpr QColor edgeLight{0xC0, 0xC0, 0xC0};
constexpr QColor edgeShadow{0x80, 0x80, 0x80};
constexpr QColor edgeDarkShadow{0x40, 0x40, 0x40};

// One ring of a 3-D edge, a pixel wide, just inside `box`: its top and left
// side in one colour, its bottom and right side in another.
void paintRing(QPainter &painter, const QRect &box, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
    painter.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, bottomRight);
    painter.fillRect(box.right(), box.top(), 1, box.height(), bottomRight);
}

// Whether the keyboard has moved the focus to `control`: only then does it
// show a focus mark, as on the classic desktop.
bool showsFocusMark(const QWidget &control)
{
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusMark(QPainter &painter, const QRect &around, const QColor &colour)
{
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(around.adjusted(0, 0, -1, -1));
}

} // namespace

EditBox::EditBox(QWidget *parent) : QLineEdit(parent)
{
    // The edge is the box's own; the style draws none, and so no focus ring.
    setFrame(false);
    setAlignment(Qt::AlignLeft);
}

void EditBox::setTextColor(const QColor &colour)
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

QColor EditBox::textColor() const
{
    return palette().color(QPalette::Text);
}

void EditBox::setBorder(bool border)
{
    m_border = border;
    placeText();
}

void EditBox::setAlignment(Qt::Alignment alignment)
{
    QLineEdit::setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    placeText();
}

void EditBox::placeText()
{
    // The line editor sets its text one pixel below the top of the space that
    // the margins leave, and two pixels in from its sides. Inside an edge two
    // pixels wide, the text stands just below the edge; a text set from the
    // right ends a pixel before the edge, and one set from the left begins a
    // pixel after it. A centred text may come up to the edge, so that five
    // bold digits fit a hundred-cell sheet's cell.
    if (!m_border) {
        setTextMargins(0, 0, 0, 0);
    } else {
        const bool fromLeft = !(alignment() & (Qt::AlignRight | Qt::AlignHCenter));
        setTextMargins(fromLeft ? 1 : -1, 1, -1, 1);
    }
    update();
}

void EditBox::showFromFirstCharacter()
{
    if (cursorPosition() != 0)
        setCursorPosition(0);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_border)
        return;
    // Over whatever the editor painted at its rim, the classic sunken edge:
    // shadow above and left, white below and right, and inside it dark grey
    // above and left, light grey below and right.
    QPainter painter(this);
    const QRect outer = rect();
    paintRing(painter, outer, edgeShadow, edgeHighlight);
    paintRing(painter, outer.adjusted(1, 1, -1, -1), edgeDarkShadow, edgeLight);
}

TextBox::TextBox(QWidget *parent) : EditBox(parent)
{
    setValidator(oneLineBreakValidator());
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    showFromFirstCharacter();
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : EditBox(parent)
{
    setValidator(multiLineBreakValidator());
}

// A box showing 12⏎5 returns 12, CR LF, 5: one mark becomes two characters, so cursor positions in
// the box do not index this text.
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
    showFromFirstCharacter();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Replaces a selection as typing does. Returning without the base class keeps Enter from
        // being reported as the end of the entry.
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
    // The base class places the cursor first, so whoever receives the click finds it there.
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // A key held down presses the button once, not once per repeat.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);

    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const bool sunk = isDown();
    if (sunk) {
        paintRing(painter, outer, edgeDarkShadow, edgeHighlight);
        paintRing(painter, inner, edgeShadow, face);
    } else {
        paintRing(painter, outer, edgeHighlight, edgeDarkShadow);
        paintRing(painter, inner, face, edgeShadow);
    }

    // A held-down caption moves with the face, one pixel down and right.
    const QRect caption = sunk ? rect().translated(1, 1) : rect();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter, text());

    if (showsFocusMark(*this))
        paintFocusMark(painter, caption.adjusted(3, 3, -3, -3), palette().color(QPalette::ButtonText));
}

namespace {

// The indicator of a classic option button, twelve pixels across: the outer
// ring 'o' (shadow above and left, white below and right), the inner ring 'i'
// (dark grey above and left, light grey below and right), the inside 'w', and
// the dot 'x' of a selected button.
constexpr int indicatorSize = 12;
constexpr std::array<const char *, indicatorSize> indicatorRows{
    "....oooo....", //
    "..ooiiiioo..", //
    ".oiiwwwwiio.", //
    ".oiwwwwwwio.", //
    "oiwwwxxwwwio", //
    "oiwwxxxxwwio", //
    "oiwwxxxxwwio", //
    "oiwwwxxwwwio", //
    ".oiwwwwwwio.", //
    ".oiiwwwwiio.", //
    "..ooiiiioo..", //
    "....oooo....", //
};
// Between the indicator and the caption.
constexpr int captionGap = 4;

void paintIndicator(QPainter &painter, QPoint at, bool selected, bool pressed)
{
    // A button held down shows its inside in the face grey until released.
    const QColor inside = pressed ? edgeLight : edgeHighlight;
    for (int y = 0; y < indicatorSize; ++y) {
        for (int x = 0; x < indicatorSize; ++x) {
            // The rings turn from their upper-left colour to their lower-right
            // one across the diagonal from the lower-left to the upper-right.
            const bool upperLeft = x + y < indicatorSize - 1;
            QColor colour;
            switch (indicatorRows[static_cast<std::size_t>(y)][x]) {
            case 'o':
                colour = upperLeft ? edgeShadow : edgeHighlight;
                break;
            case 'i':
                colour = upperLeft ? edgeDarkShadow : edgeLight;
                break;
            case 'w':
                colour = inside;
                break;
            case 'x':
                colour = selected ? QColor(Qt::black) : inside;
                break;
            default:
                continue;
            }
            painter.fillRect(at.x() + x, at.y() + y, 1, 1, colour);
        }
    }
}

} // namespace

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    // The back colour is filled in by the widget itself (its design colour).
    QPainter painter(this);
    paintIndicator(painter, QPoint(0, (height() - indicatorSize) / 2), isChecked(), isDown());

    const int captionX = indicatorSize + captionGap;
    const QRect space(captionX, 0, width() - captionX, height());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect caption =
        painter.boundingRect(space, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    painter.drawText(space, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (showsFocusMark(*this))
        paintFocusMark(painter, caption.adjusted(-1, 0, 1, 0).intersected(rect()),
                       palette().color(QPalette::WindowText));
}

void GroupFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The etched line: a shadow line with a white one below and right of it,
    // made of a sunken ring outside a raised one.
    const int lineTop = metrics.height() / 2;
    const QRect outer(0, lineTop, width(), height() - lineTop);
    paintRing(painter, outer, edgeShadow, edgeHighlight);
    paintRing(painter, outer.adjusted(1, 1, -1, -1), edgeHighlight, edgeShadow);

    if (title().isEmpty())
        return;
    // The caption stands on the frame's own colour, breaking the top line.
    constexpr int captionX = 8;
    constexpr int captionPad = 2;
    const QRect caption(captionX, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption.adjusted(-captionPad, 0, captionPad, 0), palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

Line::Line(QPoint from, QPoint to, const QColor &colour, int penWidth, QWidget *parent)
    : QWidget(parent), m_colour(colour), m_penWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Room for the pen, as a level line would otherwise get a widget one pixel high. From (10, 50)
    // to (90, 50) with pen 1 the widget starts at (9, 49), is 83 by 3, and the line runs inside it
    // from (1, 1) to (81, 1).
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
    // Qt's default cap would lengthen a thick line by half its width at both ends.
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
    // Half a pixel inward puts the outline on pixel centres, so that it is not cut at the widget's
    // edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == ShapeKind::RoundedRectangle) {
        // A quarter of the shorter side: a widget of 40 by 20 has a box of 39 by 19 and a radius
        // of 4.75.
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
