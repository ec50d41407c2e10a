#pragma once

#include "designs/division_grid_design.h"
#include "designs/frame_design.h"

namespace kivora {

// The long-division sheet without remainder: the frame and four division figures.
struct Form2Design : DivisionGridDesign {
    FrameControls frame;

    void setupUi(QWidget *window);
};

} // namespace kivora
