#include "elevator_multiplication_rules.h"

namespace kivora::elevator {

namespace {

// A product of two sheet numbers, worked in double precision and kept in single.
float product(float a, float b)
{
    return static_cast<float>(double(a) * double(b));
}

} // namespace

std::optional<MultiplicationDraws> multiplicationDraws(Level level)
{
    switch (level) {
    case Level::One:
        return MultiplicationDraws{{9, 1}, {9, 1}};
    case Level::Two:
        return MultiplicationDraws{{89, 10}, {16, 10}};
    case Level::Three:
        break;
    }
    return std::nullopt;
}

bool drawMultiplicationRound(MultiplicationProblemSet &problems, RandomSource &random, Level level)
{
    const std::optional<MultiplicationDraws> draws = multiplicationDraws(level);
    if (!draws)
        return false;
    auto &numbers = problems.chainNumbers;
    numbers[0] = drawNumber(random, draws->startNumber);
    for (std::size_t i = 1; i <= 6; ++i)
        numbers[i] = static_cast<float>(i + 1);
    const float m = drawNumber(random, draws->finalQuotient);
    numbers[finalQuotientSlot] = m;
    for (std::size_t i = 8; i <= 15; ++i)
        numbers[i] = static_cast<float>(i - 6);

    // The ladder is built from its foot up: each quotient times the divisor
    // of its row gives the number above it, and 2 × the top quotient is the
    // dividend.
    auto &results = problems.results;
    results[12] = product(numbers[15], m);
    for (std::size_t i = 11; i >= 6; --i)
        results[i] = product(results[i + 1], numbers[i + 3]);
    numbers[dividendSlot] = product(results[6], numbers[8]);
    return true;
}

std::optional<Marks<multiplicationAnswerCount>>
gradeMultiplicationAnswers(MultiplicationProblemSet &problems,
                           const std::array<QString, multiplicationAnswerCount> &answers, Level level)
{
    readEntries(answers, problems.entries);
    if (!multiplicationDraws(level))
        return std::nullopt;

    auto &results = problems.results;
    const auto &numbers = problems.chainNumbers;
    for (std::size_t k = 0; k < 6; ++k)
        results[k] = product(k == 0 ? numbers[0] : results[k - 1], numbers[k + 1]);
    // The chain's steps are worth 8 and its foot 10, the ladder's quotients 7
    // and its last one 8.
    std::array<AnswerBox, multiplicationAnswerCount> boxes;
    for (std::size_t k = 0; k < multiplicationAnswerCount; ++k)
        boxes[k] = {results[k], k < 5 ? 8 : k == 5 ? 10 : k < 12 ? 7 : 8};
    return markEntries(problems.entries, boxes);
}

} // namespace kivora::elevator
