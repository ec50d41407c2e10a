#pragma once

#include "designs/frame_design.h"

#include <array>

namespace kivora {

// The column sheets of decimals: fifteen problems in three rows of five, each
// written as on paper, the top operand over the bottom one with its sign at
// the left, a rule under them, the pupil's answer box on the rule and the red
// right result under the box. The addition and the subtraction sheet share it.
struct ColumnDecimalsDesign {
    static constexpr std::size_t problemCount = 15;

    std::array<Label *, problemCount> Label1{}; // top operands
    std::array<Label *, problemCount> Label2{}; // bottom operands
    // The signs: problem i of the first row is member i, of the lower rows
    // member i + 1, since member 5 is the window's title line.
    std::array<Label *, problemCount + 1> Label6{};
    std::array<Line *, problemCount> Line2{}; // the rules under the operands
    std::array<MultiLineTextBox *, problemCount> Text1{};
    std::array<Label *, problemCount> Label14{}; // right results

    // Builds the fifteen problems on a sheet whose frame is built; `sign` is
    // the caption of every sign label.
    void setupColumns(QWidget *window, const FrameControls &frame, const QString &sign);
};

} // namespace kivora
