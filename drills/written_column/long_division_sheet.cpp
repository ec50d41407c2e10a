/*
 * Carries one round of a division sheet between the grid and the rules. A start fills
 * state.problems; a grading marks the typed boxes against them and leaves its working in
 * state.working.
 */
#include "long_division_sheet.h"

#include "drills/written_column/division_grid.h"

namespace kivora {

void startLongDivision(DivisionGridDesign &grid, Label &instruction, LongDivisionState &state,
                       RandomSource &random, longdivision::Kind kind, Level level)
{
    clearDivisionGrid(grid);
    instruction.setText(
        kind == longdivision::Kind::Exact
            ? QStringLiteral("四角のマス に こたえ を いれてください。  けた を 合わせないと まちがえるよ！")
            : QStringLiteral(
                  " きいろマス に こたえ を いれて ください。  けた を 合わせないと まちがえるよ！"));
    longdivision::drawRound(state.problems, random, kind, level);
    // Reads the problems just drawn, so it has to follow drawRound.
    showDivisionProblems(grid, state.problems, level);
}

std::int16_t gradeLongDivision(DivisionGridDesign &grid, LongDivisionState &state, longdivision::Kind kind,
                               Level level)
{
    const auto marks =
        longdivision::gradeAnswers(state.problems, kind, level, divisionBoxes(grid), state.working);
    // Both arrays run figure by figure, so index 7 is the second figure's quotient in each.
    showCorrections(divisionCorrectionBoxes(grid), marks);
    return marks.points;
}

} // namespace kivora
