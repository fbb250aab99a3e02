#include "draw/text_placing.h"

#include "draw/recording_surface.h"

#include <gtest/gtest.h>

TEST(PrintAligned, PlacesTheTextByAlignment)
{
    struct Case {
        int16_t align;
        float startX;
    };
    // "abcd" is 24 pixels wide on the recording surface.
    for (const Case c : {Case {0, 100}, Case {1, 88}, Case {2, 76}, Case {5, 100}}) {
        RecordingSurface surface;
        printAligned(surface, "abcd", 100, 40, c.align);
        ASSERT_EQ(surface.ops().size(), 1u);
        EXPECT_EQ(surface.ops()[0].args, (std::vector<float> {c.startX, 40})) << c.align;
    }
}

TEST(PrintRotated, DrawsElevenPixelArialTurnedByTheAngle)
{
    RecordingSurface surface;
    surface.setFontSize(12);
    printRotated(surface, "6000", 217.5f, 60, 900);
    ASSERT_EQ(surface.ops().size(), 1u);
    EXPECT_EQ(surface.ops()[0].kind, "printTurned");
    EXPECT_EQ(surface.ops()[0].args, (std::vector<float> {217.5f, 60, 11, 900}));
    EXPECT_EQ(surface.fontSize(), 12);
}
