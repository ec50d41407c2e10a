#pragma once

#include "designs/frame_design.h"

#include <array>

namespace kivora {

// Two elevator columns side by side, each a start number and six steps of
// adding or subtracting the same number again.
struct Form8Design {
    FrameControls frame;

    // 0: left start number, 1 to 6 its operands; 7: right start number, 8 to 13 its operands.
    std::array<Label *, 14> Label1{};
    // Signs: 0 to 5 down the left column, 11 down to 6 down the right one.
    std::array<Label *, 12> Label2{};
    // Answer boxes and their red corrections: 0 to 5 left, 6 to 11 right, top to bottom.
    std::array<MultiLineTextBox *, 12> Text1{};
    std::array<Label *, 12> Label9{};
    std::array<Line *, 12> Line2{};

    void setupUi(QWidget *window);
};

} // namespace kivora
