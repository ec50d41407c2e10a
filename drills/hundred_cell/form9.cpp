#include "form9.h"

namespace kivora {

Form9::Form9(State &state, const DrillServices &services, QWidget *parent)
    : DrillWindow(DrillForm::Form9, state.frame, services, parent), m_state(state)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
}

} // namespace kivora
