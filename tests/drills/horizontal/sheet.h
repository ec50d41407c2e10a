#pragma once

#include "frame/drill_window.h"
#include "platform/builder.h"
#include "platform/controls.h"
#include "tests/support/pupil.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scripted_random.h"

#include <QTest>

#include <memory>
#include <random>

namespace kivora::test {

inline constexpr float justBelowOne = 0.99999994f;

// Queues values spread over [0, 1) as a real generator gives them, the same
// ones for the same seed.
inline void queueSpread(ScriptedRandom &random, int count, unsigned seed)
{
    std::mt19937 engine(seed);
    for (int i = 0; i < count; ++i)
        random.queue(static_cast<float>(engine() >> 8) * 0x1p-24f);
}

// One horizontal drill window on the screen with a scripted generator. Its
// state outlives the window, as the program keeps it, so a test can close the
// window and open it again.
template <typename Form> class Sheet {
public:
    Sheet() { open(); }

    void open()
    {
        window = std::make_unique<Form>(state, services);
        window->loadDrillWindow();
        window->show();
    }
    void quitAndReopen()
    {
        click(get<CommandButton>(QStringLiteral("Command2")));
        QVERIFY(!window->isVisible());
        window.reset();
        open();
    }

    template <typename T> T *get(const QString &name) const
    {
        T *c = control<T>(window.get(), name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    Label *label(const char *name, int i) const { return get<Label>(arrayName(QLatin1String(name), i)); }
    Label *label(const char *name) const { return get<Label>(QLatin1String(name)); }
    MultiLineTextBox *box(int i) const
    {
        return get<MultiLineTextBox>(arrayName(QStringLiteral("Text1"), i));
    }
    OptionButton *option(int n) const { return get<OptionButton>(QStringLiteral("Option%1").arg(n)); }
    QString score() const { return label("Label9")->text(); }
    QString correction(int i) const { return label("Label11", i)->text(); }

    void chooseLevel(int level) { click(option(4 + level)); }
    void start() { click(get<CommandButton>(QStringLiteral("Command1"))); }
    void grade() { click(get<CommandButton>(QStringLiteral("Command3"))); }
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

    ScriptedRandom random;
    RecordingPrinter printer;
    DrillServices services{random, printer, [] {}};
    typename Form::State state;
    std::unique_ptr<Form> window;
};

} // namespace kivora::test
