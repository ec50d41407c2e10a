#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <optional>
#include <vector>

namespace kivora {

// A caption or display field. A label of fixed size breaks its text into lines
// inside its box and cuts what does not fit at its bottom edge; an auto-sized
// label instead grows with its text from its top-left corner, as the seconds
// display does.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString &text);
    QString text() const { return QLabel::text(); }
    void setTextColor(const QColor &colour);
    QColor textColor() const;
    void setAutoSize(bool autoSize);

private:
    bool m_autoSize = false;
};

// What the one-line and the multi-line boxes share, painted the same under
// every widget style: the classic sunken 3-D edge or none, the box's back
// colour inside, no focus ring (the caret shows where the pupil types), the
// text on one line at the top inside the edge, and a text that the program
// writes shown from its first character, whatever its alignment, also when it
// is longer than the box.
class EditBox : public QLineEdit {
    Q_OBJECT
public:
    void setTextColor(const QColor &colour);
    QColor textColor() const;
    void setBorder(bool border);
    bool hasBorder() const { return m_border; }
    // The horizontal alignment; the text always stands at the top. Where it
    // stands inside an edge depends on the alignment, so this replaces the
    // line editor's setter.
    void setAlignment(Qt::Alignment alignment);

protected:
    explicit EditBox(QWidget *parent);
    // Shows the text the program has just written from its first character.
    void showFromFirstCharacter();
    void paintEvent(QPaintEvent *event) override;

private:
    void placeText();

    bool m_border = false;
    std::vector<QPalette> m_palettes;
};

// A one-line answer box. A text pasted, dropped or committed by an input
// method comes in up to its first line break, as in a classic one-line box.
class TextBox : public EditBox {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    void setText(const QString &text);
};

// A multi-line answer box. Its text comes back with CR LF line breaks, so that
// reading a number stops at a line break the pupil typed. The boxes of the
// sheets are one line high, and a sheet holds up to a hundred of them, so the
// box is a light one-line editor. Enter types a line break, kept as one mark
// "⏎" that Backspace, Delete, the arrow keys and selection treat as one
// character, and that the pupil can tell from a blank. A line break in a text
// pasted, dropped or committed by an input method, as CR LF, CR or LF,
// becomes the same mark, and a mark copied or cut goes to the clipboard as
// CR LF.
class MultiLineTextBox : public EditBox {
    Q_OBJECT
public:
    // How a line break stands in the box.
    static constexpr QChar breakMark{0x23CE};

    explicit MultiLineTextBox(QWidget *parent = nullptr);
    // The text with each line break as CR LF.
    QString text() const;
    void setText(const QString &text);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Whether an input method's composition may stand in the box.
    bool m_composing = false;
};

// A command button in graphical style, painted the same under every widget
// style: a flat face in its back colour (the Button colour of its palette)
// inside a raised 3-D edge that sinks while the button is held down, the
// caption centred in the button's font, and a dotted focus mark once the
// keyboard has moved the focus. Enter presses a focused button, as Space does.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// An option button in the classic look, painted the same under every widget
// style: its back colour over the whole control, a round sunken indicator at
// the left, white inside with a black dot when selected, and the caption in
// the option's font beside it. A click anywhere on the control selects it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
};

// A group frame in the classic look: its back colour, an etched line around
// it whose top runs at half the caption's height, broken near the left by the
// caption.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A straight line drawn over its container; it takes no clicks.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QPoint from, QPoint to, const QColor &colour, int penWidth, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_colour;
    int m_penWidth;
};

enum class ShapeKind { Rectangle, RoundedRectangle };

// A rectangle, filled or outlined; it takes no clicks.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(ShapeKind kind, std::optional<QColor> fill, std::optional<QColor> outline, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShapeKind m_kind;
    std::optional<QColor> m_fill;
    std::optional<QColor> m_outline;
};

// A picture at its natural size; a click on it is reported.
class Picture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace kivora
