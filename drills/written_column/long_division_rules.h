#pragma once

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The sheets of four long divisions, each marked row by row against the
// written algorithm.
namespace kivora::longdivision {

// The two division sheets: one divides exactly, the other builds a remainder
// into every dividend.
enum class Kind { Exact, WithRemainder };

inline constexpr std::size_t slotCount = 4;

// The four problems of a division sheet, slot 0 top left to slot 3 bottom
// right; all zero until the first start of the run. Every value is a whole
// number below one million, which a single holds exactly.
struct ProblemSet {
    std::array<float, slotCount> divisors{};
    std::array<float, slotCount> dividends{};
    std::array<float, slotCount> onesDigits{};
    std::array<float, slotCount> tensDigits{};
    // Only a start at level 3 writes these; the other starts leave the last ones.
    std::array<float, slotCount> hundredsDigits{};
    // Only on the sheet with remainders.
    std::array<std::int32_t, slotCount> remainders{};
};

// Draws a new sheet into the set: the four divisors first, then for each slot
// its quotient digits (ones, tens and at level 3 hundreds, none of them 0), on
// the sheet with remainders its remainder, and its dividend.
void drawRound(ProblemSet &set, RandomSource &random, Kind kind, Level level);

// The remainder built into a dividend on the sheet with remainders, from 1 to
// divisor − 1 (0 for the divisor 1, which leaves nothing over). The tests on
// the divisor run in a fixed order and every one that holds draws afresh, so
// a large divisor uses up several draws and the last of them counts.
std::int32_t drawRemainder(RandomSource &random, std::int32_t divisor, Level level);

// The items of one figure in the order they are read: the quotient box, then
// working rows 1 to 6.
inline constexpr std::size_t itemCount = 7;
inline constexpr std::size_t quotientItem = 0;
using Boxes = std::array<QString, itemCount>;

// The items of the whole sheet, figure by figure: item i of slot s is item
// boxIndex(s, i).
inline constexpr std::size_t boxCount = slotCount * itemCount;
constexpr std::size_t boxIndex(std::size_t slot, std::size_t item)
{
    return slot * itemCount + item;
}

// What a grading works out for one slot: the pupil's values, kept in single
// precision, and the rows of the written algorithm for the stored problem.
struct Working {
    std::array<float, itemCount> entries{};
    float expectedQuotient = 0;
    float firstProduct = 0;
    float firstPartial = 0;
    float secondProduct = 0;
    float secondPartial = 0; // worked out only for three quotient digits
    float thirdProduct = 0;  // worked out only for three quotient digits
    float finalRemainder = 0;
};

// Grades one figure the way a teacher marks a written division: every working
// row against the row the algorithm gives, the quotient against the true
// quotient, the last row only together with a right quotient. Levels 1 and 2
// mark two quotient digits, level 3 three, whatever level the problem was
// drawn at. Every marked item gets its right value as its correction; rows 5
// and 6 of a two-digit quotient get none. A slot whose divisor is still 0
// holds no problem: its boxes are read, but it earns nothing and gets no
// corrections.
Marks<itemCount> gradeSlot(const ProblemSet &set, std::size_t slot, Kind kind, Level level,
                           const Boxes &boxes, Working &working);

// Grades the four figures into the marks of the whole sheet.
Marks<boxCount> gradeAnswers(const ProblemSet &set, Kind kind, Level level,
                             const std::array<Boxes, slotCount> &boxes,
                             std::array<Working, slotCount> &working);

} // namespace kivora::longdivision
