#pragma once

#include "frame/random_rules.h"

#include <deque>
#include <random>

namespace kivora::test {

// The largest float below 1: the draw that gives the last number of any range.
inline constexpr float justBelowOne = 0.99999994f;

// A generator that hands out the values a test queued, so that a test can set
// up any exact problem. Once the queue is empty it hands out 0 and counts the
// extra draws, which a test can check.
class ScriptedRandom final : public RandomSource {
public:
    float next() override;
    void reseedFromClock() override { ++reseeds; }

    // Queues the value that makes randomWhole(count, first) give `wanted`.
    void queueWhole(int wanted, int count, int first);
    void queue(float value) { m_values.push_back(value); }
    std::size_t pending() const { return m_values.size(); }

    // The value r for which first + floor(r × count) is `wanted`.
    static float valueFor(int wanted, int count, int first);

    int draws = 0;
    int extraDraws = 0;
    int reseeds = 0;

private:
    std::deque<float> m_values;
};

// A generator with a fixed seed, spread over [0, 1) as the program's own is,
// so that a long run of ordinary draws is the same each time.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : m_engine(seed) {}
    float next() override;
    void reseedFromClock() override {}

    int draws = 0;

private:
    std::mt19937 m_engine;
};

// Queues `count` values of a SeededRandom with this seed.
void queueSpread(ScriptedRandom &random, int count, unsigned seed);

} // namespace kivora::test
