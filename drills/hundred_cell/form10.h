#pragma once

#include "hundred_cell_game.h"

#include "designs/form10_design.h"

namespace kivora {

// The hundred-cell game with decimals for adding and subtracting and whole
// numbers for multiplying and dividing.
class Form10 : public HundredCellGame<Form10Design> {
    Q_OBJECT
public:
    Form10(State &state, const DrillServices &services, QWidget *parent = nullptr);

protected:
    std::int16_t gradeProblems() override;
};

} // namespace kivora
