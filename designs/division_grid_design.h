#pragma once

#include "designs/frame_design.h"

#include <array>

namespace kivora {

// The four written-division figures of the division sheets, one per slot
// (0 top left, 1 top right, 2 bottom left, 3 bottom right): the divisor against
// its bracket, the dividend under the line, the quotient box above it, six
// working rows below it, and beside each box its red correction box. The two
// division sheets share this design; the sheet with remainders stands 120 twips
// further left, but for the correction column and the right end of the line.
struct DivisionGridDesign {
    std::array<Label *, 4> Label11{}; // divisors
    std::array<Label *, 4> Label1{};  // brackets
    std::array<Line *, 4> Line6{};    // the line over each dividend
    std::array<Label *, 4> Label10{}; // dividends

    std::array<TextBox *, 4> Text9{}; // quotients
    // Working rows 1 to 6. Members 4 to 6 of Text11 are the sheet header's
    // day, name and month boxes, which share the array with row 2.
    std::array<TextBox *, 4> Text10{};
    std::array<TextBox *, 7> Text11{};
    std::array<TextBox *, 4> Text12{};
    std::array<TextBox *, 4> Text13{};
    std::array<TextBox *, 4> Text14{};
    std::array<TextBox *, 4> Text15{};

    // Corrections of working rows 1 to 6, then of the quotient.
    std::array<TextBox *, 4> Text16{};
    std::array<TextBox *, 4> Text17{};
    std::array<TextBox *, 4> Text18{};
    std::array<TextBox *, 4> Text19{};
    std::array<TextBox *, 4> Text20{};
    std::array<TextBox *, 4> Text21{};
    std::array<TextBox *, 4> Text22{};

    // Members 0, 2 and 3 are the sheet header's labels; member 1 is the hint
    // that digits are aligned with the space bar.
    std::array<Label *, 4> Label7{};

    // Builds the figures and the hint on a division sheet whose frame is built.
    void setupGrid(QWidget *window, const FrameControls &frame, DrillForm form);
};

} // namespace kivora
