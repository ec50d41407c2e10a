#include "builder.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

namespace kivora {

namespace {

Qt::Alignment horizontal(Align align)
{
    switch (align) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QRect pixels(Twips t)
{
    return {twipsToPixels(t.x), twipsToPixels(t.y), twipsToPixels(t.width), twipsToPixels(t.height)};
}

// Without a colour group the role is set for active, inactive and disabled alike, so the colour
// stays when the window loses focus. Working on a copy keeps the other roles.
void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

void setBackground(QWidget *w, const std::optional<QColor> &back, QPalette::ColorRole role)
{
    if (!back)
        return;
    // Any colour with zero alpha counts as transparent: the fill is switched off and the palette
    // stays as it was.
    if (back->alpha() == 0) {
        w->setAutoFillBackground(false);
        return;
    }
    setColour(w, role, *back);
    w->setAutoFillBackground(true);
}

// Boxes, buttons, option buttons and group frames: in the classic window
// system each is a window of its own.
bool isWindowedControl(const QObject *child)
{
    return qobject_cast<const QLineEdit *>(child) || qobject_cast<const QAbstractButton *>(child) ||
           qobject_cast<const QGroupBox *>(child);
}

} // namespace

DesignBuilder::Stacking &DesignBuilder::stackingOf(QWidget *container)
{
    for (Stacking &known : m_stacking) {
        if (known.container == container)
            return known;
    }
    // A container that other builders have filled already: its lowest
    // windowed control is the first in its stacking order.
    QWidget *lowest = nullptr;
    for (QObject *child : container->children()) {
        if (isWindowedControl(child)) {
            lowest = static_cast<QWidget *>(child);
            break;
        }
    }
    return m_stacking.emplace_back(Stacking{container, lowest});
}

// Windowed controls always lie above the labels, lines, shapes and pictures
// that their container paints itself, whatever the order of the design, as in
// the classic window system. A new windowed control lies above everything
// already there; a new graphical one goes just under the container's lowest
// windowed control, so above the graphical ones before it, which keeps the
// design's order among them.
void DesignBuilder::layAsWindowed(QWidget *control)
{
    Stacking &stacking = stackingOf(control->parentWidget());
    if (!stacking.lowest)
        stacking.lowest = control;
}

void DesignBuilder::layAsGraphical(QWidget *control)
{
    if (QWidget *lowest = stackingOf(control->parentWidget()).lowest)
        control->stackUnder(lowest);
}

QString arrayName(const QString &name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

void DesignBuilder::window(const QString &title, int clientWidth, int clientHeight, const QColor &background)
{
    m_window->setWindowTitle(title);
    m_window->setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    setColour(m_window, QPalette::Window, background);
    m_window->setAutoFillBackground(true);
}

void DesignBuilder::place(QWidget *control, const QString &name, Twips place, const Look &look) const
{
    control->setObjectName(name);
    control->setGeometry(pixels(place));
    // Set even where it is the window's default, since a control inherits the
    // font of its container otherwise.
    control->setFont(look.font.face == FontFace::WindowDefault ? windowDefaultFont() : designFont(look.font));
    // Other controls appear together with their window; an explicit hide outlasts the showing of
    // the window.
    if (!look.visible)
        control->setVisible(false);
}

Label *DesignBuilder::label(const QString &name, Twips at, const Look &look, QWidget *container)
{
    auto *l = new Label(parentFor(container));
    place(l, name, at, look);
    setBackground(l, look.back, QPalette::Window);
    if (look.fore)
        l->setTextColor(*look.fore);
    if (look.border) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        // The text stands one pixel inside the border, not half a letter as a
        // framed QLabel would set it, so that a text as wide as the design's
        // box stays on one line.
        l->setIndent(1);
    }
    l->setAlignment(horizontal(look.align) | Qt::AlignTop);
    l->setWordWrap(!look.autoSize);
    l->setText(look.text);
    l->setAutoSize(look.autoSize);
    layAsGraphical(l);
    return l;
}

TextBox *DesignBuilder::textBox(const QString &name, Twips at, const Look &look, QWidget *container)
{
    auto *t = new TextBox(parentFor(container));
    place(t, name, at, look);
    setBackground(t, look.back, QPalette::Base);
    if (look.fore)
        t->setTextColor(*look.fore);
    t->setBorder(look.border);
    t->setAlignment(horizontal(look.align));
    t->setText(look.text);
    layAsWindowed(t);
    return t;
}

MultiLineTextBox *DesignBuilder::multiLineTextBox(const QString &name, Twips at, const Look &look,
                                                  QWidget *container)
{
    auto *t = new MultiLineTextBox(parentFor(container));
    place(t, name, at, look);
    if (look.back)
        setColour(t, QPalette::Base, *look.back);
    if (look.fore)
        t->setTextColor(*look.fore);
    t->setBorder(look.border);
    t->setAlignment(horizontal(look.align));
    t->setText(look.text);
    layAsWindowed(t);
    return t;
}

CommandButton *DesignBuilder::commandButton(const QString &name, Twips at, const Look &look,
                                            QWidget *container)
{
    auto *b = new CommandButton(look.text, parentFor(container));
    place(b, name, at, look);
    if (look.back)
        setColour(b, QPalette::Button, *look.back);
    if (look.fore)
        setColour(b, QPalette::ButtonText, *look.fore);
    layAsWindowed(b);
    return b;
}

GroupFrame *DesignBuilder::groupFrame(const QString &name, Twips at, const Look &look)
{
    auto *g = new GroupFrame(look.text, m_window);
    place(g, name, at, look);
    setBackground(g, look.back, QPalette::Window);
    if (look.fore)
        setColour(g, QPalette::WindowText, *look.fore);
    layAsWindowed(g);
    return g;
}

OptionButton *DesignBuilder::optionButton(GroupFrame *frame, const QString &name, Twips at, const Look &look)
{
    auto *o = new OptionButton(look.text, frame);
    place(o, name, at, look);
    // An option button fills its background in its background role (Button).
    setBackground(o, look.back, o->backgroundRole());
    setColour(o, QPalette::WindowText, look.fore.value_or(QColor(Qt::black)));
    layAsWindowed(o);
    return o;
}

Line *DesignBuilder::line(const QString &name, int x1, int y1, int x2, int y2, const QColor &colour,
                          int penWidth)
{
    auto *l = new Line(QPoint(twipsToPixels(x1), twipsToPixels(y1)),
                       QPoint(twipsToPixels(x2), twipsToPixels(y2)), colour, penWidth, m_window);
    l->setObjectName(name);
    layAsGraphical(l);
    return l;
}

Shape *DesignBuilder::shape(const QString &name, Twips at, ShapeKind kind, std::optional<QColor> fill,
                            std::optional<QColor> outline)
{
    auto *s = new Shape(kind, fill, outline, m_window);
    s->setObjectName(name);
    s->setGeometry(pixels(at));
    layAsGraphical(s);
    return s;
}

Picture *DesignBuilder::picture(const QString &name, Twips at, const QString &resource)
{
    auto *p = new Picture(m_window);
    p->setObjectName(name);
    const QPixmap pixmap(resource);
    p->setPixmap(pixmap);
    if (at.width > 0 && at.height > 0)
        p->setGeometry(pixels(at));
    else
        p->setGeometry(QRect(QPoint(twipsToPixels(at.x), twipsToPixels(at.y)), pixmap.size()));
    layAsGraphical(p);
    return p;
}

} // namespace kivora
