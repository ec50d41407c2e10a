#pragma once

#include "designs/column_decimals_design.h"
#include "designs/frame_design.h"

namespace kivora {

// The column subtraction sheet of decimals: the frame and fifteen problems.
struct Form5Design : ColumnDecimalsDesign {
    FrameControls frame;

    void setupUi(QWidget *window);
};

} // namespace kivora
