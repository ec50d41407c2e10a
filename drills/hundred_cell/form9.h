#pragma once

#include "hundred_cell_game.h"

#include "designs/form9_design.h"

namespace kivora {

// The hundred-cell game with whole numbers for all four operations.
class Form9 : public HundredCellGame<Form9Design> {
    Q_OBJECT
public:
    Form9(State &state, const DrillServices &services, QWidget *parent = nullptr)
        : HundredCellGame(DrillForm::Form9, hundredcell::Game::WholeNumbers, state, services, parent)
    {
    }
};

} // namespace kivora
