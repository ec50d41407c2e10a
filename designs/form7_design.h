#pragma once

#include "designs/frame_design.h"

#include <array>

namespace kivora {

// The horizontal decimals sheet: twenty additions or subtractions of two
// decimals, one to a line, in two columns of ten.
struct Form7Design {
    FrameControls frame;

    // Problem i stands in line r = i mod 10 of the left column (i below 10) or
    // the right one: a in Label1(i), b in Label2(i), the pupil's answer in
    // Text1(i) and the right result, shown at grading, in Label11(i).
    std::array<Label *, 20> Label1{};
    std::array<Label *, 20> Label2{};
    std::array<MultiLineTextBox *, 20> Text1{};
    std::array<Label *, 20> Label11{};
    // By line r: the left column's sign Label10(r) and "＝" Label10(10 + r),
    // the right column's sign Label10(20 + r) and "＝" Label10(30 + r).
    std::array<Label *, 40> Label10{};

    // The sign label of problem i.
    Label *signLabel(int i) const;

    void setupUi(QWidget *window);
};

} // namespace kivora
