#pragma once

#include "designs/frame_design.h"

#include <array>

namespace kivora {

// A multiplication chain on the left and, beside it, a ladder of short
// divisions that divides 9! × m by 2, 3, … 9 down to m.
struct Form12Design {
    FrameControls frame;

    // 0: start number, 1 to 6 the multipliers; 7: the ladder's dividend, 8 to
    // 15 its divisors, 16 the final quotient at its foot.
    std::array<Label *, 17> Label1{};
    // 0 to 5: the chain's "×" signs; 6 to 13: the ladder's "）" brackets.
    std::array<Label *, 14> Label2{};
    // Answer boxes and their red corrections: 0 to 5 the chain, 6 to 12 the
    // ladder's quotients top to bottom.
    std::array<MultiLineTextBox *, 13> Text1{};
    std::array<Label *, 13> Label9{};
    // 0 to 5 under the chain's operands, 6 to 13 under the ladder's numbers.
    std::array<Line *, 14> Line2{};

    void setupUi(QWidget *window);
};

} // namespace kivora
