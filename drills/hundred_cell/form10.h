#pragma once

#include "hundred_cell_game.h"

#include "designs/form10_design.h"

namespace kivora {

// The hundred-cell game with decimals for adding and subtracting and whole
// numbers for multiplying and dividing.
class Form10 : public HundredCellGame {
    Q_OBJECT
public:
    using State = HundredCellGame::State;

    Form10(State &state, const DrillServices &services, QWidget *parent = nullptr);

    const Form10Design &design() const { return m_ui; }

protected:
    void gradeProblems() override;

private:
    Form10Design m_ui;
};

} // namespace kivora
