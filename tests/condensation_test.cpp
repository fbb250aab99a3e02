/*
 * Checks how condenseColumns merges the members of a column line into one column record and notes
 * which member governs each quantity. A test fills a Project through project(), runs
 * condenseColumns on it in place, then reads nCols, colRec and colLevel back. The governing rows
 * are sheet rows, two more than the member's index in colLines: the first member after a leading 0
 * is at index 2, so on row 4. Lines run bottom to top and are parted by zeros; the design records
 * need not follow that order, as they are matched by member number.
 */
#include "input/condensation.h"

#include "input/input_error.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The figures a test gives for one member, in the order in which project() copies them into a
// design record; the slots before and after them start at 0.
struct Design {
    float member, length, sizeB, sizeD, reqSteel, nBars, barDia, pct, tieDia, tieSpacing;
};

std::unique_ptr<Project> project(const std::vector<int32_t>& colLines,
                                 const std::vector<Design>& records)
{
    auto p = std::make_unique<Project>();
    p->anlPath = "frame.anl";
    // Both lists count from 1: the prefix increment leaves entry 0 alone and makes the counter the
    // index of the last entry. Records given for 13, 11 and 12 thus get the numbers 1, 2 and 3,
    // which rec::designIdx refers to.
    for (const int32_t m : colLines)
        p->colLines[++p->nColLineEntries] = m;
    for (const Design& d : records) {
        auto& r = p->designRec[++p->nDesign];
        r = {0,        d.member, d.length, d.sizeB,      d.sizeD, d.reqSteel, d.nBars,
             d.barDia, d.pct,    d.tieDia, d.tieSpacing, 0,       0,          0};
    }
    return p;
}

std::vector<int16_t> levels(const Project& p, int c)
{
    return {p.colLevel[c][level::rowSteel], p.colLevel[c][level::rowTieDia],
            p.colLevel[c][level::rowTieSpacing]};
}

} // namespace

TEST(CondenseColumns, KeepsTheGoverningValueOfEachQuantity)
{
    // Line 11-12-13, bottom to top, at colLines 2 to 4 (sheet rows 4 to 6);
    // 12 has the most steel, 13 the thickest ties, 12 and 13 the same
    // closest spacing.
    auto p = project({0, 11, 12, 13},
                     {{13, 3000, 300, 450, 900, 4, 20, 0.9f, 10, 150},
                      {11, 1500, 400, 600, 1200, 8, 16, 1.2f, 8, 200},
                      {12, 3000, 300, 450, 2000, 8, 20, 1.8f, 8, 150}});
    condenseColumns(*p);
    ASSERT_EQ(p->nCols, 1);
    // Member 11 is the lowest, so its record, number 2, gives the length, the size and the
    // percentage 1.2. The steel 2000 and the bar diameter 20 come from 12, the tie diameter 10
    // from 13.
    EXPECT_EQ(p->colRec[1],
              (DesignRow {2, 11, 1500, 400, 600, 2000, 8, 20, 1.2f, 10, 150, 0, 0, 0}));
    EXPECT_EQ(levels(*p, 1), (std::vector<int16_t> {5, 6, 5}));
}

TEST(CondenseColumns, FirstOfEqualValuesGoverns)
{
    auto p = project({0, 1, 2, 3},
                     {{1, 3000, 300, 300, 1000, 4, 20, 1, 8, 200},
                      {2, 3000, 300, 300, 1000, 8, 16, 1, 8, 200},
                      {3, 3000, 300, 300, 1000, 4, 20, 1, 8, 200}});
    condenseColumns(*p);
    EXPECT_EQ(p->colRec[1][rec::nBars], 4);
    // The bar count alone would not tell member 1 from member 3, as both have 4 bars of 20. The
    // rows do: if equal values replaced earlier ones, they would be 6 instead of 4.
    EXPECT_EQ(levels(*p, 1), (std::vector<int16_t> {4, 4, 4}));
}

TEST(CondenseColumns, TheLowestMemberWithARecordKeysTheColumn)
{
    // Member 1 has no record, so member 2 at index 3 keys the first column, on row 5 and with its
    // own depth of 600. Member 5 is at index 8, hence row 10.
    auto p = project({0, 1, 2, 3, 0, 4, 0, 5},
                     {{2, 3000, 300, 600, 800, 4, 16, 0.8f, 8, 250},
                      {3, 3000, 300, 450, 700, 4, 16, 0.8f, 8, 250},
                      {5, 3000, 450, 0, 1500, 6, 20, 1.1f, 8, 250}});
    condenseColumns(*p);
    ASSERT_EQ(p->nCols, 2); // the line of member 4 has no record
    EXPECT_EQ(p->colRec[1][rec::designIdx], 1);
    EXPECT_EQ(p->colRec[1][rec::memberNo], 2);
    EXPECT_EQ(p->colRec[1][rec::sizeD], 600);
    EXPECT_EQ(levels(*p, 1), (std::vector<int16_t> {5, 5, 5}));
    EXPECT_EQ(p->colRec[2][rec::designIdx], 3);
    EXPECT_EQ(levels(*p, 2), (std::vector<int16_t> {10, 10, 10}));
}

TEST(CondenseColumns, TwoRecordsOfOneMemberMergeIntoOneColumn)
{
    // The larger steel and the closer ties are both in the second record, so a merge that stopped
    // at the first record of the member would give 800 and 250.
    auto p = project({0, 7},
                     {{7, 3000, 300, 300, 800, 4, 16, 0.8f, 8, 250},
                      {7, 3000, 300, 300, 900, 4, 20, 0.9f, 8, 200}});
    condenseColumns(*p);
    ASSERT_EQ(p->nCols, 1);
    EXPECT_EQ(p->colRec[1][rec::reqSteel], 900);
    EXPECT_EQ(p->colRec[1][rec::tieSpacing], 200);
}

TEST(CondenseColumns, EmptyLinesGiveNoColumns)
{
    // The record belongs to a member on no line, so it makes no column.
    auto p = project({0}, {{1, 3000, 300, 300, 800, 4, 16, 0.8f, 8, 250}});
    condenseColumns(*p);
    EXPECT_EQ(p->nCols, 0);
    auto q = project({}, {});
    condenseColumns(*q);
    EXPECT_EQ(q->nCols, 0);
}

TEST(CondenseColumns, RefusesATieDiameterOutside16Bits)
{
    // A float record holds 40000 exactly, but the largest int16_t is 32767.
    auto p = project({0, 1}, {{1, 3000, 300, 300, 800, 4, 16, 0.8f, 40000, 250}});
    try {
        condenseColumns(*p);
        // Without this the test would pass when nothing is thrown.
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "frame.anl: the tie diameter 40000 of member 1 is outside the 16-bit integer range");
    }
}

TEST(CondenseColumns, ConfiningFiguresGovernOverTheRecordsThatHaveThem)
{
    // Line 1-2-3-4 at colLines 2 to 5 (sheet rows 4 to 7); member 2 has no
    // confining figures. Largest diameter and longest length on 3 (4's equal
    // figures do not replace them), smallest spacing on 4.
    auto p = project({0, 1, 2, 3, 4, 0, 5},
                     {{1, 3000, 400, 600, 1200, 8, 16, 1, 8, 200},
                      {2, 3000, 400, 600, 1200, 8, 16, 1, 8, 200},
                      {3, 3000, 400, 600, 1200, 8, 16, 1, 8, 200},
                      {4, 3000, 400, 600, 1200, 8, 16, 1, 8, 200},
                      {5, 3000, 400, 600, 1200, 8, 16, 1, 8, 200}});
    // Diameter, spacing and length of each record, written to three consecutive slots from
    // rec::confDia. Zeros mean that the record has no such figures; its spacing of 0 must not win
    // as the smallest.
    const float hoops[][3] = {{8, 100, 500}, {0, 0, 0}, {10, 100, 600}, {10, 80, 600}, {0, 0, 0}};
    for (int i = 1; i <= 5; ++i)
        for (int f = 0; f < 3; ++f)
            p->designRec[i][rec::confDia + f] = hoops[i - 1][f];
    condenseColumns(*p);
    ASSERT_EQ(p->nCols, 2);
    EXPECT_EQ(p->colRec[1][rec::confDia], 10);
    EXPECT_EQ(p->colRec[1][rec::confSpacing], 80);
    EXPECT_EQ(p->colRec[1][rec::confLength], 600);
    const auto& l = p->colLevel[1];
    EXPECT_EQ((std::vector<int16_t> {l[level::rowConfDia], l[level::rowConfSpacing],
                                     l[level::rowConfLength]}),
              (std::vector<int16_t> {6, 7, 6}));
    // A column without confining records has none, and no governing rows.
    EXPECT_FALSE(hasConfining(p->colRec[2]));
    // Member 5 is at index 7, hence row 9.
    EXPECT_EQ(p->colLevel[2], (LevelRow {0, 9, 9, 9, 0, 0, 0}));

    // The first record with figures sets all three, even when the key
    // record has none: 2-1 bottom to top, 2 without figures.
    auto q = project(
        {0, 2, 1},
        {{1, 3000, 400, 600, 1200, 8, 16, 1, 8, 200}, {2, 3000, 400, 600, 1200, 8, 16, 1, 8, 200}});
    q->designRec[1][rec::confDia] = 8;
    q->designRec[1][rec::confSpacing] = 120;
    q->designRec[1][rec::confLength] = 450;
    condenseColumns(*q);
    EXPECT_EQ(q->colRec[1][rec::designIdx], 2);
    EXPECT_EQ(q->colRec[1][rec::confSpacing], 120);
    EXPECT_EQ(q->colLevel[1], (LevelRow {0, 4, 4, 4, 5, 5, 5}));
}
