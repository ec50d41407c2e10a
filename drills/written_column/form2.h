#pragma once

#include "designs/form2_design.h"
#include "drills/written_column/long_division_sheet.h"

namespace kivora {

// Long division without remainder: every dividend is a multiple of its divisor.
class Form2 : public LongDivisionSheet<Form2Design> {
    Q_OBJECT
public:
    Form2(State &state, const DrillServices &services, QWidget *parent = nullptr)
        : LongDivisionSheet(DrillForm::Form2, longdivision::Kind::Exact, state, services, parent)
    {
    }
};

} // namespace kivora
