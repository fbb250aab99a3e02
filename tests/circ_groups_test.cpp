/*
 * Checks how circular columns are gathered into groups by their provided steel area. Each test
 * builds a small project, runs buildCircGroups on it and reads the groups back, counted from 1 by
 * rising area. A group takes its bars and diameter from its first column, but its ties and
 * confining hoop from the column that is strictest in each.
 */
#include "input/circ_groups.h"

#include "grouping_fixture.h"
#include "input/input_error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A sizeD of 0 makes a column circular, with sizeB as its diameter.
struct Col {
    float member, sizeB, sizeD, nBars, barDia, tieDia, tieSpacing;
};

// The columns go in by list order, which later decides which column is a group's first. The path
// is set because the error messages begin with it.
std::unique_ptr<Project> project(const std::vector<Col>& cols)
{
    auto p = std::make_unique<Project>();
    p->anlPath = "frame.anl";
    for (const Col& c : cols)
        addColumn(*p,
                  {.member = c.member,
                   .sizeB = c.sizeB,
                   .sizeD = c.sizeD,
                   .tieDia = c.tieDia,
                   .tieSpacing = c.tieSpacing,
                   .nBars = c.nBars,
                   .barDia = c.barDia});
    return p;
}

} // namespace

TEST(BuildCircGroups, ComputesTheProvidedAreaInFloat)
{
    struct Case {
        float nBars, barDia;
        int16_t area;
    };
    // Areas are rounded to the nearest whole number, not cut: 8 bars of 12 mm give 8 x 113.097 =
    // 904.78, so 905.
    for (const Case c : {Case {6, 16, 1206}, Case {8, 12, 905}, Case {4, 20, 1257},
                         Case {16, 10, 1257}, Case {8, 25, 3927}}) {
        auto p = project({{1, 450, 0, c.nBars, c.barDia, 8, 200}});
        buildCircGroups(*p);
        ASSERT_EQ(p->nCircGroups, 1);
        EXPECT_EQ(p->circGroup[1].area, c.area) << c.nBars << " of " << c.barDia;
    }
}

TEST(BuildCircGroups, GroupsByAreaSmallestFirst)
{
    // Column 20 is rectangular and joins no group. Columns 11 and 13 share 1206 mm2, but 12 has
    // 905 and so comes first.
    auto p = project({{11, 450, 0, 6, 16, 8, 200},
                      {12, 450, 0, 8, 12, 8, 190},
                      {20, 300, 450, 8, 16, 8, 200},
                      {13, 450.4f, 0, 6, 16, 10, 150}});
    buildCircGroups(*p);
    ASSERT_EQ(p->nCircGroups, 2);
    const CircGroup& g1 = p->circGroup[1];
    EXPECT_EQ(g1.area, 905);
    EXPECT_EQ(g1.cols, "12");
    EXPECT_EQ(g1.dia, 450);
    const CircGroup& g2 = p->circGroup[2];
    EXPECT_EQ(g2.area, 1206);
    EXPECT_EQ(g2.cols, "11  13");
    EXPECT_EQ(g2.nBars, 6);
    EXPECT_EQ(g2.barDia, 16);
    // Column 13 has the closer ties, 150 against 200, and its 10 mm tie diameter comes along with
    // that spacing.
    EXPECT_EQ(g2.tieSpacing, 150);
    EXPECT_EQ(g2.tieDia, 10);
}

TEST(BuildCircGroups, AGroupKeepsItsFirstColumnsArrangementAndDiameter)
{
    // 4 bars of 20 mm and 16 of 10 mm both give 1256.64 mm2, so all three columns form one group,
    // although their diameters differ.
    auto p = project(
        {{1, 450, 0, 4, 20, 8, 200}, {2, 600, 0, 16, 10, 10, 200}, {3, 500, 0, 4, 20, 6, 200}});
    buildCircGroups(*p);
    ASSERT_EQ(p->nCircGroups, 1);
    EXPECT_EQ(p->circGroup[1].dia, 450);
    EXPECT_EQ(p->circGroup[1].cols, "1  2  3");
    EXPECT_EQ(p->circGroup[1].tieDia, 8); // equal spacings keep the earlier tie
    // Equal areas are one group, whatever bars give them.
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(circGroupOfColumn(*p, c), 1) << c;
}

TEST(BuildCircGroups, NoCircularColumnLeavesNoGroups)
{
    auto p = project({{1, 300, 450, 4, 20, 8, 200}});
    buildCircGroups(*p);
    EXPECT_EQ(p->nCircGroups, 0);
    // Group 0 means that the column belongs to no group.
    EXPECT_EQ(circGroupOfColumn(*p, 1), 0);
}

TEST(BuildCircGroups, RefusesMoreThan55CircularColumns)
{
    // Exactly 55 columns still pass; the one added below goes over the limit.
    std::vector<Col> cols(55, Col {1, 450, 0, 6, 16, 8, 200});
    EXPECT_NO_THROW(buildCircGroups(*project(cols)));
    cols.push_back({56, 450, 0, 6, 16, 8, 200});
    try {
        buildCircGroups(*project(cols));
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()), "frame.anl: too many circular columns, the limit is 55");
    }
    try {
        // 6 bars of 200 mm give 6 x 31415.9 = 188495.6 mm2, far above 32767. The message names the
        // member number, 9, not the column's place in the list.
        buildCircGroups(*project({{9, 450, 0, 6, 200, 8, 200}}));
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "frame.anl: the steel area 188495.6 of circular column 9 is outside the 16-bit "
                  "integer range");
    }
}

TEST(BuildCircGroups, AGroupsHoopIsThatOfItsClosestSpacedColumnWithTheLongestLength)
{
    // Four columns of one area, in colRec order; the second has no hoop.
    auto p = project({{1, 450, 0, 6, 16, 8, 200},
                      {2, 450, 0, 6, 16, 8, 150},
                      {3, 450, 0, 6, 16, 8, 200},
                      {4, 450, 0, 6, 16, 8, 200},
                      {5, 450, 0, 8, 16, 8, 200}});
    // Each triple holds the hoop's diameter, spacing and length for one column; zeros mean no
    // hoop. The list counts from 0 and colRec from 1, hence c - 1 below.
    const float hoops[][3] = {{8, 100, 450}, {0, 0, 0}, {10, 85, 400}, {12, 85, 500}, {0, 0, 0}};
    for (int c = 1; c <= 5; ++c) {
        p->colRec[c][rec::confDia] = hoops[c - 1][0];
        p->colRec[c][rec::confSpacing] = hoops[c - 1][1];
        p->colRec[c][rec::confLength] = hoops[c - 1][2];
    }
    buildCircGroups(*p);
    ASSERT_EQ(p->nCircGroups, 2);
    const CircGroup& g = p->circGroup[1];
    EXPECT_EQ(g.cols, "1  2  3  4");
    // Ties and hoops are chosen apart: this spacing comes from column 2, which has no hoop.
    EXPECT_EQ(g.tieSpacing, 150);
    // Columns 3 and 4 tie at a spacing of 85. The earlier one gives the diameter, 10, while the
    // longer length, 500, comes from column 4.
    EXPECT_EQ(g.confDia, 10);
    EXPECT_EQ(g.confSpacing, 85);
    EXPECT_EQ(g.confLength, 500);
    EXPECT_FALSE(p->circGroup[2].hasConfining());

    // A group whose first column has no hoop takes the first that has one.
    p = project({{1, 450, 0, 6, 16, 8, 200}, {2, 450, 0, 6, 16, 8, 200}});
    // Column 1 keeps its zeros; a spacing of 0 must not count as the closest.
    p->colRec[2][rec::confDia] = 8;
    p->colRec[2][rec::confSpacing] = 100;
    p->colRec[2][rec::confLength] = 450;
    buildCircGroups(*p);
    EXPECT_EQ(p->circGroup[1].confDia, 8);
    EXPECT_EQ(p->circGroup[1].confSpacing, 100);
    EXPECT_EQ(p->circGroup[1].confLength, 450);
}
