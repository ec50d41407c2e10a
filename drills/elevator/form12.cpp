#include "form12.h"

namespace kivora {

Form12::Form12(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form12, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
