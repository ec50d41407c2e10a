#pragma once

#include "platform/builder.h"

#include <span>

namespace kivora {

// The control arrays of an elevator sheet that its columns are built into.
struct ElevatorArrays {
    std::span<Label *> Label1; // start numbers and operands
    std::span<Label *> Label2; // signs
    std::span<MultiLineTextBox *> Text1;
    std::span<Label *> Label9; // corrections in red
    std::span<Line *> Line2;   // the rules under the numbers
};

// Where one column's members stand in those arrays.
struct ChainIndices {
    int startNumber; // Label1 of the start number; the six operands follow it
    int topSign;     // Label2 of the top step
    int signStep;    // +1 going down, −1 where a column numbers its signs from the foot
    int topAnswer;   // Text1 and Label9 of the top step
    int topRule;     // Line2 under the top operand
};

// One elevator column: the start number at the top and six steps going down,
// each a sign, an operand with a rule under it, an answer box and the red box
// beside it for the right value. `offset` moves the column right from the
// place of the left column.
void buildElevatorChain(DesignBuilder &b, const ElevatorArrays &arrays, const ChainIndices &at, int offset,
                        const Font &numbers, const QString &sign);

// The red box beside an answer box.
Look correctionLook();
// A right-aligned white number label in the given font.
Look numberLook(const Font &font);
// A right-aligned answer box in the default box colours.
Look answerLook(const Font &font);

} // namespace kivora
