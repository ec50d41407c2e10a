#include "form10.h"

namespace kivora {

Form10::Form10(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form10, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
