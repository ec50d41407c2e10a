/*
 * Supplies repeatable draws, either queued by hand and taken in order, or computed from a seed,
 * which can also fill the queue.
 */
#include "scripted_random.h"

namespace kivora::test {

float ScriptedRandom::next()
{
    ++draws;
    if (m_values.empty()) {
        ++extraDraws;
        return 0.0f;
    }
    const float value = m_values.front();
    m_values.pop_front();
    return value;
}

float ScriptedRandom::valueFor(int wanted, int count, int first)
{
    // The 0.5 aims at the middle of the slot, so rounding cannot tip floor into a neighbour:
    // wanted 3, count 10, first 1 gives 0.25, and 1 + floor(2.5) is 3.
    return static_cast<float>((wanted - first + 0.5) / count);
}

void ScriptedRandom::queueWhole(int wanted, int count, int first)
{
    queue(valueFor(wanted, count, first));
}

// A float holds 24 bits exactly, so the result never rounds up to 1.
float SeededRandom::next()
{
    ++draws;
    // 24 random bits, as the program's generator hands them out.
    return static_cast<float>(m_engine() >> 8) * 0x1p-24f;
}

void queueSpread(ScriptedRandom &random, int count, unsigned seed)
{
    SeededRandom spread(seed);
    for (int i = 0; i < count; ++i)
        random.queue(spread.next());
}

} // namespace kivora::test
