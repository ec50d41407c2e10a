#pragma once

#include "tests/support/drill_sheet.h"

#include <QTest>

namespace kivora::test {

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
};

} // namespace kivora::test
