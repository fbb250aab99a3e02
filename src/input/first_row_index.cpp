/*
 * Turns a float into a 32-bit whole number, or nullopt when it is none.
 */
#include "input/first_row_index.h"

#include <cmath>

std::optional<int32_t> wholeMemberNo(float value)
{
    // In float, the upper limit would round to 2147483648 and admit it.
    const double v = value;
    if (!std::isfinite(v) || std::trunc(v) != v || v < -2147483648.0 || v > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(v);
}
