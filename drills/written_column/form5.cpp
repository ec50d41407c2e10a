/*
 * Builds the decimal subtraction sheet, creating its controls before the frame and the problems
 * are attached.
 */
#include "form5.h"

namespace kivora {

Form5::Form5(State &state, const DrillServices &services, QWidget *parent)
    : ColumnDecimalsSheet(DrillForm::Form5, columndecimals::Sheet::Subtraction, state, services, parent)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
    attachProblems(m_ui);
}

} // namespace kivora
