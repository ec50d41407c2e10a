/*
 * Builds four written-division figures in a two by two grid, with two layouts chosen by the form.
 * One set of base coordinates describes the top left figure, and the others repeat it at fixed
 * offsets. Pupil's boxes are created first, then the corrections, then the lines; after that
 * single boxes are adjusted and the frame's own controls are entered in the arrays they share with
 * the grid. The frame must therefore exist beforehand.
 */
#include "division_grid_design.h"

namespace kivora {

void DivisionGridDesign::setupGrid(QWidget *window, const FrameControls &frame, DrillForm form)
{
    DesignBuilder b(window);
    // The sheet with remainders has its divisor, bracket and box column 120
    // twips further left; its correction column and the line's right end stay.
    const int shift = form == DrillForm::Form3 ? -120 : 0;
    const int divisorX = 600 + shift;
    const int bracketX = 1200 + shift;
    const int columnX = 1440 + shift;
    constexpr int correctionX = 2400;
    // Since the right end stays fixed while bracketX shifts, the line is 1080 twips long on the
    // unshifted sheet and 1200 on the Form3 sheet.
    constexpr int lineEndX = 2280;
    constexpr int dividendY = 2880;
    constexpr int quotientY = 2520;
    constexpr int rowY[] = {3180, 3480, 3780, 4080, 4380, 4680};
    // Unlike the working rows, which are 300 twips apart, the corrections are unevenly spaced, so
    // each has its own entry. Only the first depends on the form.
    const int correctionY[] = {form == DrillForm::Form3 ? 3240 : 3120, 3480, 3840, 4080, 4440, 4680};
    constexpr int correctionHeight[] = {240, 240, 240, 240, 240, 225};

    const QColor white(Qt::white);
    const Look divisor{.font = gothic(9.75), .back = white, .align = Align::Right, .border = true};
    const Look dividend{.font = gothic(9.75), .back = white, .align = Align::Left, .border = true};
    const Look bracket{.text = QStringLiteral("）"), .font = gothic(15.75), .back = white};
    const Look box{.font = gothic(9.75), .back = white, .align = Align::Left, .border = true};
    const Look correction{.font = gothic(9.75), .back = white, .fore = correctionRed, .align = Align::Left};

    // A table of pointers works here because all six arrays have four members. Entry r belongs to
    // working row r, counted from 0.
    std::array<std::array<TextBox *, 4> *, 6> corrections{&Text16, &Text17, &Text18,
                                                          &Text19, &Text20, &Text21};
    // Text11 has seven members and its neighbours four, so their types differ and a switch picks
    // the array. It returns a reference to the pointer, which lets the loop below store the new
    // box through it. The default case serves r = 5.
    auto row = [this](int r, std::size_t slot) -> TextBox *& {
        switch (r) {
        case 0:
            return Text10[slot];
        case 1:
            return Text11[slot];
        case 2:
            return Text12[slot];
        case 3:
            return Text13[slot];
        case 4:
            return Text14[slot];
        default:
            return Text15[slot];
        }
    };
    // Slot 3 has column 1 and row 1, so its figure stands 3360 twips right of slot 0 and 2880
    // below it.
    auto offsetX = [](std::size_t slot) { return 3360 * static_cast<int>(slot % 2); };
    auto offsetY = [](std::size_t slot) { return 2880 * static_cast<int>(slot / 2); };

    // The pupil's boxes slot by slot, so that the Tab key walks down one figure
    // before it moves on to the next.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const int dx = offsetX(slot);
        const int dy = offsetY(slot);
        const int i = static_cast<int>(slot);
        Label11[slot] = b.label(arrayName(QStringLiteral("Label11"), i),
                                {divisorX + dx, dividendY + dy, 495, 300}, divisor);
        Label1[slot] = b.label(arrayName(QStringLiteral("Label1"), i),
                               {bracketX + dx, dividendY + dy, 135, 375}, bracket);
        Label10[slot] = b.label(arrayName(QStringLiteral("Label10"), i),
                                {columnX + dx, dividendY + dy, 855, 300}, dividend);
        Text9[slot] =
            b.textBox(arrayName(QStringLiteral("Text9"), i), {columnX + dx, quotientY + dy, 855, 300}, box);
        for (int r = 0; r < 6; ++r) {
            // The number in the name has to agree with the array that row() picks: r = 2 gives
            // both "Text12" and Text12.
            row(r, slot) = b.textBox(arrayName(QStringLiteral("Text%1").arg(10 + r), i),
                                     {columnX + dx, rowY[r] + dy, 855, 300}, box);
        }
    }
    // A separate pass keeps every correction box behind all the pupil's boxes in creation order,
    // which Qt uses as the default Tab order.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const int dx = offsetX(slot);
        const int dy = offsetY(slot);
        const int i = static_cast<int>(slot);
        // The name counts from 16 in step with the corrections table, so reordering that table
        // would part the names from their members.
        for (int r = 0; r < 6; ++r) {
            (*corrections[static_cast<std::size_t>(r)])[slot] =
                b.textBox(arrayName(QStringLiteral("Text%1").arg(16 + r), i),
                          {correctionX + dx, correctionY[r] + dy, 615, correctionHeight[r]}, correction);
        }
        Text22[slot] = b.textBox(arrayName(QStringLiteral("Text22"), i),
                                 {correctionX + dx, quotientY + dy, 615, 255}, correction);
    }
    // The line lies over the top edges of the bracket and the dividend.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const int dx = offsetX(slot);
        const int y = dividendY + offsetY(slot);
        Line6[slot] = b.line(arrayName(QStringLiteral("Line6"), static_cast<int>(slot)), bracketX + dx, y,
                             lineEndX + dx, y, Qt::black, 1);
    }

    // Row 1's correction leaves the rule in three slots.
    Text16[1]->move(Text16[1]->x(), twipsToPixels(3240));
    // On the unshifted sheet the loop put this box at 3120 + 2880 = 6000, so it drops by 120. On
    // the Form3 sheet it already stands at 3240 + 2880 = 6120.
    Text16[2]->move(Text16[2]->x(), twipsToPixels(6120));
    Text16[3]->move(Text16[3]->x(), twipsToPixels(6120));
    // Row 2 of the last slot is centred and in Mincho.
    Text11[3]->setAlignment(Qt::AlignHCenter);
    // Replaces the font from the shared box look, so it has to come after the loop that builds
    // this box.
    Text11[3]->setFont(designFont(mincho(9.75)));

    // These entries alias controls that the frame built. The slot loops stop at 3, so they never
    // overwrite members 4 to 6.
    Text11[4] = frame.dayBox;
    Text11[5] = frame.nameBox;
    Text11[6] = frame.monthBox;
    Label7[0] = frame.monthLabel;
    Label7[2] = frame.dayLabel;
    Label7[3] = frame.nameLabel;
    Label7[1] = b.label(arrayName(QStringLiteral("Label7"), 1), {120, 2160, 0, 0},
                        {.text = QStringLiteral("　 けた合わせは  スペースｷｰを押してね！"),
                         .font = mincho(9),
                         .back = white,
                         .fore = correctionRed,
                         .autoSize = true});
}

} // namespace kivora
