/*
 * Lays out ten expression rows under the shared frame, each with three operands, two operators, an
 * equals sign, an answer box and a correction label. The operators come from a fixed table, while
 * the brackets of three rows are placed one by one after the loop. Both use rowY, so a bracket
 * keeps to its row when the spacing changes.
 */
#include "form6_design.h"

namespace kivora {

namespace {

constexpr QColor white{0xFF, 0xFF, 0xFF};

constexpr int firstRowY = 2160;
constexpr int rowStep = 480;

// Row 0 lies at 2160 and row 9 at 2160 + 480 × 9 = 6480.
constexpr int rowY(int row)
{
    return firstRowY + rowStep * row;
}

// The two operators of an expression row, fixed in the design.
struct RowTemplate {
    QString firstOperator;
    QString secondOperator;
};

// The table holds operators only. Rows 4, 6 and 7 get their meaning from the brackets added at the
// end of setupUi, so moving a row here means moving its brackets too.
const RowTemplate rowTemplates[10] = {
    {QStringLiteral("＋"), QStringLiteral("－")}, // a ＋ b － c
    {QStringLiteral("＋"), QStringLiteral("×")},  // a ＋ b × c
    {QStringLiteral("×"), QStringLiteral("÷")},   // a × b ÷ c
    {QStringLiteral("－"), QStringLiteral("＋")}, // a － b ＋ c
    {QStringLiteral("＋"), QStringLiteral("÷")},  // （a ＋ b）÷ c
    {QStringLiteral("÷"), QStringLiteral("－")},  // a ÷ b － c
    {QStringLiteral("×"), QStringLiteral("－")},  // a ×（b － c）
    {QStringLiteral("÷"), QStringLiteral("－")},  // a ÷（b － c）
    {QStringLiteral("－"), QStringLiteral("÷")},  // a － b ÷ c
    {QStringLiteral("÷"), QStringLiteral("＋")},  // a ÷ b ＋ c
};

} // namespace

void Form6Design::setupUi(QWidget *window)
{
    frame = setupFrame(window, DrillForm::Form6);

    DesignBuilder b(window);
    const Look gothicOperand{.font = gothic(11.25), .back = white, .align = Align::Center, .border = true};
    // The third operand is set in Mincho, unlike the first two.
    const Look minchoOperand{.font = mincho(11.25), .back = white, .align = Align::Center, .border = true};
    const Look sign{.font = mincho(12), .back = white};
    const Look answer{.font = gothic(11.25), .back = white, .align = Align::Center, .border = true};
    const Look correction{.font = mincho(9), .back = white, .fore = correctionRed};
    // Copies the shared look before setting the text, so that one sign's text can't carry over to
    // the next.
    auto signWith = [&](const QString &text) {
        Look l = sign;
        l.text = text;
        return l;
    };

    for (int i = 0; i < 10; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const int y = rowY(i);
        Label1[n] = b.label(arrayName(QStringLiteral("Label1"), i), {840, y, 615, 375}, gothicOperand);
        Label10[n] = b.label(arrayName(QStringLiteral("Label10"), i), {1680, y, 255, 255},
                             signWith(rowTemplates[n].firstOperator));
        Label2[n] = b.label(arrayName(QStringLiteral("Label2"), i), {2280, y, 615, 375}, gothicOperand);
        Label13[n] = b.label(arrayName(QStringLiteral("Label13"), i), {3120, y, 255, 255},
                             signWith(rowTemplates[n].secondOperator));
        Label12[n] = b.label(arrayName(QStringLiteral("Label12"), i), {3720, y, 615, 375}, minchoOperand);
        // The second half of Label10 holds the equals signs: row 3 has its first operator in
        // Label10(3) and its "＝" in Label10(13).
        Label10[n + 10] = b.label(arrayName(QStringLiteral("Label10"), i + 10), {4680, y, 255, 255},
                                  signWith(QStringLiteral("＝")));
        Text1[n] = b.multiLineTextBox(arrayName(QStringLiteral("Text1"), i), {5040, y, 615, 375}, answer);
        Label11[n] = b.label(arrayName(QStringLiteral("Label11"), i), {5760, y, 495, 255}, correction);
    }

    const Look bracket{.font = mincho(15.75), .back = white};
    // The index names the label and its place in Label14; the row only sets the height. The two
    // are independent, as the calls below show.
    auto bracketAt = [&](int index, int x, int row, const QString &text) {
        Look l = bracket;
        l.text = text;
        Label14[static_cast<std::size_t>(index)] =
            b.label(arrayName(QStringLiteral("Label14"), index), {x, rowY(row), 255, 375}, l);
    };
    // Indices 0 to 2 open and 3 to 5 close, so a pair is i and i + 3. This pair encloses a and b
    // of row 4: x 600 is left of a at 840, and 2880 lies between b and the second operator. The
    // pairs of rows 6 and 7 enclose b and c instead.
    bracketAt(0, 600, 4, QStringLiteral("（"));
    bracketAt(3, 2880, 4, QStringLiteral("）"));
    bracketAt(2, 2040, 6, QStringLiteral("（"));
    bracketAt(5, 4320, 6, QStringLiteral("）"));
    bracketAt(1, 2040, 7, QStringLiteral("（"));
    bracketAt(4, 4320, 7, QStringLiteral("）"));
}

} // namespace kivora
