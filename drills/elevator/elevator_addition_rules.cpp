/*
 * Draws, displays and marks the two columns of repeated addition or subtraction on an elevator
 * sheet. A draw stores one number per column, and for subtraction a starting top as well; the
 * texts and the grading both read these back, so a round must be drawn before either is used.
 * Grading recomputes each column's six steps from the stored numbers.
 */
#include "elevator_addition_rules.h"

#include "frame/number_rules.h"

namespace kivora::elevator {

namespace {

bool addsOrSubtracts(Operation operation)
{
    return operation == Operation::Add || operation == Operation::Subtract;
}

// A sum or difference of two sheet numbers, worked in double precision and kept in single.
float stepFrom(float previous, float number, Operation operation)
{
    const double value =
        operation == Operation::Add ? double(previous) + double(number) : double(previous) - double(number);
    return static_cast<float>(value);
}

} // namespace

DrawRule additionDraw(Level level)
{
    switch (level) {
    case Level::One:
        return {99, 1};
    case Level::Two:
        return {899, 101};
    case Level::Three:
        break;
    }
    return {899999, 10001};
}

bool drawAdditionRound(AdditionProblemSet &problems, RandomSource &random, Operation operation, Level level)
{
    // Refused before anything is drawn, so the problems and the random source stay untouched.
    if (!addsOrSubtracts(operation))
        return false;
    const DrawRule rule = additionDraw(level);
    for (const std::size_t slot : additionColumnSlot) {
        const float n = drawNumber(random, rule);
        problems.chainNumbers[slot] = n;
        // Six times the number lets six subtractions end exactly at 0: 7 gives 42, then 35, 28,
        // 21, 14, 7, 0.
        if (operation == Operation::Subtract)
            problems.subtractionTops[slot] = static_cast<float>(6.0 * double(n));
    }
    return true;
}

QString signText(Operation operation)
{
    return operation == Operation::Subtract ? QStringLiteral("－") : QStringLiteral("＋");
}

ColumnTexts columnTexts(const AdditionProblemSet &problems, Operation operation, int column)
{
    const std::size_t slot = additionColumnSlot[static_cast<std::size_t>(column)];
    const float n = problems.chainNumbers[slot];
    // Addition starts from the number itself, so 7 shows as 7 and 7 and its first answer is 14.
    const float start = operation == Operation::Subtract ? problems.subtractionTops[slot] : n;
    return {numberText(start), numberText(n)};
}

std::optional<Marks<additionAnswerCount>>
gradeAdditionAnswers(AdditionProblemSet &problems, const std::array<QString, additionAnswerCount> &answers,
                     Operation operation)
{
    // The entries are stored even when the operation is then refused and no marks come back.
    readEntries(answers, problems.entries);
    if (!addsOrSubtracts(operation))
        return std::nullopt;

    const bool subtract = operation == Operation::Subtract;
    std::array<AnswerBox, additionAnswerCount> boxes;
    for (std::size_t column = 0; column < 2; ++column) {
        const std::size_t slot = additionColumnSlot[column];
        const float n = problems.chainNumbers[slot];
        float previous = subtract ? problems.subtractionTops[slot] : n;
        for (std::size_t k = 0; k < 6; ++k) {
            const std::size_t i = 6 * column + k;
            // Each step builds on the computed value, not on the pupil's entry, so one wrong
            // answer does not spoil those after it.
            const float value = stepFrom(previous, n, operation);
            problems.results[i] = value;
            const bool foot = k == 5;
            // Five steps at 8 and a foot at 10 make 50 a column, 100 for the sheet.
            boxes[i] = {value, foot ? 10 : 8};
            // Counting down, the foot is 0, which an empty box already reads
            // as: it counts only once the step above it is right too.
            if (foot && subtract)
                boxes[i].countsWith = i - 1;
            previous = value;
        }
    }
    return markEntries(problems.entries, boxes);
}

} // namespace kivora::elevator
