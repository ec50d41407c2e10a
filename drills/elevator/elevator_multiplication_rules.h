#pragma once

#include "drills/elevator/elevator_rules.h"

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <array>
#include <optional>

namespace kivora::elevator {

// Six boxes of the multiplication chain (0 to 5), then the seven quotients
// that the pupil writes down the division ladder (6 to 12).
inline constexpr std::size_t multiplicationAnswerCount = 13;
inline constexpr std::size_t dividendSlot = 7;
inline constexpr std::size_t finalQuotientSlot = 16;

// The numbers of the last round of the multiplication and division elevator.
struct MultiplicationProblemSet {
    // What each number label shows, by its index: 0 the chain's start number
    // n, 1 to 6 the multipliers 2 to 7, 7 the dividend 9! × m, 8 to 15 the
    // divisors 2 to 9, 16 the final quotient m.
    std::array<float, 17> chainNumbers{};
    // 0 to 5: the running products, worked out by each grading; 6 to 12: the
    // quotients down the ladder, made with the dividend at the start.
    std::array<float, 15> results{};
    // What each answer box read as, by its index.
    std::array<double, 15> entries{};
};

// The draw of the start number n and of the final quotient m.
struct MultiplicationDraws {
    DrawRule startNumber;
    DrawRule finalQuotient;
};
// The sheet has two levels only; at any other there is nothing to draw.
std::optional<MultiplicationDraws> multiplicationDraws(Level level);

// Draws n and then m and builds the sheet: the multipliers and divisors, the
// ladder's quotients from m upward and the dividend at its top. Leaves the
// running products alone. Returns false, drawing nothing, at a level the
// sheet does not have.
bool drawMultiplicationRound(MultiplicationProblemSet &problems, RandomSource &random, Level level);

// Reads the thirteen boxes into entries, works the running products from the
// start number and grades every box against its own value: the chain's steps
// earn 8 points and its foot 10, the ladder's quotients 7 and its last one 8.
// Nothing is graded at a level the sheet does not have.
std::optional<Marks<multiplicationAnswerCount>>
gradeMultiplicationAnswers(MultiplicationProblemSet &problems,
                           const std::array<QString, multiplicationAnswerCount> &answers, Level level);

} // namespace kivora::elevator
