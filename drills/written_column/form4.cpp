/*
 * Builds the decimal addition sheet; setupUi comes first because the two attach calls use its
 * controls.
 */
#include "form4.h"

namespace kivora {

Form4::Form4(State &state, const DrillServices &services, QWidget *parent)
    : ColumnDecimalsSheet(DrillForm::Form4, columndecimals::Sheet::Addition, state, services, parent)
{
    m_ui.setupUi(this);
    attachFrame(m_ui.frame);
    attachProblems(m_ui);
}

} // namespace kivora
