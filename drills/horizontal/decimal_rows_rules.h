#pragma once

#include "frame/decimal_pair_rules.h"

#include <QString>

#include <array>
#include <cstdint>

// The decimal row drill: twenty additions or subtractions of two decimals,
// each written on one line.
namespace kivora::decimalrows {

inline constexpr std::size_t problemCount = 20;

// The problems of one round: the two operands of each line, made at a start,
// and the right results, which every grading works out anew by the operation
// selected at that moment.
using ProblemSet = DecimalPairs<problemCount>;

// The sheet adds or subtracts; any other operation is treated as adding.
PairDraws drawRules(Operation operation, Level level);

// Sets every result to 0 and draws the twenty first operands, then the twenty
// second operands. A difference's first operand is always the larger.
void drawRound(ProblemSet &problems, RandomSource &random, Operation operation, Level level);

// a + b or a − b in double precision, rounded to hundredths and kept in
// single, so that it is exactly what a correctly typed decimal reads as.
float rightResult(Operation operation, float first, float second);

using Grading = Marks<problemCount>;

inline constexpr std::int16_t pointsPerProblem = 5;

// Works out every result into the problem set by the operation, then marks
// the entries: a box counts when it is not empty and its number, held in
// single precision, is exactly the result.
Grading gradeAnswers(ProblemSet &problems, Operation operation,
                     const std::array<QString, problemCount> &entries);

// The sign written between the operands.
QString signText(Operation operation);
// What the instruction label tells the pupil at every start.
QString startInstruction();

} // namespace kivora::decimalrows
