#include "long_division_rules.h"

#include "frame/number_rules.h"

#include <cmath>
#include <utility>

namespace kivora::longdivision {

namespace {

DrawRule divisorDraw(Kind kind, Level level)
{
    switch (level) {
    case Level::One:
        // A divisor of 1 would leave no room for a remainder.
        return kind == Kind::Exact ? DrawRule{9, 1} : DrawRule{8, 2};
    case Level::Two:
        return {99, 1};
    case Level::Three:
        break;
    }
    return {999, 1};
}

// A quotient digit: never 0, so that every row of the working has a digit to
// multiply by.
constexpr DrawRule digitDraw{9, 1};

// One marked item of a figure: the box it reads, the value it expects and what
// it is worth.
struct Item {
    std::size_t box;
    float expected;
    std::int16_t points;
    bool needsRightQuotient;
};

} // namespace

void drawRound(ProblemSet &set, RandomSource &random, Kind kind, Level level)
{
    for (std::size_t slot = 0; slot < slotCount; ++slot)
        set.divisors[slot] = drawNumber(random, divisorDraw(kind, level));

    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        set.onesDigits[slot] = drawNumber(random, digitDraw);
        set.tensDigits[slot] = drawNumber(random, digitDraw);
        double quotient = set.onesDigits[slot] + 10.0 * set.tensDigits[slot];
        if (level == Level::Three) {
            set.hundredsDigits[slot] = drawNumber(random, digitDraw);
            quotient += 100.0 * set.hundredsDigits[slot];
        }
        double dividend = quotient * set.divisors[slot];
        if (kind == Kind::WithRemainder) {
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

Marks<itemCount> gradeSlot(const ProblemSet &set, std::size_t slot, Kind kind, Level level,
                           const Boxes &boxes, Working &working)
{
    for (std::size_t i = 0; i < itemCount; ++i)
        working.entries[i] = readSingleAnswer(boxes[i]);

    Marks<itemCount> marks;
    const double d = set.divisors[slot];
    // Before the first start of the run there is no problem to divide.
    if (d == 0)
        return marks;

    const double dividend = set.dividends[slot];
    if (kind == Kind::Exact) {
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

    // The entries are the boxes already read in single precision, an empty
    // one as 0 (so an exact division's last row may stay empty): comparing
    // them is holdsResult(…, EmptyBox::ReadsAsZero) without reading each box
    // a second time.
    const bool quotientRight = working.entries[quotientItem] == working.expectedQuotient;
    for (std::size_t i = 0; i < count; ++i) {
        const Item &item = items[i];
        const bool right =
            working.entries[item.box] == item.expected && (!item.needsRightQuotient || quotientRight);
        marks.right[item.box] = right;
        if (right)
            marks.award(item.points);
        marks.corrections[item.box] = numberText(item.expected);
    }
    return marks;
}

Marks<boxCount> gradeAnswers(const ProblemSet &set, Kind kind, Level level,
                             const std::array<Boxes, slotCount> &boxes,
                             std::array<Working, slotCount> &working)
{
    Marks<boxCount> marks;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        Marks<itemCount> figure = gradeSlot(set, slot, kind, level, boxes[slot], working[slot]);
        marks.award(figure.points);
        for (std::size_t i = 0; i < itemCount; ++i) {
            marks.right[boxIndex(slot, i)] = figure.right[i];
            marks.corrections[boxIndex(slot, i)] = std::move(figure.corrections[i]);
        }
    }
    return marks;
}

} // namespace kivora::longdivision
