#include "form5.h"

namespace kivora {

Form5::Form5(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form5, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
