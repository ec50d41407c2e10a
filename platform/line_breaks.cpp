#include "line_breaks.h"

#include "controls.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QValidator>

#include <algorithm>

// Why a validator: a line edit has many ways in (Ctrl+V, Shift+Insert, the
// context menu's Paste, the middle button, a drop, an input method's commit),
// not all of them through a handler that a box could override (the context
// menu calls QLineEdit::paste), and every one of them ends by handing the new
// text and cursor to the box's validator, which may rewrite both. So one
// validator per kind of box is the one place that sees every break that comes
// in, and a typed key costs it only a look at the few characters of an
// answer. The boxes carry no validator that rejects anything, because a
// pupil's input method commits full-width digits that readAnswer reads; these
// two always answer Acceptable and only rewrite line breaks. A rewrite clears
// the box's undo history, as any text that a validator changes does.

namespace kivora {

namespace {

constexpr QChar breakMark = MultiLineTextBox::breakMark;

bool isCrOrLf(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// A multi-line box holds each line break as one mark, so that editing treats
// it as one character and the pupil sees it; a mark that comes in is already
// a break. The cursor moves with the text and never ends up between a CR and
// its LF.
void foldLineBreaks(QString &text, int &cursor)
{
    if (std::none_of(text.cbegin(), text.cend(), isCrOrLf))
        return;
    QString folded;
    folded.reserve(text.size());
    qsizetype foldedCursor = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == cursor)
            foldedCursor = folded.size();
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            folded += breakMark;
            ++i;
            if (i == cursor)
                foldedCursor = folded.size();
        } else {
            folded += isCrOrLf(c) ? breakMark : c;
        }
    }
    text = folded;
    cursor = static_cast<int>(foldedCursor < 0 ? folded.size() : foldedCursor);
}

// A mark dragged over from a multi-line box is a line break here as well.
bool isLineBreak(QChar c)
{
    return isCrOrLf(c) || c == breakMark;
}

// A one-line box never holds a break, so every break in the text came with
// the run just inserted, and every way in leaves the cursor after that run:
// what goes is what lies from the run's first break to the cursor. The cursor
// tells this where a comparison of the old text with the new could not: that
// cannot tell a pasted "1" from the box's own "1" beside it.
void cutAtLineBreak(QString &text, int &cursor)
{
    const auto first = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    if (first == text.cend())
        return;
    const qsizetype from = first - text.cbegin();
    const qsizetype afterLast =
        text.size() - (std::find_if(text.crbegin(), text.crend(), isLineBreak) - text.crbegin());
    // Should an input method have put the cursor elsewhere, the breaks still go.
    const qsizetype to = std::max<qsizetype>(cursor, afterLast);
    text.remove(from, to - from);
    if (cursor > from)
        cursor = static_cast<int>(from);
}

// QClipboard::setText hands the platform a plain QMimeData, and the platform
// gives it back while the program owns the clipboard; what another program
// owns comes as the platform's own QMimeData subclass, which fetches the text
// from that program when asked (on X11 over the display, waiting up to five
// seconds for a program that does not answer). So this tells the program's
// own text, which is cheap to read and the program's to rewrite, also on a
// platform that knows no owner, as the offscreen one, where
// QClipboard::ownsClipboard() is always false.
bool isProgramsOwn(const QMimeData *data)
{
    return data && data->metaObject() == &QMimeData::staticMetaObject;
}

// QLineEdit's copy and cut (keys, context menu, and on X11 the selection that
// selecting fills) are not virtual and put the box's text as it stands, so the
// program mends the clipboard once it has changed: another program reading it
// sees the break as CR LF, as a multi-line box gives it back.
void copyBreaksAsCrLf(QClipboard::Mode mode)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard->mimeData(mode);
    if (!isProgramsOwn(data) || !data->hasText())
        return;
    QString text = data->text();
    if (!text.contains(breakMark))
        return;
    text.replace(breakMark, QStringLiteral("\r\n"));
    // Changes the clipboard once more, now without a mark.
    clipboard->setText(text, mode);
}

class MultiLineBreaks final : public QValidator {
public:
    explicit MultiLineBreaks(QObject *parent) : QValidator(parent)
    {
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &copyBreaksAsCrLf);
    }

    State validate(QString &input, int &pos) const override
    {
        foldLineBreaks(input, pos);
        return Acceptable;
    }
};

class OneLineBreaks final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        cutAtLineBreak(input, pos);
        return Acceptable;
    }
};

// One of each for the program, made with the first box of its kind and gone
// with the application.
template <typename Validator> const QValidator *shared(QPointer<Validator> &kept)
{
    if (!kept)
        kept = new Validator(QCoreApplication::instance());
    return kept;
}

} // namespace

const QValidator *multiLineBreakValidator()
{
    static QPointer<MultiLineBreaks> kept;
    return shared(kept);
}

const QValidator *oneLineBreakValidator()
{
    static QPointer<OneLineBreaks> kept;
    return shared(kept);
}

} // namespace kivora
