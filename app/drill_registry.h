#pragma once

#include "drills/elevator/form12.h"
#include "drills/elevator/form8.h"
#include "drills/horizontal/form6.h"
#include "drills/horizontal/form7.h"
#include "drills/hundred_cell/form10.h"
#include "drills/hundred_cell/form11.h"
#include "drills/hundred_cell/form9.h"
#include "drills/written_column/form2.h"
#include "drills/written_column/form3.h"
#include "drills/written_column/form4.h"
#include "drills/written_column/form5.h"

#include <QPointer>

#include <array>
#include <vector>

namespace kivora {

class Form1;

// Opens the windows of the program and owns what they keep between openings:
// each drill window's state lives here for the whole run, while the windows
// themselves come and go.
class DrillRegistry {
public:
    DrillRegistry(RandomSource &random, WindowPrinter &printer);
    ~DrillRegistry();
    DrillRegistry(const DrillRegistry &) = delete;
    DrillRegistry &operator=(const DrillRegistry &) = delete;

    // Builds, loads and shows a closed drill window; an open one only comes to the front.
    // A window that is closing counts as closed.
    DrillWindow *openDrillWindow(DrillForm form);
    // Brings the menu to the front, or opens a fresh one if it was closed or is closing.
    Form1 *showMenu();

    // The open windows, never one that is closing.
    DrillWindow *openWindow(DrillForm form) const;
    Form1 *menu() const;

private:
    DrillWindow *buildDrillWindow(DrillForm form);
    template <typename Window> void retire(QPointer<Window> &open, Window *window);
    static std::size_t slot(DrillForm form) { return static_cast<std::size_t>(form) - 2; }

    RandomSource &m_random;
    WindowPrinter &m_printer;
    DrillServices m_services;

    Form2::State m_form2;
    Form3::State m_form3;
    Form4::State m_form4;
    Form5::State m_form5;
    Form6::State m_form6;
    Form7::State m_form7;
    Form8::State m_form8;
    Form9::State m_form9;
    Form10::State m_form10;
    Form11::State m_form11;
    Form12::State m_form12;

    std::array<QPointer<DrillWindow>, 11> m_windows;
    QPointer<Form1> m_menu;
    // Windows that have closed and wait for their deferred delete.
    std::vector<QPointer<QWidget>> m_closing;
};

} // namespace kivora
