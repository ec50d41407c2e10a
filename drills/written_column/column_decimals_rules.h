#pragma once

#include "frame/decimal_pair_rules.h"

#include <QString>

#include <array>
#include <cstdint>

// The column sheets of decimals: fifteen additions or fifteen subtractions of
// two decimals, each written in a column, 6 points a problem.
namespace kivora::columndecimals {

inline constexpr std::size_t problemCount = 15;
inline constexpr std::int16_t pointsPerProblem = 6;

// The addition sheet and the subtraction sheet draw from different ranges.
enum class Sheet { Addition, Subtraction };

// The problems of one round, zero until the first start of the run. A start
// writes the operands (the top one first, the bottom one second); a grading
// works out the results and keeps what the pupil typed, in single precision.
struct ProblemSet : DecimalPairs<problemCount> {
    std::array<float, problemCount> entries{};
};

PairDraws drawRules(Sheet sheet, Level level);

// Draws the fifteen top operands in problem order, then the fifteen bottom
// operands. On the subtraction sheet the top operand is always the larger.
void drawRound(ProblemSet &problems, RandomSource &random, Sheet sheet, Level level);

// top + bottom or top − bottom in double precision, rounded to hundredths and
// kept in single, so that it is exactly what the correctly typed decimal reads as.
float rightResult(Sheet sheet, float top, float bottom);

// Reads every typed answer into the entries, works out every result and marks
// an answer right when its number, held in single precision, is exactly the
// result. An empty box reads as 0.
Marks<problemCount> gradeAnswers(ProblemSet &problems, Sheet sheet,
                                 const std::array<QString, problemCount> &typed);

} // namespace kivora::columndecimals
