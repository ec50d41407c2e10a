#pragma once

#include "designs/form4_design.h"
#include "drills/written_column/column_decimals_sheet.h"

namespace kivora {

// Column addition of decimals: fifteen problems, 6 points each.
class Form4 : public ColumnDecimalsSheet<Form4Design> {
    Q_OBJECT
public:
    Form4(State &state, const DrillServices &services, QWidget *parent = nullptr)
        : ColumnDecimalsSheet(DrillForm::Form4, columndecimals::Sheet::Addition, state, services, parent)
    {
    }
};

} // namespace kivora
