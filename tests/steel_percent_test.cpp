#include "output/steel_percent.h"

#include <gtest/gtest.h>

TEST(SteelPercent, RectangularSectionsToTwoDecimals)
{
    struct Case {
        int area;
        int16_t b;
        int16_t d;
        const char* text;
    };
    for (const Case c : {Case{1257, 230, 450, "1257 (1.21%)"}, Case{1357, 300, 300, "1357 (1.51%)"},
                         Case{900, 300, 300, "900 (1%)"}, Case{1257, 0, 450, "1257 (0%)"},
                         Case{1257, 230, 0, "1257 (0%)"}}) {
        const float percent = rectSteelPercent(static_cast<float>(c.area), c.b, c.d);
        EXPECT_EQ(areaPercentText(c.area, percent), c.text) << c.b << " x " << c.d;
    }
}

TEST(SteelPercent, CircularSectionsAndTheZeroDiameterGuard)
{
    EXPECT_EQ(areaPercentText(3927, circSteelPercent(3927, 450)), "3927 (2.47%)");
    EXPECT_EQ(areaPercentText(1257, circSteelPercent(1257, 400)), "1257 (1%)");
    EXPECT_EQ(areaPercentText(1206, circSteelPercent(1206, 0)), "1206 (0%)");
}

TEST(FormatSingle, ShortestFormUpToSevenDigits)
{
    EXPECT_EQ(formatSingle(101), "101");
    EXPECT_EQ(formatSingle(1.21f), "1.21");
    EXPECT_EQ(formatSingle(-0.0f), "0");
    EXPECT_EQ(formatSingle(1.0f / 3), "0.3333333");
    EXPECT_EQ(formatSingle(12345678), "12345678");
}
