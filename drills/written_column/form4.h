#pragma once

#include "designs/form4_design.h"
#include "drills/written_column/column_decimals_sheet.h"

namespace kivora {

// Column addition of decimals: fifteen problems, 6 points each.
class Form4 : public ColumnDecimalsSheet {
    Q_OBJECT
public:
    using State = ColumnDecimalsSheet::State;

    Form4(State &state, const DrillServices &services, QWidget *parent = nullptr);

private:
    Form4Design m_ui;
};

} // namespace kivora
