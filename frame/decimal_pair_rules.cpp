/*
 * Works out sums and differences in double precision; any operation other than Subtract adds.
 */
#include "decimal_pair_rules.h"

#include "frame/number_rules.h"

namespace kivora {

float decimalResult(Operation operation, float first, float second)
{
    const double a = first;
    const double b = second;
    return roundHundredths(operation == Operation::Subtract ? a - b : a + b);
}

} // namespace kivora
