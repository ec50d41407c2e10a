/*
 * Draws the numbers of a sheet and checks typed answers by exact equality in single precision.
 */
#include "drill_rules.h"

#include "frame/number_rules.h"

namespace kivora {

float drawNumber(RandomSource &random, const DrawRule &rule)
{
    return randomDecimal(random, rule.count, rule.first, rule.divisor);
}

bool holdsResult(const QString &typed, float result, EmptyBox empty)
{
    // A box holding just blanks is not empty here and reads as 0.
    if (empty == EmptyBox::NeverRight && typed.isEmpty())
        return false;
    return readSingleAnswer(typed) == result;
}

} // namespace kivora
