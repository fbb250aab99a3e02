/*
 * Checks the two conversions that turn a floating-point value into an integer only if it fits, and
 * otherwise give no value. Infinities and NaN count as not fitting.
 */
#include "input/numeric_range.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

TEST(NumericRange, WholeMemberNoTakesOnlyWholeNumbersWithin32Bits)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        std::optional<int32_t> memberNo;
    };
    const Case cases[] = {
        {101, 101},
        {-7, -7},
        {0, 0},
        {101.5f, std::nullopt},
        {-2147483648.0f, std::numeric_limits<int32_t>::min()},
        {2147483648.0f, std::nullopt}, // the float nearest 2^31 - 1 is 2^31
        {1e10f, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeMemberNo(c.value), c.memberNo) << c.value;
}

// The order shows at the limits: 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to
// the even -32768 and is accepted.
TEST(NumericRange, RoundedInt16RoundsHalvesToEvenBeforeTheRangeTest)
{
    EXPECT_EQ(roundedInt16(2.5), 2);
    EXPECT_EQ(roundedInt16(3.5), 4);
    EXPECT_EQ(roundedInt16(32767.4), 32767);
    EXPECT_EQ(roundedInt16(32767.5), std::nullopt);
    EXPECT_EQ(roundedInt16(-32768.5), -32768);
    EXPECT_EQ(roundedInt16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}
