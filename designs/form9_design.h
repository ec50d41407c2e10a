/*
 * Holds the frame controls that setupUi fills in for Form9.
 */
#pragma once

#include "designs/frame_design.h"

namespace kivora {

struct Form9Design {
    FrameControls frame;

    void setupUi(QWidget *window);
};

} // namespace kivora
