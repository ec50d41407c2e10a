#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace kivora::elevator {

// What a grading of an elevator sheet found, box by box in the order of the
// answer boxes: whether the box holds its step's value, the points it earned
// and the right value to write beside it in red.
template <std::size_t N> struct Grading {
    std::int16_t points = 0;
    std::array<bool, N> right{};
    std::array<QString, N> corrections;
};

// Every value of an elevator sheet is a whole number, exact in single
// precision. An entry counts only when it is that whole number itself, so the
// expected value is widened to a double rather than the entry narrowed: a
// typed 12.0 or 1.2E1 counts for 12, a typed 12.5 never does.
inline bool holdsExpected(double entry, float expected)
{
    return entry == static_cast<double>(expected);
}

} // namespace kivora::elevator
