#include "long_division_rules.h"

#include "frame/number_rules.h"

#include <cmath>

namespace kivora {

namespace {

std::int32_t drawDivisor(RandomSource &random, DivisionKind kind, Level level)
{
    switch (level) {
    case Level::One:
        // A divisor of 1 would leave no room for a remainder.
        return kind == DivisionKind::Exact ? randomWhole(random, 9, 1) : randomWhole(random, 8, 2);
    case Level::Two:
        return randomWhole(random, 99, 1);
    case Level::Three:
        break;
    }
    return randomWhole(random, 999, 1);
}

float drawDigit(RandomSource &random)
{
    return static_cast<float>(randomWhole(random, 9, 1));
}

// One marked item of a figure: the box it reads, the value it expects and what
// it is worth.
struct Item {
    std::size_t box;
    float expected;
    std::int16_t points;
    bool needsRightQuotient;
};

} // namespace

void drawDivisionProblems(DivisionProblemSet &set, RandomSource &random, DivisionKind kind, Level level)
{
    for (std::size_t slot = 0; slot < divisionSlots; ++slot)
        set.divisors[slot] = static_cast<float>(drawDivisor(random, kind, level));

    for (std::size_t slot = 0; slot < divisionSlots; ++slot) {
        set.onesDigits[slot] = drawDigit(random);
        set.tensDigits[slot] = drawDigit(random);
        double quotient = set.onesDigits[slot] + 10.0 * set.tensDigits[slot];
        if (level == Level::Three) {
            set.hundredsDigits[slot] = drawDigit(random);
            quotient += 100.0 * set.hundredsDigits[slot];
        }
        double dividend = quotient * set.divisors[slot];
        if (kind == DivisionKind::WithRemainder) {
            set.remainders[slot] =
                drawRemainder(random, static_cast<std::int32_t>(set.divisors[slot]), level);
            dividend += set.remainders[slot];
        }
        set.dividends[slot] = toSingle(dividend);
    }
}

std::int32_t drawRemainder(RandomSource &random, std::int32_t divisor, Level level)
{
    std::int32_t remainder = 0;
    if (divisor == 2)
        remainder = 1;
    for (std::int32_t k = 3; k <= 9; ++k) {
        if (divisor == k)
            remainder = randomWhole(random, k - 1, 1);
    }
    if (level != Level::One) {
        // The divisors from 10 to 20 get the full range, as the one-digit
        // divisors do.
        if (divisor >= 10 && divisor <= 20)
            remainder = randomWhole(random, divisor - 1, 1);
        // Each step of ten above 20 widens the range by ten, to 79 at most;
        // the bounds are strict, so 30 still gets 1 to 19.
        for (std::int32_t bound = 20; bound <= 80; bound += 10) {
            if (divisor > bound)
                remainder = randomWhole(random, bound - 1, 1);
        }
    }
    return remainder;
}

DivisionSlotGrading gradeDivisionSlot(const DivisionProblemSet &set, std::size_t slot, DivisionKind kind,
                                      Level level, const DivisionBoxes &boxes, DivisionWorking &working)
{
    for (std::size_t i = 0; i < divisionItems; ++i)
        working.entries[i] = readSingleAnswer(boxes[i]);

    DivisionSlotGrading grading;
    const double d = set.divisors[slot];
    // Before the first start of the run there is no problem to divide.
    if (d == 0)
        return grading;

    const double dividend = set.dividends[slot];
    if (kind == DivisionKind::Exact) {
        working.expectedQuotient = toSingle(dividend / d);
    } else {
        const auto wholeDividend = static_cast<std::int32_t>(roundHalfEven(dividend));
        const auto wholeDivisor = static_cast<std::int32_t>(roundHalfEven(d));
        working.expectedQuotient = static_cast<float>(wholeDividend / wholeDivisor);
    }

    // The rows of the written algorithm: a quotient digit times the divisor,
    // then the partial dividend left after subtracting it, with the next digit
    // of the dividend brought down, and so on to the remainder.
    std::array<Item, 7> items{};
    std::size_t count = 0;
    if (level == Level::Three) {
        working.firstProduct = toSingle(set.hundredsDigits[slot] * d);
        working.firstPartial = toSingle(std::floor((dividend - 100.0 * working.firstProduct) / 10.0));
        working.secondProduct = toSingle(set.tensDigits[slot] * d);
        const double onesOfDividend = dividend - 10.0 * std::floor(dividend / 10.0);
        working.secondPartial =
            toSingle(10.0 * (double(working.firstPartial) - working.secondProduct) + onesOfDividend);
        working.thirdProduct = toSingle(set.onesDigits[slot] * d);
        working.finalRemainder = toSingle(double(working.secondPartial) - working.thirdProduct);
        items = {{{1, working.firstProduct, 3, false},
                  {2, working.firstPartial, 3, false},
                  {3, working.secondProduct, 3, false},
                  {4, working.secondPartial, 3, false},
                  {5, working.thirdProduct, 3, false},
                  {6, working.finalRemainder, 3, true},
                  {quotientItem, working.expectedQuotient, 7, false}}};
        count = 7;
    } else {
        working.firstProduct = toSingle(set.tensDigits[slot] * d);
        working.firstPartial = toSingle(dividend - 10.0 * working.firstProduct);
        working.secondProduct = toSingle(set.onesDigits[slot] * d);
        working.finalRemainder = toSingle(double(working.firstPartial) - working.secondProduct);
        items = {{{1, working.firstProduct, 5, false},
                  {2, working.firstPartial, 5, false},
                  {3, working.secondProduct, 5, false},
                  {4, working.finalRemainder, 5, true},
                  {quotientItem, working.expectedQuotient, 5, false}}};
        count = 5;
    }

    const bool quotientRight = working.entries[quotientItem] == working.expectedQuotient;
    for (std::size_t i = 0; i < count; ++i) {
        const Item &item = items[i];
        const bool right =
            working.entries[item.box] == item.expected && (!item.needsRightQuotient || quotientRight);
        grading.right[item.box] = right;
        if (right)
            grading.points = static_cast<std::int16_t>(grading.points + item.points);
        grading.corrections[item.box] = numberText(item.expected);
    }
    return grading;
}

DivisionGrading gradeDivisionSheet(const DivisionProblemSet &set, DivisionKind kind, Level level,
                                   const std::array<DivisionBoxes, divisionSlots> &boxes,
                                   std::array<DivisionWorking, divisionSlots> &working)
{
    DivisionGrading grading;
    for (std::size_t slot = 0; slot < divisionSlots; ++slot) {
        grading.perSlot[slot] = gradeDivisionSlot(set, slot, kind, level, boxes[slot], working[slot]);
        grading.points = static_cast<std::int16_t>(grading.points + grading.perSlot[slot].points);
    }
    return grading;
}

} // namespace kivora
