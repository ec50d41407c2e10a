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

// A one-line answer box. A text that the program writes is shown from its
// first character, also when it is longer than the box. A text pasted,
// dropped or committed by an input method comes in up to its first line
// break, as in a classic one-line box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    void setText(const QString &text);
    void setTextColor(const QColor &colour);
    QColor textColor() const;
};

// A multi-line answer box. Its text comes back with CR LF line breaks, so that
// reading a number stops at a line break the pupil typed. The boxes of the
// sheets are one line high, and a sheet holds up to a hundred of them, so the
// box is a light one-line editor that draws a plain single border of its own.
// Enter types a line break, kept as one mark "⏎" that Backspace, Delete, the
// arrow keys and selection treat as one character, and that the pupil can
// tell from a blank. A line break in a text pasted, dropped or committed by an
// input method, as CR LF, CR or LF, becomes the same mark, and a mark copied
// or cut goes to the clipboard as CR LF. A text that the program writes is
// shown from its first character.
class MultiLineTextBox : public QLineEdit {
    Q_OBJECT
public:
    // How a line break stands in the box.
    static constexpr QChar breakMark{0x23CE};

    explicit MultiLineTextBox(QWidget *parent = nullptr);
    // The text with each line break as CR LF.
    QString text() const;
    void setText(const QString &text);
    void setTextColor(const QColor &colour);
    QColor textColor() const;
    void setBorder(bool border);
    bool hasBorder() const { return m_border; }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_border = true;
    // Whether an input method's composition may stand in the box.
    bool m_composing = false;
    std::vector<QPalette> m_palettes;
};

// A command button in graphical style, painted the same under every widget
// style: a flat face in its back colour (the Button colour of its palette)
// inside a raised 3-D edge that sinks while the button is held down, the
// caption centred in the button's font, and a dotted focus mark once the
// keyboard has moved the focus.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};

class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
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
