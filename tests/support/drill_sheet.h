#pragma once

#include "frame/drill_window.h"
#include "platform/controls.h"
#include "tests/support/pupil.h"
#include "tests/support/recording_printer.h"
#include "tests/support/scripted_random.h"

#include <QRect>
#include <QString>
#include <QTest>

#include <memory>

namespace kivora::test {

// A design's place in twips as a widget's geometry gives it, in pixels.
QRect pixelRect(int x, int y, int width, int height);

// The design name of member `index` of a control array: "Label1(3)".
QString named(const char *name, int index);

// A drill window as a pupil meets it, whatever the window kind: the program's
// services with a scripted generator and a printer that keeps its pages, and
// the window's controls found by their design names. A window kind's own
// sheet adds the window and the state that outlives it.
class DrillSheetBase {
public:
    virtual ~DrillSheetBase() = default;
    DrillSheetBase(const DrillSheetBase &) = delete;
    DrillSheetBase &operator=(const DrillSheetBase &) = delete;

    // The window on the screen now; a reopened sheet has a new one.
    virtual DrillWindow *drillWindow() const = 0;

    // The control `name`; a test cannot go on without it.
    template <typename T> T *get(const QString &name) const
    {
        T *c = control<T>(drillWindow(), name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    Label *label(const char *name) const;
    Label *label(const char *name, int index) const;

    // The frame's level choices (1 to 3) and buttons, as every drill window has them.
    OptionButton *levelButton(int level) const;
    void chooseLevel(int level);
    // The frame's operation choices, on a window that offers them.
    OptionButton *operationButton(Operation operation) const;
    void chooseOperation(Operation operation);
    void start();
    void start(int level);
    void grade();

    ScriptedRandom random;
    RecordingPrinter printer;
    // How often the window asked for the menu, as it does when it is quit.
    int menuShows = 0;
    DrillServices services{random, printer, [this] { ++menuShows; }};

protected:
    DrillSheetBase() = default;

    // Builds a window of kind Form from its design on the kept state and puts
    // it on the screen, as the menu does.
    template <typename Form> std::unique_ptr<Form> openWindow(typename Form::State &state)
    {
        auto window = std::make_unique<Form>(state, services);
        window->loadDrillWindow();
        window->show();
        return window;
    }
};

// One window of kind Form on the screen. Its state outlives the window, as
// the program keeps it, so that a test can close the window and open it again.
template <typename Form> class DrillSheet : public DrillSheetBase {
public:
    DrillSheet() { open(); }

    DrillWindow *drillWindow() const final { return window.get(); }

    void open() { window = openWindow<Form>(state); }
    // Closed by its quit button and opened again, as from the menu.
    void quitAndReopen()
    {
        click(get<CommandButton>(QStringLiteral("Command2")));
        QVERIFY(!window->isVisible());
        window.reset();
        open();
    }

    typename Form::State state;
    std::unique_ptr<Form> window;
};

} // namespace kivora::test
