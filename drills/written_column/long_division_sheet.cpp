#include "long_division_sheet.h"

#include "drills/written_column/division_grid.h"

namespace kivora {

void startLongDivision(DivisionGridDesign &grid, Label &instruction, LongDivisionState &state,
                       RandomSource &random, DivisionKind kind, Level level)
{
    clearDivisionGrid(grid);
    instruction.setText(
        kind == DivisionKind::Exact
            ? QStringLiteral("四角のマス に こたえ を いれてください。  けた を 合わせないと まちがえるよ！")
            : QStringLiteral(
                  " きいろマス に こたえ を いれて ください。  けた を 合わせないと まちがえるよ！"));
    drawDivisionProblems(state.problems, random, kind, level);
    showDivisionProblems(grid, state.problems, level);
}

std::int16_t gradeLongDivision(DivisionGridDesign &grid, LongDivisionState &state, DivisionKind kind,
                               Level level)
{
    const DivisionGrading grading =
        gradeDivisionSheet(state.problems, kind, level, divisionBoxes(grid), state.working);
    showDivisionCorrections(grid, grading);
    return grading.points;
}

} // namespace kivora
