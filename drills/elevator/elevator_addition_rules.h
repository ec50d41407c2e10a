#pragma once

#include "drills/elevator/elevator_rules.h"

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <array>
#include <optional>

namespace kivora::elevator {

// Two columns of six answer boxes: 0 to 5 down the left column, 6 to 11 down
// the right one.
inline constexpr std::size_t additionAnswerCount = 12;
// Where a column's own numbers stand in chainNumbers and subtractionTops.
inline constexpr std::array<std::size_t, 2> additionColumnSlot{0, 7};

// The numbers of the last round of the addition and subtraction elevator.
// Only a start writes the chain numbers and tops; only a grading the results
// and entries.
struct AdditionProblemSet {
    // Element 0: n, added or taken away at every step of the left column;
    // element 7: n' of the right column.
    std::array<float, 15> chainNumbers{};
    // Element 0: 6n, element 7: 6n', where the columns begin when they go down
    // by subtraction. A start that adds leaves them as they were.
    std::array<float, 15> subtractionTops{};
    // The running result of each step, 0 to 5 left and 6 to 11 right.
    std::array<float, 15> results{};
    // What each answer box read as, in the same order.
    std::array<double, 15> entries{};
};

// How n is drawn for either column at a level.
DrawRule additionDraw(Level level);

// Draws n for the left column and then n' for the right one with the level's
// rule, and under Subtract stores the tops 6n and 6n'. Under an operation
// other than Add or Subtract it draws nothing and returns false.
bool drawAdditionRound(AdditionProblemSet &problems, RandomSource &random, Operation operation, Level level);

// The sign shown at every step.
QString signText(Operation operation);

// What a column shows after a start: its start number and the operand of each step.
struct ColumnTexts {
    QString startNumber;
    QString operand;
};
ColumnTexts columnTexts(const AdditionProblemSet &problems, Operation operation, int column);

// Reads the twelve boxes into entries and works each step's running result
// from the one above it, never from what was typed. Steps earn 8 points, the
// foot of each column 10; under Subtract the foot, which is 0, counts only
// together with the step above it. Nothing is graded under an operation
// other than Add or Subtract.
std::optional<Marks<additionAnswerCount>>
gradeAdditionAnswers(AdditionProblemSet &problems, const std::array<QString, additionAnswerCount> &answers,
                     Operation operation);

} // namespace kivora::elevator
