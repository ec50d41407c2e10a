#include "form6.h"

namespace kivora {

Form6::Form6(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form6, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
