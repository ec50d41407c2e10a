#pragma once

#include "designs/frame_design.h"

namespace kivora {

struct Form6Design {
    FrameControls frame;

    void setupUi(QWidget *window);
};

} // namespace kivora
