#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <optional>

namespace kivora {

// A caption or display field. An auto-sized label grows with its text from its
// top-left corner, as the seconds display does.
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

// A one-line answer box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    void setTextColor(const QColor &colour);
    QColor textColor() const;
};

// A multi-line answer box. Its text comes back with CR LF line breaks, so that
// reading a number stops at a line break the pupil typed. The boxes of the
// sheets are one line high, and a sheet holds up to a hundred of them, so the
// box is a light one-line editor: Enter types a line break, shown as a blank,
// and the box draws a plain single border of its own.
class MultiLineTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);
    void setText(const QString &text);
    void setTextColor(const QColor &colour);
    QColor textColor() const;
    void setBorder(bool border);
    bool hasBorder() const { return m_border; }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_border = true;
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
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
