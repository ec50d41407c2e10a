/*
 * Builds one column of chained calculations into arrays that the caller supplies, and provides the
 * looks that keep other parts of a sheet in the same style. The caller's indices decide which
 * members are filled, so several columns can share the arrays. A first pass places numbers, signs
 * and boxes, and a second adds the rules.
 */
#include "elevator_chain_design.h"

#include "designs/frame_design.h"

namespace kivora {

namespace {

constexpr QColor white{0xFF, 0xFF, 0xFF};
constexpr QColor ruleColour{0x00, 0x00, 0x00};

// One step is 360 twips for the operand and 360 for its answer box. The start number, at 1920,
// stands 360 above the first step.
constexpr int stepHeight = 720;
constexpr int firstStepY = 2280;

} // namespace

Look correctionLook()
{
    return {.font = gothic(9), .back = white, .fore = correctionRed};
}

Look numberLook(const Font &font)
{
    return {.font = font, .back = white, .align = Align::Right};
}

Look answerLook(const Font &font)
{
    return {.font = font, .align = Align::Right, .border = true};
}

// The spans refer to the caller's arrays, so the pointers are stored there even though the
// parameter is const. Span indexing is unchecked: the arrays need room for seven numbers and for
// six of each other kind from the given indices.
void buildElevatorChain(DesignBuilder &b, const ElevatorArrays &arrays, const ChainIndices &at, int offset,
                        const Font &numbers, const QString &sign)
{
    const QString label1 = QStringLiteral("Label1");
    const QString label2 = QStringLiteral("Label2");
    const QString text1 = QStringLiteral("Text1");
    const QString label9 = QStringLiteral("Label9");
    const QString line2 = QStringLiteral("Line2");
    const Look number = numberLook(numbers);
    const Look answer = answerLook(numbers);
    const Look correction = correctionLook();
    const Look signLook{.text = sign, .font = numbers, .back = white};

    const auto slot = [](int index) { return static_cast<std::size_t>(index); };

    arrays.Label1[slot(at.startNumber)] =
        b.label(arrayName(label1, at.startNumber), {840 + offset, 1920, 1215, 375}, number);
    for (int k = 0; k < 6; ++k) {
        const int y = firstStepY + stepHeight * k;
        const int operand = at.startNumber + 1 + k;
        // With topSign 11 and signStep -1 the signs run 11, 10, down to 6, while operands and
        // answers still count upwards.
        const int signIndex = at.topSign + at.signStep * k;
        const int answerIndex = at.topAnswer + k;
        arrays.Label2[slot(signIndex)] =
            b.label(arrayName(label2, signIndex), {480 + offset, y, 255, 255}, signLook);
        arrays.Label1[slot(operand)] =
            b.label(arrayName(label1, operand), {840 + offset, y, 1215, 375}, number);
        arrays.Text1[slot(answerIndex)] =
            b.multiLineTextBox(arrayName(text1, answerIndex), {720 + offset, y + 360, 1335, 345}, answer);
        arrays.Label9[slot(answerIndex)] =
            b.label(arrayName(label9, answerIndex), {2160 + offset, y + 480, 975, 255}, correction);
    }
    // The rules are drawn over the numbers they separate, so that each stands
    // whole under its operand; the answer box below it lies over its middle.
    for (int k = 0; k < 6; ++k) {
        // For k = 2 the rule is at 2280 + 1440 + 360 = 4080. The operand label reaches 4095, so it
        // would cover the rule if it lay on top.
        const int y = firstStepY + stepHeight * k + 360;
        const int rule = at.topRule + k;
        arrays.Line2[slot(rule)] =
            b.line(arrayName(line2, rule), 480 + offset, y, 2160 + offset, y, ruleColour);
    }
}

} // namespace kivora
