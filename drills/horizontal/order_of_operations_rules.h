#pragma once

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace kivora::orderofoperations {

inline constexpr std::size_t rowCount = 10;

// The problems of one round of the order-of-operations sheet, by expression
// row: the three operands a, b, c and the value of the row's expression, all
// made together at a start. Every one of them is a whole number of at least 1.
struct ProblemSet {
    std::array<float, rowCount> firstOperands{};
    std::array<float, rowCount> secondOperands{};
    std::array<float, rowCount> thirdOperands{};
    std::array<float, rowCount> results{};
};

// Fills every expression row with new operands for the level, drawn so that
// the expression, worked out brackets first, then multiplication and division,
// then addition and subtraction, passes only through whole numbers of at
// least 1. Each row draws three numbers in its own fixed order (a divisor, a
// factor, a wanted result ... as its operators need), 30 draws in all.
void drawRound(ProblemSet &problems, RandomSource &random, Level level);

// The marking of one sheet: which rows are right, the points for them and the
// right value to show beside every row.
using Grading = Marks<rowCount>;

inline constexpr std::int16_t pointsPerRow = 10;

// An answer counts when the box is not empty and its number, held in single
// precision, is exactly the row's value.
Grading gradeAnswers(const ProblemSet &problems, const std::array<QString, rowCount> &entries);

// What the instruction label tells the pupil at every start.
QString startInstruction();

} // namespace kivora::orderofoperations
