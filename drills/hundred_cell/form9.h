#pragma once

#include "hundred_cell_game.h"

#include "designs/form9_design.h"

namespace kivora {

// The hundred-cell game with whole numbers for all four operations.
class Form9 : public HundredCellGame {
    Q_OBJECT
public:
    using State = HundredCellGame::State;

    Form9(State &state, const DrillServices &services, QWidget *parent = nullptr);

    const Form9Design &design() const { return m_ui; }

private:
    Form9Design m_ui;
};

} // namespace kivora
