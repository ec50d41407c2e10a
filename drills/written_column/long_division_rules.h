#pragma once

#include "frame/drill_rules.h"
#include "frame/random_rules.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kivora {

// The two division sheets: one divides exactly, the other builds a remainder
// into every dividend.
enum class DivisionKind { Exact, WithRemainder };

inline constexpr std::size_t divisionSlots = 4;

// The four problems of a division sheet, slot 0 top left to slot 3 bottom
// right; all zero until the first start of the run. Every value is a whole
// number below one million, which a single holds exactly.
struct DivisionProblemSet {
    std::array<float, divisionSlots> divisors{};
    std::array<float, divisionSlots> dividends{};
    std::array<float, divisionSlots> onesDigits{};
    std::array<float, divisionSlots> tensDigits{};
    // Only a start at level 3 writes these; the other starts leave the last ones.
    std::array<float, divisionSlots> hundredsDigits{};
    // Only on the sheet with remainders.
    std::array<std::int32_t, divisionSlots> remainders{};
};

// Draws a new sheet into the set: the four divisors first, then for each slot
// its quotient digits (ones, tens and at level 3 hundreds, none of them 0), on
// the sheet with remainders its remainder, and its dividend.
void drawDivisionProblems(DivisionProblemSet &set, RandomSource &random, DivisionKind kind, Level level);

// The remainder built into a dividend on the sheet with remainders, from 1 to
// divisor − 1 (0 for the divisor 1, which leaves nothing over). The tests on
// the divisor run in a fixed order and every one that holds draws afresh, so
// a large divisor uses up several draws and the last of them counts.
std::int32_t drawRemainder(RandomSource &random, std::int32_t divisor, Level level);

// The items of one figure in the order they are read: the quotient box, then
// working rows 1 to 6.
inline constexpr std::size_t divisionItems = 7;
inline constexpr std::size_t quotientItem = 0;
using DivisionBoxes = std::array<QString, divisionItems>;

// What a grading works out for one slot: the pupil's values, kept in single
// precision, and the rows of the written algorithm for the stored problem.
struct DivisionWorking {
    std::array<float, divisionItems> entries{};
    float expectedQuotient = 0;
    float firstProduct = 0;
    float firstPartial = 0;
    float secondProduct = 0;
    float secondPartial = 0; // worked out only for three quotient digits
    float thirdProduct = 0;  // worked out only for three quotient digits
    float finalRemainder = 0;
};

struct DivisionSlotGrading {
    std::int16_t points = 0;
    // Per item (quotient, rows 1 to 6): whether it earned its points.
    std::array<bool, divisionItems> right{};
    // The text for each item's correction box, right answer or not; none where
    // nothing is written (rows 5 and 6 of a two-digit quotient, and every item
    // of a slot that holds no problem yet).
    std::array<std::optional<QString>, divisionItems> corrections;
};

struct DivisionGrading {
    std::int16_t points = 0;
    std::array<DivisionSlotGrading, divisionSlots> perSlot;
};

// Grades one figure the way a teacher marks a written division: every working
// row against the row the algorithm gives, the quotient against the true
// quotient, the last row only together with a right quotient. Levels 1 and 2
// mark two quotient digits, level 3 three, whatever level the problem was
// drawn at. A slot whose divisor is still 0 holds no problem: its boxes are
// read, but it earns nothing and gets no corrections.
DivisionSlotGrading gradeDivisionSlot(const DivisionProblemSet &set, std::size_t slot, DivisionKind kind,
                                      Level level, const DivisionBoxes &boxes, DivisionWorking &working);

DivisionGrading gradeDivisionSheet(const DivisionProblemSet &set, DivisionKind kind, Level level,
                                   const std::array<DivisionBoxes, divisionSlots> &boxes,
                                   std::array<DivisionWorking, divisionSlots> &working);

} // namespace kivora
