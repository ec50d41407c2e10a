/*
 * Maps the numbered boxes of a long-division grid to slots and items, so that other code can work
 * with plain arrays. Two private lists fix the item order for the pupil's boxes and for the
 * corrections, and clearing, reading and collecting all go through them. Showing new problems does
 * not empty any box; that is a separate call.
 */
#include "division_grid.h"

#include "frame/number_rules.h"

namespace kivora {

using longdivision::itemCount;
using longdivision::slotCount;

namespace {

// The position in this list is the item index, and it must agree with correctionBoxes, or a
// correction would appear beside the wrong answer.
std::array<TextBox *, itemCount> pupilBoxes(const DivisionGridDesign &g, std::size_t slot)
{
    return {g.Text9[slot],  g.Text10[slot], g.Text11[slot], g.Text12[slot],
            g.Text13[slot], g.Text14[slot], g.Text15[slot]};
}

// In the same order as the pupil's boxes: the quotient's correction first.
std::array<TextBox *, itemCount> correctionBoxes(const DivisionGridDesign &g, std::size_t slot)
{
    return {g.Text22[slot], g.Text16[slot], g.Text17[slot], g.Text18[slot],
            g.Text19[slot], g.Text20[slot], g.Text21[slot]};
}

} // namespace

void clearDivisionGrid(DivisionGridDesign &grid)
{
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        for (TextBox *box : pupilBoxes(grid, slot))
            box->setText(QString());
        for (TextBox *box : correctionBoxes(grid, slot))
            box->setText(QString());
    }
}

void showDivisionProblems(DivisionGridDesign &grid, const longdivision::ProblemSet &set, Level level)
{
    const bool threeDigits = level == Level::Three;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        grid.Label11[slot]->setText(numberText(set.divisors[slot]));
        grid.Label10[slot]->setText(numberText(set.dividends[slot]));
        for (TextBox *box : {grid.Text12[slot], grid.Text13[slot], grid.Text18[slot], grid.Text19[slot]})
            box->setVisible(true);
        // These are the last two items of both lists, used on level three only; setting them
        // either way on each call undoes the previous level.
        for (TextBox *box : {grid.Text14[slot], grid.Text15[slot], grid.Text20[slot], grid.Text21[slot]})
            box->setVisible(threeDigits);
    }
}

std::array<longdivision::Boxes, slotCount> divisionBoxes(const DivisionGridDesign &grid)
{
    std::array<longdivision::Boxes, slotCount> texts;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const auto boxes = pupilBoxes(grid, slot);
        for (std::size_t i = 0; i < itemCount; ++i)
            texts[slot][i] = boxes[i]->text();
    }
    // Hidden boxes are read too, so each slot has all its items on every level.
    return texts;
}

std::array<TextBox *, longdivision::boxCount> divisionCorrectionBoxes(const DivisionGridDesign &grid)
{
    std::array<TextBox *, longdivision::boxCount> all{};
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const auto boxes = correctionBoxes(grid, slot);
        for (std::size_t i = 0; i < itemCount; ++i)
            all[longdivision::boxIndex(slot, i)] = boxes[i];
    }
    // The pointers still belong to the grid; boxIndex alone decides where a slot's item lands in
    // the flat array.
    return all;
}

} // namespace kivora
