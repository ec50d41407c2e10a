/*
 * Sets up the window's designed controls before its frame and grid are attached.
 */
#include "form9.h"

namespace kivora {

Form9::Form9(State &state, const DrillServices &services, QWidget *parent)
    : HundredCellGame(DrillForm::Form9, state, services, parent)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
    attachGrid(m_ui.grid);
}

} // namespace kivora
