#pragma once

#include "frame/drill_window.h"
#include "frame/random_source.h"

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
// writes the operands; a grading works out the results and keeps what the
// pupil typed, in single precision.
struct ProblemSet {
    std::array<float, problemCount> firstOperands{};  // top
    std::array<float, problemCount> secondOperands{}; // bottom
    std::array<float, problemCount> results{};
    std::array<float, problemCount> entries{};
};

// One operand: randomWhole(count, first) divided by the divisor (10 or 100).
struct OperandRule {
    std::int32_t count;
    std::int32_t first;
    int divisor;
};

struct DrawRules {
    OperandRule top;
    OperandRule bottom;
};

DrawRules drawRules(Sheet sheet, Level level);

// Draws the fifteen top operands in problem order, then the fifteen bottom
// operands. On the subtraction sheet the top operand is always the larger.
void drawRound(ProblemSet &problems, RandomSource &random, Sheet sheet, Level level);

// top + bottom or top − bottom in double precision, rounded to hundredths and
// kept in single, so that it is exactly what the correctly typed decimal reads as.
float rightResult(Sheet sheet, float top, float bottom);

struct Grading {
    std::array<bool, problemCount> right{};
    std::int16_t points = 0;
    // The right result of every problem, whether the pupil had it or not.
    std::array<QString, problemCount> corrections;
};

// Reads every typed answer into the entries, works out every result and marks
// an answer right when its number, held in single precision, is exactly the
// result. An empty box reads as 0.
Grading gradeAnswers(ProblemSet &problems, Sheet sheet, const std::array<QString, problemCount> &typed);

} // namespace kivora::columndecimals
