/*
 * Checks the text that shows a steel area with its share of the section, and the rounding to two
 * decimals behind it.
 */
#include "output/pictures/steel_percent.h"

#include <gtest/gtest.h>

TEST(AreaPercentText, WritesThePercentageWithTheDecimalsItHas)
{
    struct Case {
        float area;
        int16_t sizeB;
        int16_t sizeD;
        const char* text;
    };
    // 1257 of 230 x 450 is 1.2145 %, cut to 1.21; a side of zero gives 0 %.
    for (const Case c : {Case {1257, 230, 450, "1257 (1.21%)"},
                         Case {1357, 300, 300, "1357 (1.51%)"}, Case {900, 300, 300, "900 (1%)"},
                         Case {2700, 300, 300, "2700 (3%)"}, Case {1080, 300, 400, "1080 (0.9%)"},
                         Case {1257, 0, 450, "1257 (0%)"}, Case {1257, 230, 0, "1257 (0%)"}}) {
        EXPECT_EQ(areaPercentText(c.area, c.sizeB, c.sizeD), c.text);
    }
}

TEST(RoundPercent, RoundsHalvesToEven)
{
    EXPECT_EQ(roundPercent(0.125), 0.12f);
    EXPECT_EQ(roundPercent(0.375), 0.38f);
    EXPECT_EQ(roundPercent(1.2144928), 1.21f);
}
