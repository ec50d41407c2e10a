#pragma once

#include <cstdint>
#include <random>

namespace kivora {

// The program's one source of chance. Values are single precision in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void reseedFromClock() = 0;
};

class RandomGenerator final : public RandomSource {
public:
    RandomGenerator();
    float next() override;
    void reseedFromClock() override;

private:
    std::mt19937 m_engine;
};

// first + floor(r × count) with the next r of the generator, the product in
// double precision: every whole number from first to first + count − 1 alike.
std::int32_t randomWhole(RandomSource &random, std::int32_t count, std::int32_t first);

// A decimal operand: randomWhole(count, first) divided by `divisor` (10, 20 or
// 100) in double precision, kept in single precision, so that it is the single
// nearest to a decimal of one or two places.
float randomDecimal(RandomSource &random, std::int32_t count, std::int32_t first, double divisor);

} // namespace kivora
