#pragma once

#include "frame/random_rules.h"

#include <deque>

namespace kivora::test {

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

} // namespace kivora::test
