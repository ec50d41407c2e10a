#include "form4.h"

namespace kivora {

Form4::Form4(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form4, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
