#pragma once

#include "designs/form5_design.h"
#include "drills/written_column/column_decimals_sheet.h"

namespace kivora {

// Column subtraction of decimals: fifteen problems, 6 points each.
class Form5 : public ColumnDecimalsSheet<Form5Design> {
    Q_OBJECT
public:
    Form5(State &state, const DrillServices &services, QWidget *parent = nullptr)
        : ColumnDecimalsSheet(DrillForm::Form5, columndecimals::Sheet::Subtraction, state, services, parent)
    {
    }
};

} // namespace kivora
