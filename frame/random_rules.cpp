#include "random_rules.h"

#include <chrono>
#include <cmath>

namespace kivora {

RandomGenerator::RandomGenerator()
{
    reseedFromClock();
}

float RandomGenerator::next()
{
    // 24 random bits fill a single's mantissa exactly, so the value is uniform
    // on a grid of 2^-24 and never reaches 1.
    return static_cast<float>(m_engine() >> 8) * 0x1p-24f;
}

void RandomGenerator::reseedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    m_engine.seed(seed);
}

std::int32_t randomWhole(RandomSource &random, std::int32_t count, std::int32_t first)
{
    const double r = random.next();
    return first + static_cast<std::int32_t>(std::floor(r * count));
}

float randomDecimal(RandomSource &random, std::int32_t count, std::int32_t first, double divisor)
{
    return static_cast<float>(randomWhole(random, count, first) / divisor);
}

} // namespace kivora
