/*
 * Checks the table of symmetrical bar patterns for a column face that makeBarTables builds. The
 * fixture fills a catalogue before each test; the tests then compare known entries with worked
 * figures and walk all 156 entries for the rules they share. Entries, bars and diameter indices
 * count from 1, and the entries run by rising total area.
 */
#include "reinforcement/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Joins the diameters from slot 1 to faceBars, so a face of 16, 12 and 16 mm reads "16-12-16";
// slot 0 is left out.
std::string pattern(const Arrangement& entry)
{
    std::string text;
    for (int q = 1; q <= entry.faceBars; ++q) {
        if (q > 1)
            text += '-';
        text += std::to_string(entry.faceDia[q]);
    }
    return text;
}

class CatalogueTest : public testing::Test {
protected:
    void SetUp() override { makeBarTables(m_catalogue); }
    Catalogue m_catalogue;
};

} // namespace

TEST_F(CatalogueTest, BarTables)
{
    // Slot 0 is a filler, so indices 1 to 5 stand for the diameters. areaTable runs in step with
    // it: index 1 holds pi x 12 x 12 / 4 = 113.097.
    EXPECT_EQ(m_catalogue.diaTable, (std::array<int16_t, 6> {0, 12, 16, 20, 25, 32}));
    EXPECT_EQ(m_catalogue.areaTable[1], 113.0973355);
    EXPECT_EQ(m_catalogue.areaTable[5], 804.2477193);
    EXPECT_EQ(m_catalogue.nArrangements, 156);
}

TEST_F(CatalogueTest, TellingEntries)
{
    struct Case {
        int index;
        const char* pattern;
        int16_t faceBars;
        int16_t sumDia;
        float totalArea;
    };
    // totalArea covers four equal faces that share their corner bars: 12-12-12 makes 4 x 3 - 4 = 8
    // bars, 8 x 113.097 = 904.78. For 16-12-16 it is 4 x 201.06 + 4 x 113.10 = 1256.64.
    const Case cases[] = {
        {1, "12-12", 2, 24, 452.3893f},
        {2, "16-16", 2, 32, 804.2477f},
        {3, "12-12-12", 3, 36, 904.7786f},
        {4, "16-12-16", 3, 44, 1256.6371f},
        {5, "20-20", 2, 40, 1256.6371f},
        {6, "12-12-12-12", 4, 48, 1357.1680f},
        {8, "20-12-20", 3, 52, 1709.0262f},
        {9, "16-12-12-16", 4, 56, 1709.0265f},
        {30, "32-32", 2, 64, 3216.9910f},
        {67, "20-25-25-20", 4, 90, 5183.6279f},
        {155, "32-32-32-25-25-32-32-32", 8, 242, 20011.9434f},
        {156, "32-32-32-32-32-32-32-32", 8, 256, 22518.9355f},
    };
    for (const Case& c : cases) {
        const Arrangement& entry = m_catalogue.barCatalogue[c.index];
        EXPECT_EQ(pattern(entry), c.pattern) << c.index;
        EXPECT_EQ(entry.faceBars, c.faceBars) << c.index;
        EXPECT_EQ(entry.sumDia, c.sumDia) << c.index;
        // The table gives four decimals; the stored float is the one nearest.
        EXPECT_NEAR(entry.totalArea, c.totalArea, 0.00051) << c.index;
    }
    // The 32-bit rounding puts 20-12-20 strictly before 16-12-12-16, and the
    // equal totals of 16-12-16 and 20-20 keep generation order.
    EXPECT_LT(m_catalogue.barCatalogue[8].totalArea, m_catalogue.barCatalogue[9].totalArea);
    EXPECT_EQ(m_catalogue.barCatalogue[4].totalArea, m_catalogue.barCatalogue[5].totalArea);
}

TEST_F(CatalogueTest, Invariants)
{
    // Entry 0 stays empty, so index 0 can never be taken for a real pattern.
    const Arrangement empty {};
    EXPECT_EQ(m_catalogue.barCatalogue[0].faceBars, empty.faceBars);
    EXPECT_EQ(m_catalogue.barCatalogue[0].totalArea, 0);
    EXPECT_EQ(m_catalogue.barCatalogue[0].faceIdx, empty.faceIdx);

    int twoBarEntries = 0;
    int equalNeighbours = 0;
    for (int e = 1; e <= 156; ++e) {
        const Arrangement& entry = m_catalogue.barCatalogue[e];
        SCOPED_TRACE(pattern(entry));
        ASSERT_GE(entry.faceBars, 2);
        ASSERT_LE(entry.faceBars, 8);
        int sum = 0;
        double area = 0;
        for (int q = 1; q <= entry.faceBars; ++q) {
            sum += entry.faceDia[q];
            area += m_catalogue.areaTable[entry.faceIdx[q]];
            // Each face mirrors about its middle: with four bars, bar 1 matches bar 4 and bar 2
            // matches bar 3.
            EXPECT_EQ(entry.faceIdx[q], entry.faceIdx[entry.faceBars + 1 - q]);
            EXPECT_EQ(entry.faceDia[q], m_catalogue.diaTable[entry.faceIdx[q]]);
        }
        EXPECT_EQ(entry.sumDia, sum);
        EXPECT_NEAR(entry.faceArea, area, 0.01);
        // A total rounded to whole square millimetres would fail here.
        EXPECT_NE(entry.totalArea, std::floor(entry.totalArea));
        if (entry.faceBars == 2)
            ++twoBarEntries;
        if (e > 1) {
            // Equal totals may stand side by side, hence "not less" rather than "greater"; the
            // count of such pairs is checked after the loop.
            EXPECT_GE(entry.totalArea, m_catalogue.barCatalogue[e - 1].totalArea);
            if (entry.totalArea == m_catalogue.barCatalogue[e - 1].totalArea)
                ++equalNeighbours;
        }
    }
    // One two-bar entry for each of the five diameters.
    EXPECT_EQ(twoBarEntries, 5);
    EXPECT_EQ(equalNeighbours, 16);
}

TEST_F(CatalogueTest, PatternsWithAtMostTwoDiameters)
{
    // Both patterns are symmetrical, but the first mixes three diameters and must be absent, while
    // the second, of seven bars, mixes two and must be present.
    bool threeDiameters = false;
    bool mixedEight = false;
    for (int e = 1; e <= 156; ++e) {
        const std::string p = pattern(m_catalogue.barCatalogue[e]);
        threeDiameters = threeDiameters || p == "32-25-20-25-32";
        mixedEight = mixedEight || p == "32-32-32-12-32-32-32";
    }
    EXPECT_FALSE(threeDiameters);
    EXPECT_TRUE(mixedEight);
    // The extra pattern sits between 32-25-32 and 20-16-16-16-16-16-20.
    EXPECT_EQ(pattern(m_catalogue.barCatalogue[66]), "32-25-32");
    // Entry 67 between these two is 20-25-25-20, checked in TellingEntries.
    EXPECT_EQ(pattern(m_catalogue.barCatalogue[68]), "20-16-16-16-16-16-20");
}
