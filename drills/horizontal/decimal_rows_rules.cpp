#include "decimal_rows_rules.h"

#include "frame/number_rules.h"

namespace kivora::decimalrows {

namespace {

// [level - 1]: the rules of a and b.
// clang-format off
constexpr PairDraws addRules[3] = {
    {{99, 1, 10}, {99, 1, 10}},        // 0.1 to 9.9 each
    {{299, 1, 100}, {299, 1, 100}},    // 0.01 to 2.99 each
    {{599, 401, 100}, {599, 401, 100}} // 4.01 to 9.99 each
};
constexpr PairDraws subtractRules[3] = {
    {{49, 51, 10}, {45, 1, 10}},       // 5.1 to 9.9 less 0.1 to 4.5
    {{299, 201, 100}, {198, 1, 100}},  // 2.01 to 4.99 less 0.01 to 1.98
    {{599, 401, 100}, {398, 1, 100}}   // 4.01 to 9.99 less 0.01 to 3.98
};
// clang-format on

} // namespace

PairDraws drawRules(Operation operation, Level level)
{
    const auto index = static_cast<std::size_t>(level) - 1;
    return operation == Operation::Subtract ? subtractRules[index] : addRules[index];
}

void drawRound(ProblemSet &problems, RandomSource &random, Operation operation, Level level)
{
    problems = ProblemSet{};
    drawPairs(problems, random, drawRules(operation, level));
}

float rightResult(Operation operation, float first, float second)
{
    return decimalResult(operation, first, second);
}

Grading gradeAnswers(ProblemSet &problems, Operation operation,
                     const std::array<QString, problemCount> &entries)
{
    // An empty box is never right, not even against the zeros of a sheet
    // that has not been started in this run.
    return markPairs(problems, operation, entries, EmptyBox::NeverRight, pointsPerProblem);
}

QString signText(Operation operation)
{
    return operation == Operation::Subtract ? QStringLiteral("－") : QStringLiteral("＋");
}

QString startInstruction()
{
    return QStringLiteral(" 位取りに　注意して計算してください。");
}

} // namespace kivora::decimalrows
