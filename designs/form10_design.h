/*
 * Keeps the controls of one drill window: its frame and its hundred-cell grid.
 */
#pragma once

#include "designs/frame_design.h"
#include "designs/hundred_cell_grid_design.h"

namespace kivora {

struct Form10Design {
    FrameControls frame;
    HundredCellGridControls grid;

    void setupUi(QWidget *window);
};

} // namespace kivora
