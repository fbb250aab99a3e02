#include "reinforcement/selection.h"

#include <gtest/gtest.h>

namespace {

constexpr std::array<int16_t, 6> allDia {0, 1, 1, 1, 1, 1};

class SelectionTest : public testing::Test {
protected:
    void SetUp() override { makeBarTables(m_catalogue); }
    Selection select(int16_t sizeB, int16_t minSteel, int16_t maxSteel,
                     const std::array<int16_t, 6>& allowDia, const char* spacing)
    {
        // A square section: both faces take the bars alike.
        return selectArrangements(sizeB, sizeB, minSteel, maxSteel, allowDia, spacing, clearCover,
                                  m_catalogue);
    }
    Catalogue m_catalogue;
};

} // namespace

TEST_F(SelectionTest, WorkedExampleOfA300WideRow)
{
    const Selection s = select(300, 1200, 1500, allDia, "25");
    EXPECT_EQ(s.nCand, 14);
    EXPECT_EQ(s.firstFit, 4);
    const int16_t arr[] = {4, 5, 6, 7};
    const int16_t area[] = {1257, 1257, 1357, 1608};
    const int16_t spacing[] = {88, 180, 57, 86};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(s.candArr[k], arr[k - 1]) << k;
        EXPECT_EQ(s.candArea[k], area[k - 1]) << k;
        EXPECT_EQ(s.candSpacing[k], spacing[k - 1]) << k;
    }
    for (int k = 2; k <= s.nCand; ++k)
        EXPECT_GT(s.candArr[k], s.candArr[k - 1]);
    EXPECT_EQ(s.candArr[15], 0);
}

TEST_F(SelectionTest, SpacingLimits)
{
    // 12-12 is entry 1 and 12-12-12 entry 3. Each face must leave a clear
    // gap of at least the minimum spacing and the largest bar, and bar
    // centres at most 300 apart.
    struct Case {
        const char* what;
        int16_t sizeB, sizeD;
        const char* spacing;
        int16_t entry;
        bool kept;
    };
    for (const Case& c : {
             Case {"12-12: (254 - 24 - 80) / 1 = 150, the minimum", 254, 254, "150", 1, true},
             Case {"one millimetre narrower", 253, 253, "150", 1, false},
             Case {"a clear 288 puts the centres 300 apart", 392, 392, "25", 1, true},
             Case {"centres 301 apart", 393, 393, "25", 1, false},
             Case {"the long face too: 296 clear on the 400 face", 254, 400, "25", 1, false},
             Case {"12-12-12: (140 - 36 - 80) / 2 = 12, the largest bar", 140, 140, "0", 3, true},
             Case {"11 mm between 12 mm bars", 138, 138, "0", 3, false},
         }) {
        const Selection s = selectArrangements(c.sizeB, c.sizeD, 0, 30000, allDia, c.spacing,
                                               clearCover, m_catalogue);
        bool kept = false;
        for (int k = 1; k <= s.nCand; ++k)
            kept = kept || s.candArr[k] == c.entry;
        EXPECT_EQ(kept, c.kept) << c.what;
    }
    const Selection s = select(254, 400, 450, allDia, "150");
    EXPECT_EQ(s.candSpacing[1], 150); // along the short face
}

TEST_F(SelectionTest, SpacingsBeyondSixteenBitsAreRejected)
{
    // The narrowest 16-bit side leaves two-bar faces a gap far below -32768.
    for (const char* spacing : {"", "-1e9"}) {
        const Selection s = select(-32768, 0, 0, allDia, spacing);
        for (int k = 1; k <= s.nCand; ++k)
            EXPECT_GT(m_catalogue.barCatalogue[s.candArr[k]].faceBars, 2) << spacing << " " << k;
        if (spacing[0] == '\0') {
            EXPECT_EQ(s.nCand, 0);
        }
    }
}

TEST_F(SelectionTest, HalfwaySpacingRoundsToEven)
{
    // 12-12-12 (sumDia 36): 149 - 36 - 80 = 33 over two gaps is 16.5, kept as 16.
    const Selection s = select(149, 900, 950, {0, 1, 0, 0, 0, 0}, "0");
    ASSERT_GE(s.nCand, 1);
    EXPECT_EQ(s.candArr[1], 3);
    EXPECT_EQ(s.candSpacing[1], 16);
    // With a minimum of 17 it is refused.
    EXPECT_NE(select(149, 900, 950, {0, 1, 0, 0, 0, 0}, "17").candArr[1], 3);
}

TEST_F(SelectionTest, LastEntryIsAlwaysExamined)
{
    // Above every total: only eight 32 mm bars a face remain, without a first fit.
    Selection s = select(1000, 30000, 30000, allDia, "50");
    EXPECT_EQ(s.nCand, 1);
    EXPECT_EQ(s.candArr[1], 156);
    EXPECT_EQ(s.candArea[1], 22519);
    EXPECT_EQ(s.firstFit, 0);
    // 200 wide gives a negative spacing for it, below any minimum.
    s = select(200, 30000, 30000, allDia, "25");
    EXPECT_EQ(s.nCand, 0);
}

TEST_F(SelectionTest, AllowedDiameters)
{
    EXPECT_EQ(select(600, 0, 100, {0, 0, 0, 0, 0, 0}, "25").nCand, 0);
    // Only 12 mm: the seven all-12 patterns at most, and without a first fit
    // (none of them exceeds 30000) all of them that fit: six, since two bars
    // a face of 400 stand 308 apart.
    const Selection s = select(400, 0, 30000, {0, 1, 0, 0, 0, 0}, "25");
    EXPECT_EQ(s.nCand, 6);
    EXPECT_EQ(s.firstFit, 0);
    for (int k = 1; k <= s.nCand; ++k) {
        const Arrangement& entry = m_catalogue.barCatalogue[s.candArr[k]];
        EXPECT_EQ(entry.sumDia, 12 * entry.faceBars);
    }
}

TEST_F(SelectionTest, ListEndsTenCandidatesAfterTheFirstFit)
{
    // A small requirement: the first candidate already fits.
    const Selection s = select(600, 0, 100, allDia, "25");
    EXPECT_EQ(s.firstFit, 1);
    EXPECT_EQ(s.nCand, 11);
}

TEST_F(SelectionTest, MinimumSpacingFromTheText)
{
    EXPECT_EQ(minimumSpacing("50"), 50);
    EXPECT_EQ(minimumSpacing(" 1 25"), 125);
    EXPECT_EQ(minimumSpacing("62.5"), 62);
    EXPECT_EQ(minimumSpacing("1E2x"), 100);
    EXPECT_EQ(minimumSpacing("7E"), 7);
    EXPECT_EQ(minimumSpacing(""), 0);
    EXPECT_EQ(minimumSpacing("mm"), 0);
}
