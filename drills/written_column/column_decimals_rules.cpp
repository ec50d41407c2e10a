#include "column_decimals_rules.h"

#include "frame/number_rules.h"

namespace kivora::columndecimals {

namespace {

// [level - 1]: the rules of the top and the bottom operand.
// clang-format off
constexpr PairDraws additionRules[3] = {
    {{99, 1, 10}, {99, 1, 10}},       // 0.1 to 9.9 each
    {{499, 1, 100}, {499, 1, 100}},   // 0.01 to 4.99 each
    {{1499, 1, 100}, {999, 1, 100}},  // 0.01 to 14.99 and 0.01 to 9.99
};
constexpr PairDraws subtractionRules[3] = {
    {{49, 51, 10}, {49, 1, 10}},      // 5.1 to 9.9 less 0.1 to 4.9
    {{299, 201, 100}, {199, 1, 100}}, // 2.01 to 4.99 less 0.01 to 1.99
    {{999, 501, 100}, {499, 1, 100}}, // 5.01 to 14.99 less 0.01 to 4.99
};
// clang-format on

Operation operationOf(Sheet sheet)
{
    return sheet == Sheet::Subtraction ? Operation::Subtract : Operation::Add;
}

} // namespace

PairDraws drawRules(Sheet sheet, Level level)
{
    const auto index = static_cast<std::size_t>(level) - 1;
    return sheet == Sheet::Subtraction ? subtractionRules[index] : additionRules[index];
}

void drawRound(ProblemSet &problems, RandomSource &random, Sheet sheet, Level level)
{
    drawPairs(problems, random, drawRules(sheet, level));
}

float rightResult(Sheet sheet, float top, float bottom)
{
    return decimalResult(operationOf(sheet), top, bottom);
}

Marks<problemCount> gradeAnswers(ProblemSet &problems, Sheet sheet,
                                 const std::array<QString, problemCount> &typed)
{
    // A number too large for a single reads as an infinity, which equals no result.
    for (std::size_t i = 0; i < problemCount; ++i)
        problems.entries[i] = readSingleAnswer(typed[i]);
    return markPairs(problems, operationOf(sheet), typed, EmptyBox::ReadsAsZero, pointsPerProblem);
}

} // namespace kivora::columndecimals
