#pragma once

#include "designs/form5_design.h"
#include "drills/written_column/column_decimals_sheet.h"

namespace kivora {

// Column subtraction of decimals: fifteen problems, 6 points each.
class Form5 : public ColumnDecimalsSheet {
    Q_OBJECT
public:
    using State = ColumnDecimalsSheet::State;

    Form5(State &state, const DrillServices &services, QWidget *parent = nullptr);

private:
    Form5Design m_ui;
};

} // namespace kivora
