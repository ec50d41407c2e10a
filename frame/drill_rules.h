#pragma once

#include "frame/random_rules.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kivora {

// The pupil's choices on a drill window: a level of difficulty and, on some
// windows, an operation.
enum class Level { One = 1, Two = 2, Three = 3 };
enum class Operation { Add, Subtract, Multiply, Divide };

// How one number of a sheet is drawn: randomWhole(count, first), divided by
// `divisor` in double precision (10, 20 or 100 for a decimal) and kept in
// single precision. A whole number keeps the divisor 1.
struct DrawRule {
    std::int32_t count = 0;
    std::int32_t first = 0;
    int divisor = 1;
};

float drawNumber(RandomSource &random, const DrawRule &rule);

// What the grading of a sheet of N answer boxes found, box by box in the
// order of the boxes: whether the box holds its right answer, the text for
// its correction (none where nothing is written) and the points of the sheet.
template <std::size_t N> struct Marks {
    std::int16_t points = 0;
    std::array<bool, N> right{};
    std::array<std::optional<QString>, N> corrections;

    void award(int more) { points = static_cast<std::int16_t>(points + more); }
};

// Whether an empty answer box can be right: some sheets read it as 0 like any
// other text, others never count it.
enum class EmptyBox { ReadsAsZero, NeverRight };

// Whether a typed answer, read and narrowed to single precision, is exactly
// the single-precision result.
bool holdsResult(const QString &typed, float result, EmptyBox empty);

} // namespace kivora
