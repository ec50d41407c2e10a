#pragma once

#include "tests/support/drill_sheet.h"

#include <QStringList>
#include <QTest>

namespace kivora::test {

// What the frame writes on both horizontal sheets: the prompt that the
// instruction label shows until a start, and the score as a grading leaves it.
inline const QString loadPrompt =
    QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。                  "
                   "レベル　を えらんで　   つぎに かいし をおしてね");

inline QString scoreText(int points)
{
    return QString::number(points) + QStringLiteral("  てん ");
}

// A horizontal drill window: one answer box, one red correction and one line
// of the sheet per problem.
template <typename Form> class Sheet : public DrillSheet<Form> {
public:
    using DrillSheetBase::label;

    MultiLineTextBox *box(int i) const { return this->template get<MultiLineTextBox>(named("Text1", i)); }
    OptionButton *option(int n) const
    {
        return this->template get<OptionButton>(QStringLiteral("Option%1").arg(n));
    }
    QString score() const { return label("Label9")->text(); }
    QString correction(int i) const { return label("Label11", i)->text(); }

    // Every problem's box and red correction, in problem order.
    QStringList boxTexts() const
    {
        return texts([this](int i) { return box(i)->text(); });
    }
    QStringList corrections() const
    {
        return texts([this](int i) { return correction(i); });
    }

    // Types answers[i] into box i, as many as there are answers.
    void typeAnswers(const QStringList &answers)
    {
        for (int i = 0; i < answers.size(); ++i)
            type(box(i), answers[i]);
    }

    // Empties the box as a pupil does, by selecting all and deleting, then types.
    void retype(int i, const QString &text)
    {
        MultiLineTextBox *b = box(i);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Delete);
        if (!text.isEmpty())
            type(b, text);
    }

private:
    template <typename Read> QStringList texts(Read read) const
    {
        QStringList all;
        for (int i = 0; i < static_cast<int>(this->window->design().Text1.size()); ++i)
            all.append(read(i));
        return all;
    }
};

} // namespace kivora::test
