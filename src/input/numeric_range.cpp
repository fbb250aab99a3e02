/*
 * Narrows doubles to the stored types, testing the range before each cast because casting an
 * out-of-range value is undefined.
 */
#include "input/numeric_range.h"

#include <cmath>
#include <limits>

namespace {

template <typename Int>
std::optional<Int> roundedInt(double value)
{
    const double r = std::nearbyint(value);
    // Rounding comes first, so 32767.4 still fits 16 bits. The negated test also refuses NaN, for
    // which both comparisons are false.
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

} // namespace

std::optional<int32_t> roundedInt32(double value)
{
    return roundedInt<int32_t>(value);
}

std::optional<int16_t> roundedInt16(double value)
{
    return roundedInt<int16_t>(value);
}

std::optional<float> asFloat(double value)
{
    // Written as a negation so that NaN is refused along with the infinities.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int32_t> wholeMemberNo(float value)
{
    // NaN fails the first test, the infinities the range test of roundedInt32.
    const double v = value;
    if (std::trunc(v) != v)
        return std::nullopt;
    return roundedInt32(v);
}
