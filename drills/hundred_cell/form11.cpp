#include "form11.h"

namespace kivora {

Form11::Form11(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form11, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
