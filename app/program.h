#pragma once

#include "app/drill_registry.h"
#include "frame/random_rules.h"
#include "platform/printer.h"

namespace kivora {

class Form1;

// What the running program owns: its one random generator, the printer and
// every window's lasting state.
class Program {
public:
    Program() : m_registry(m_random, m_printer) {}

    // Names the program to the desktop and gives it its icon, sets up fonts and
    // style, then opens the menu, the only window at start-up.
    Form1 *start();

private:
    RandomGenerator m_random;
    DefaultPrinter m_printer;
    DrillRegistry m_registry;
};

} // namespace kivora
