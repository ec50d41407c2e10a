#pragma once

#include "designs/form3_design.h"
#include "drills/written_column/long_division_sheet.h"

namespace kivora {

// Long division with remainder: every dividend leaves a remainder the pupil
// carries down to the last row.
class Form3 : public LongDivisionSheet<Form3Design> {
    Q_OBJECT
public:
    Form3(State &state, const DrillServices &services, QWidget *parent = nullptr)
        : LongDivisionSheet(DrillForm::Form3, longdivision::Kind::WithRemainder, state, services, parent)
    {
    }
};

} // namespace kivora
