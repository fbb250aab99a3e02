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

TEST(WrappedLines, BreakOnlyBeforeAnEntryAndKeepEachLineWithinTheWidth)
{
    struct Case {
        std::string text;
        float width; // pixels, 6 to a character
        std::string separator;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases {
        // A text that fits is one line, even with nothing to break at.
        {"Missed 1 ( 2 )", 84, "   ", {"Missed 1 ( 2 )"}},
        // Broken only where the separator stands before an entry, never
        // inside one, as late as the width allows.
        {"M   1 ( 2 )   3 ( 4 )   5 ( 6 )", 126, "   ", {"M   1 ( 2 )   3 ( 4 )", "   5 ( 6 )"}},
        {"M   1 ( 2 )   3 ( 4 )   5 ( 6 )",
         60,
         "   ",
         {"M", "   1 ( 2 )", "   3 ( 4 )", "   5 ( 6 )"}},
        // Where a heading's blank runs into the first entry's blanks.
        {"Missed    11 ( 22 )   33 ( 44 )", 120, "   ", {"Missed    11 ( 22 )", "   33 ( 44 )"}},
        // A piece wider than the width on its own keeps its own line.
        {"M 123456789 1", 30, " ", {"M", " 123456789", " 1"}},
        {"M 1 2 3 4", 30, " ", {"M 1 2", " 3 4"}},
        {"123456789", 30, " ", {"123456789"}},
        {"M 1 2 3 4", 30, "", {"M 1 2 3 4"}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        EXPECT_EQ(wrappedLines(surface, c.text, c.width, c.separator), c.lines) << c.text;
    }
}
