/*
 * Checks the text form of floats: plain decimals without an exponent, at most seven significant
 * digits.
 */
#include "input/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FloatText, ShortestFormUpToSevenDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    // Rounding starts from the stored float: 1709.0265f holds about 1709.02649, so it gives
    // 1709.026. Negative zero loses its sign.
    const Case cases[] = {
        {101, "101"},
        {0, "0"},
        {-0.0f, "0"},
        {2.5f, "2.5"},
        {-0.125f, "-0.125"},
        {0.1f, "0.1"},
        {1000000, "1000000"},
        {1e10f, "10000000000"},
        {123456.79f, "123456.8"},
        {1709.0265f, "1709.026"},
        {0.00012345678f, "0.0001234568"},
        {123456789.0f, "123456800"},
        {3.5e-5f, "0.000035"},
        {1257, "1257"},
        {1.21f, "1.21"},
        {1.0f / 3, "0.3333333"},
        {-2.5f, "-2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatText(c.value), c.text) << c.text;
}
