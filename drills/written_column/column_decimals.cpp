#include "column_decimals.h"

#include "frame/numbers.h"

namespace kivora::columndecimals {

namespace {

// [level - 1]: the rules of the top and the bottom operand.
// clang-format off
constexpr DrawRules additionRules[3] = {
    {{99, 1, 10}, {99, 1, 10}},       // 0.1 to 9.9 each
    {{499, 1, 100}, {499, 1, 100}},   // 0.01 to 4.99 each
    {{1499, 1, 100}, {999, 1, 100}},  // 0.01 to 14.99 and 0.01 to 9.99
};
constexpr DrawRules subtractionRules[3] = {
    {{49, 51, 10}, {49, 1, 10}},      // 5.1 to 9.9 less 0.1 to 4.9
    {{299, 201, 100}, {199, 1, 100}}, // 2.01 to 4.99 less 0.01 to 1.99
    {{999, 501, 100}, {499, 1, 100}}, // 5.01 to 14.99 less 0.01 to 4.99
};
// clang-format on

float drawOperand(RandomSource &random, const OperandRule &rule)
{
    return randomDecimal(random, rule.count, rule.first, rule.divisor);
}

} // namespace

DrawRules drawRules(Sheet sheet, Level level)
{
    const auto index = static_cast<std::size_t>(level) - 1;
    return sheet == Sheet::Subtraction ? subtractionRules[index] : additionRules[index];
}

void drawRound(ProblemSet &problems, RandomSource &random, Sheet sheet, Level level)
{
    const DrawRules rules = drawRules(sheet, level);
    for (float &top : problems.firstOperands)
        top = drawOperand(random, rules.top);
    for (float &bottom : problems.secondOperands)
        bottom = drawOperand(random, rules.bottom);
}

float rightResult(Sheet sheet, float top, float bottom)
{
    const double a = top;
    const double b = bottom;
    return roundHundredths(sheet == Sheet::Subtraction ? a - b : a + b);
}

Grading gradeAnswers(ProblemSet &problems, Sheet sheet, const std::array<QString, problemCount> &typed)
{
    // A number too large for a single reads as an infinity, which equals no result.
    for (std::size_t i = 0; i < problemCount; ++i)
        problems.entries[i] = readSingleAnswer(typed[i]);

    Grading g;
    for (std::size_t i = 0; i < problemCount; ++i) {
        problems.results[i] = rightResult(sheet, problems.firstOperands[i], problems.secondOperands[i]);
        g.right[i] = problems.entries[i] == problems.results[i];
        if (g.right[i])
            g.points = static_cast<std::int16_t>(g.points + pointsPerProblem);
        g.corrections[i] = numberText(problems.results[i]);
    }
    return g;
}

} // namespace kivora::columndecimals
