#pragma once

#include "designs/division_grid_design.h"
#include "designs/frame_design.h"

namespace kivora {

// The long-division sheet with remainder: the frame and four division figures.
struct Form3Design : DivisionGridDesign {
    FrameControls frame;

    void setupUi(QWidget *window);
};

} // namespace kivora
