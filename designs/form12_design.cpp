#include "form12_design.h"

#include "designs/elevator_chain_design.h"

namespace kivora {

namespace {

constexpr QColor white{0xFF, 0xFF, 0xFF};
constexpr QColor ruleColour{0x00, 0x00, 0x00};

constexpr int rowHeight = 480;
constexpr int firstRowY = 2280;

} // namespace

void Form12Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form12);

    DesignBuilder b(window);
    const Font numbers = gothic(14.25);
    buildElevatorChain(b, {Label1, Label2, Text1, Label9, Line2},
                       {.startNumber = 0, .topSign = 0, .signStep = 1, .topAnswer = 0, .topRule = 0}, 0,
                       numbers, QStringLiteral("×"));

    const QString label1 = QStringLiteral("Label1");
    const QString label2 = QStringLiteral("Label2");
    const QString text1 = QStringLiteral("Text1");
    const QString label9 = QStringLiteral("Label9");
    const QString line2 = QStringLiteral("Line2");
    const Look number = numberLook(numbers);
    const Look answer = answerLook(numbers);
    const Look correction = correctionLook();
    const Look bracket{.text = QStringLiteral("）"), .font = gothic(18), .back = white};

    // Row j of the ladder: a divisor, its bracket and the number divided, with
    // a rule under that number; the number of the next row is the quotient.
    // The brackets are numbered from row 5 up, then rows 6 and 7 follow.
    constexpr int bracketIndex[8] = {11, 10, 9, 8, 7, 6, 12, 13};
    // The corrections of rows 4 and 7 stand lower than their boxes.
    constexpr int correctionY[8] = {0, 2760, 3240, 3720, 4320, 4680, 5160, 5760};
    for (int j = 0; j < 8; ++j) {
        const int y = firstRowY + rowHeight * j;
        const auto divisor = static_cast<std::size_t>(8 + j);
        Label1[divisor] = b.label(arrayName(label1, 8 + j), {3360, y, 375, 375}, number);
        const int bracketSlot = bracketIndex[j];
        Label2[static_cast<std::size_t>(bracketSlot)] =
            b.label(arrayName(label2, bracketSlot), {3720, y, 255, j == 6 ? 495 : 375}, bracket);
        if (j == 0) {
            Label1[7] = b.label(arrayName(label1, 7), {3960, y, 1455, 375}, number);
        } else {
            const int box = 5 + j;
            Text1[static_cast<std::size_t>(box)] =
                b.multiLineTextBox(arrayName(text1, box), {3960, y, 1455, 345}, answer);
            Label9[static_cast<std::size_t>(box)] =
                b.label(arrayName(label9, box), {5640, correctionY[j], 975, 255}, correction);
        }
    }
    Label1[16] = b.label(arrayName(label1, 16), {4800, 6120, 375, 375}, number);
    // Drawn over the numbers they stand under, as on the chain.
    for (int j = 0; j < 8; ++j) {
        const int y = firstRowY + rowHeight * j + 360;
        Line2[static_cast<std::size_t>(6 + j)] =
            b.line(arrayName(line2, 6 + j), 3720, y, 5520, y, ruleColour);
    }
}

} // namespace kivora
