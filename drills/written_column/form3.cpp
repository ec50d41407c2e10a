#include "form3.h"

namespace kivora {

Form3::Form3(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form3, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
