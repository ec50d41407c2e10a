#include "form7.h"

namespace kivora {

Form7::Form7(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form7, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
