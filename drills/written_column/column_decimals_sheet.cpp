/*
 * Connects the fifteen problems on the window with the rules that draw and mark them. A start
 * fills the operands in problems, and a later grading reads those same operands, so the set has to
 * survive between the two calls.
 */
#include "column_decimals_sheet.h"

#include "frame/number_rules.h"

namespace kivora {

using columndecimals::problemCount;

void startColumnDecimals(const ColumnDecimalsDesign &ui, columndecimals::ProblemSet &problems,
                         RandomSource &random, columndecimals::Sheet sheet, Level level)
{
    for (std::size_t i = 0; i < problemCount; ++i) {
        ui.Label1[i]->setText(QString());
        ui.Label2[i]->setText(QString());
        ui.Label14[i]->setText(QString());
        ui.Text1[i]->setText(QString());
    }

    // The whole round is drawn before any label is written, so each label shows the number that
    // grading will use.
    columndecimals::drawRound(problems, random, sheet, level);
    for (std::size_t i = 0; i < problemCount; ++i) {
        ui.Label1[i]->setText(numberText(problems.firstOperands[i]));
        ui.Label2[i]->setText(numberText(problems.secondOperands[i]));
    }
}

std::int16_t gradeColumnDecimals(const ColumnDecimalsDesign &ui, columndecimals::ProblemSet &problems,
                                 columndecimals::Sheet sheet)
{
    const auto marks = columndecimals::gradeAnswers(problems, sheet, typedAnswers(ui.Text1));
    showCorrections(ui.Label14, marks);
    return marks.points;
}

} // namespace kivora
