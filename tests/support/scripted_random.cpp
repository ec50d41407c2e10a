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
    return static_cast<float>((wanted - first + 0.5) / count);
}

void ScriptedRandom::queueWhole(int wanted, int count, int first)
{
    queue(valueFor(wanted, count, first));
}

} // namespace kivora::test
