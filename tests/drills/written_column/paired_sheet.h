#pragma once

#include "tests/support/drill_sheet.h"

#include <QTest>

#include <memory>

namespace kivora::test {

// One of the two windows that share a sheet (Form2 and Form3 the long
// divisions, Form4 and Form5 the decimal columns), chosen by its form number
// in a test's data. Each keeps its own state, which outlives the window.
template <typename First, typename Second, int firstForm> class PairedSheet : public DrillSheetBase {
public:
    explicit PairedSheet(int form) : form(form) { open(); }

    DrillWindow *drillWindow() const override { return window.get(); }
    void open()
    {
        if (form == firstForm)
            window = openWindow<First>(firstState);
        else
            window = openWindow<Second>(secondState);
    }

    // The score stands in the same label on all four sheets.
    QString score() const { return label("Label17")->text(); }

    int form;
    typename First::State firstState;
    typename Second::State secondState;
    std::unique_ptr<DrillWindow> window;
};

// A pupil's runs through whole sheets: each form of the pair at each level,
// on two sheets of ordinary draws, every run seeded apart.
inline void addPupilRuns(int firstForm, int secondForm)
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("level");
    QTest::addColumn<unsigned>("seed");
    for (int form : {firstForm, secondForm}) {
        for (int level = 1; level <= 3; ++level) {
            for (unsigned seed : {1u, 2u}) {
                QTest::addRow("form %d, level %d, sheet %u", form, level, seed)
                    << form << level << seed * 100 + unsigned(form * 10 + level);
            }
        }
    }
}

// Digits and points in full width, as an input method commits them; blanks
// stay as they are.
inline QString fullWidth(const QString &text)
{
    QString wide;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            wide += QChar(c.unicode() - u'0' + 0xFF10);
        else if (c == QLatin1Char('.'))
            wide += QChar(0xFF0E);
        else
            wide += c;
    }
    return wide;
}

} // namespace kivora::test
