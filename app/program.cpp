#include "program.h"

#include "platform/fonts.h"

namespace kivora {

Form1 *Program::start()
{
    initialisePlatform();
    return m_registry.showMenu();
}

} // namespace kivora
