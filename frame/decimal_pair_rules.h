#pragma once

#include "frame/drill_rules.h"
#include "frame/number_rules.h"

#include <array>

namespace kivora {

// The sheets of decimal sums and differences, written in columns or on one
// line: each problem adds the second operand to the first or takes it away.

// How the first and the second operand of every problem are drawn.
struct PairDraws {
    DrawRule first;
    DrawRule second;
};

// The operands of N problems and their right results.
template <std::size_t N> struct DecimalPairs {
    std::array<float, N> firstOperands{};
    std::array<float, N> secondOperands{};
    std::array<float, N> results{};
};

// first + second, or first − second under Subtract, in double precision,
// rounded to hundredths and kept in single, so that it is exactly what the
// correctly typed decimal reads as.
float decimalResult(Operation operation, float first, float second);

// Draws the N first operands in problem order, then the N second operands.
template <std::size_t N> void drawPairs(DecimalPairs<N> &pairs, RandomSource &random, const PairDraws &draws)
{
    for (float &a : pairs.firstOperands)
        a = drawNumber(random, draws.first);
    for (float &b : pairs.secondOperands)
        b = drawNumber(random, draws.second);
}

// Works out every result by the operation, then marks the typed answers: each
// one that holds its result earns `pointsEach`, and every problem shows its
// right result.
template <std::size_t N>
Marks<N> markPairs(DecimalPairs<N> &pairs, Operation operation, const std::array<QString, N> &typed,
                   EmptyBox empty, int pointsEach)
{
    Marks<N> marks;
    for (std::size_t i = 0; i < N; ++i) {
        pairs.results[i] = decimalResult(operation, pairs.firstOperands[i], pairs.secondOperands[i]);
        marks.right[i] = holdsResult(typed[i], pairs.results[i], empty);
        if (marks.right[i])
            marks.award(pointsEach);
        marks.corrections[i] = numberText(pairs.results[i]);
    }
    return marks;
}

} // namespace kivora
