#pragma once

#include "controls.h"
#include "fonts.h"
#include "units.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace kivora {

enum class Align { Left, Right, Center };

// How a control looks in its design. Unset colours keep the control kind's
// defaults; Qt::transparent as background lets the container show through.
// A font of face WindowDefault is the window's default font, also inside a
// group frame of another font. A label that is not auto-sized breaks its text
// into lines inside its box.
struct Look {
    QString text;
    Font font;
    std::optional<QColor> back;
    std::optional<QColor> fore;
    Align align = Align::Left;
    bool border = false;
    bool autoSize = false;
    bool visible = true;
};

// The name by which tests and tools find a member of a control array: "Text1(3)".
QString arrayName(const QString &name, int index);

// Builds a design's controls on a window: places in twips, the design's fonts,
// colours, borders and alignment. Every control gets its design name as its
// objectName.
class DesignBuilder {
public:
    explicit DesignBuilder(QWidget *window) : m_window(window) {}

    // Title bar, client size and background colour of the window itself.
    void window(const QString &title, int clientWidth, int clientHeight, const QColor &background);

    Label *label(const QString &name, Twips place, const Look &look, QWidget *container = nullptr);
    TextBox *textBox(const QString &name, Twips place, const Look &look, QWidget *container = nullptr);
    MultiLineTextBox *multiLineTextBox(const QString &name, Twips place, const Look &look,
                                       QWidget *container = nullptr);
    // A command button in graphical style: flat face in its back colour.
    CommandButton *commandButton(const QString &name, Twips place, const Look &look,
                                 QWidget *container = nullptr);
    // look.fore is the caption colour.
    GroupFrame *groupFrame(const QString &name, Twips place, const Look &look);
    OptionButton *optionButton(GroupFrame *frame, const QString &name, Twips place, const Look &look);
    // From (x1, y1) to (x2, y2) in twips, the pen width in pixels.
    Line *line(const QString &name, int x1, int y1, int x2, int y2, const QColor &colour, int penWidth = 1);
    Shape *shape(const QString &name, Twips place, ShapeKind kind, std::optional<QColor> fill,
                 std::optional<QColor> outline);
    // A picture from the compiled-in resources, at its natural size unless the
    // place gives one.
    Picture *picture(const QString &name, Twips place, const QString &resource);

private:
    QWidget *parentFor(QWidget *container) const { return container ? container : m_window; }
    void place(QWidget *control, const QString &name, Twips place, const Look &look) const;
    // A container the builder has placed controls on, with its lowest
    // windowed control, if it has one yet.
    struct Stacking {
        QWidget *container;
        QWidget *lowest;
    };
    Stacking &stackingOf(QWidget *container);
    void layAsWindowed(QWidget *control);
    void layAsGraphical(QWidget *control);

    QWidget *m_window;
    std::vector<Stacking> m_stacking;
};

} // namespace kivora
