#include "form8.h"

namespace kivora {

Form8::Form8(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form8, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
