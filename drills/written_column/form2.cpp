#include "form2.h"

namespace kivora {

Form2::Form2(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form2, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
