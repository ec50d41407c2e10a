#pragma once

#include "designs/frame_design.h"

#include <array>

namespace kivora {

// The order-of-operations sheet: ten expression rows of three operands each,
// whose operators and brackets belong to the design and never change.
struct Form6Design {
    FrameControls frame;

    // Each expression row i: a in Label1(i), its first operator in Label10(i),
    // b in Label2(i), the second operator in Label13(i), c in Label12(i), "＝"
    // in Label10(10 + i), the pupil's answer in Text1(i) and the right value,
    // shown at grading, in Label11(i).
    std::array<Label *, 10> Label1{};
    std::array<Label *, 20> Label10{};
    std::array<Label *, 10> Label2{};
    std::array<Label *, 10> Label13{};
    std::array<Label *, 10> Label12{};
    std::array<MultiLineTextBox *, 10> Text1{};
    std::array<Label *, 10> Label11{};
    // The brackets of rows 4, 6 and 7.
    std::array<Label *, 6> Label14{};

    void setupUi(QWidget *window);
};

} // namespace kivora
