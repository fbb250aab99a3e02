#include "grouping/steel_quantities.h"

#include "grouping/assign_columns.h"
#include "quantities_fixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double gram = 0.0005;

// Ticks exactly the given candidates of a row and assigns it again.
void tickOnly(QuantitiesFixture& f, int16_t r, std::initializer_list<int> candidates)
{
    SizeRow& row = f.row(r);
    for (int k = 1; k <= row.nCand; ++k)
        row.candOn[static_cast<std::size_t>(k)] = 0;
    for (const int k : candidates)
        row.candOn[static_cast<std::size_t>(k)] = 1;
    assignColumns(f.project, f.rows, r, f.tables->view);
}

} // namespace

TEST(SteelQuantities, FixtureStartsAsWorkedByHand)
{
    QuantitiesFixture f;
    ASSERT_EQ(f.rows.nRows, 2);
    ASSERT_EQ(f.row(1).nCand, 0);
    // 4-20 (1257) is not offered: its bars would stand 350 mm apart along
    // the 450 face.
    ASSERT_EQ(f.row(2).candArea[1], 1257);
    ASSERT_EQ(f.row(2).candArea[2], 1357);
    ASSERT_EQ(f.row(2).candArea[3], 1608);
    ASSERT_EQ(f.row(2).candCount[1], 1);
    ASSERT_EQ(f.row(2).candCount[3], 1);
    ASSERT_EQ(f.project.nCircGroups, 1);
    ASSERT_EQ(f.project.circGroup[1].area, 1206);
    const ColumnHeights heights(f.project);
    EXPECT_EQ(heights.height(1), 6200); // 3000 + the first of member 3's blocks
    EXPECT_EQ(heights.storeys(1).size(), 2U);
    EXPECT_EQ(heights.height(4), 3000);
    EXPECT_EQ(heights.height(5), 6000);
    EXPECT_EQ(heights.height(3), 0); // member 3's second block keys nothing
}

TEST(SteelQuantities, RowsGroupsAndBuildingToTheGram)
{
    QuantitiesFixture f;
    const ColumnHeights heights(f.project);

    // Row 1 has no candidates: its one column is missed.
    const SteelSum row1 = rowSteel(f.project, heights, f.rows, 1);
    EXPECT_EQ(row1.mainKg, 0);
    EXPECT_NEAR(row1.requiredKg, 21.195, gram); // 450 x 6000 x 7.85e-6
    EXPECT_NEAR(row1.missedRequiredKg, 21.195, gram);
    EXPECT_EQ(row1.lightestKg, 0);
    EXPECT_EQ(row1.tieKg, 0);
    EXPECT_TRUE(row1.tieUnknown);
    EXPECT_FALSE(row1.premiumOverLightestPct());
    EXPECT_FALSE(row1.premiumOverRequiredPct());

    // Row 2: 1257 x 6200 x 7.85e-6 = 61.17819 and 1608 x 3000 x 7.85e-6 =
    // 37.8684; required 1200 x 6200 and 1500 x 3000 give 93.729. Ties: 8 at
    // 150 over 6200 are 42 ties of 2(300 + 450) - 8 x 36 + 24 x 8 = 1404 mm,
    // 23.26783 kg; 10 at 180 over 3000 are 17 of 1460 mm, 15.30246 kg.
    const SteelSum row2 = rowSteel(f.project, heights, f.rows, 2);
    EXPECT_NEAR(row2.mainKg, 99.04659, gram);
    EXPECT_NEAR(row2.requiredKg, 93.729, gram);
    EXPECT_NEAR(row2.lightestKg, 99.04659, gram);
    EXPECT_NEAR(row2.tieKg, 38.57029, gram);
    EXPECT_EQ(row2.missedRequiredKg, 0);
    EXPECT_NEAR(*row2.premiumOverLightestPct(), 0, 1e-9);
    EXPECT_NEAR(*row2.premiumOverRequiredPct(), 5.67337, 1e-5);

    // Circular group: 1206 over 3500 + 3000; ties 8 at 175 round each
    // column's own diameter: 21 of pi x (450 - 72) + 192 and 18 of
    // pi x (500 - 72) + 192.
    const std::vector<GroupSteel> groups = groupSteel(f.project, heights, f.rows);
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[0].label, "C1");
    EXPECT_EQ(groups[0].steel.columns, 1);
    EXPECT_EQ(groups[0].steel.heightMm, 6200);
    EXPECT_NEAR(groups[0].steel.mainKg, 61.17819, gram);
    EXPECT_NEAR(groups[0].steel.tieKg, 23.26783, gram);
    EXPECT_EQ(groups[1].label, "C2");
    EXPECT_EQ(groups[1].candidate, 3);
    EXPECT_NEAR(groups[1].steel.tieKg, 15.30246, gram);
    EXPECT_EQ(groups[2].label, "O1");
    EXPECT_EQ(groups[2].row, 0);
    EXPECT_EQ(groups[2].steel.columns, 2);
    EXPECT_EQ(groups[2].steel.heightMm, 6500);
    EXPECT_NEAR(groups[2].steel.mainKg, 61.53615, gram);
    EXPECT_NEAR(groups[2].steel.requiredKg, 53.7725, gram); // 1100.4 rounds to 1100
    EXPECT_NEAR(groups[2].steel.tieKg, 22.34482, gram);
    EXPECT_FALSE(groups[2].steel.tieUnknown);

    const BuildingSteel building = buildingSteel(f.project, heights, f.rows);
    EXPECT_NEAR(building.all.mainKg, 160.58274, gram);
    EXPECT_NEAR(building.all.requiredKg, 168.6965, gram);
    EXPECT_NEAR(building.all.lightestKg, 160.58274, gram);
    EXPECT_NEAR(building.all.tieKg, 60.91511, gram);
    EXPECT_NEAR(*building.all.premiumOverLightestPct(), 0, 1e-9);
    // Over the assigned columns only: row 1's missed column stays out.
    EXPECT_NEAR(*building.all.premiumOverRequiredPct(), 8.86855, 1e-5);
    EXPECT_EQ(building.groups, 3);
    EXPECT_EQ(building.missed, 1);
}

TEST(SteelQuantities, ReassigningChangesProvidedButNotLightest)
{
    QuantitiesFixture f;
    const ColumnHeights heights(f.project);
    tickOnly(f, 2, {2, 3}); // the 1200 column moves to 1357
    const SteelSum row2 = rowSteel(f.project, heights, f.rows, 2);
    EXPECT_NEAR(row2.mainKg, 103.91359, gram);
    EXPECT_NEAR(row2.lightestKg, 99.04659, gram);
    EXPECT_NEAR(*row2.premiumOverLightestPct(), 4.91385, 1e-5);
    EXPECT_NEAR(*row2.premiumOverRequiredPct(), 10.86600, 1e-5);
    EXPECT_NEAR(row2.tieKg, 38.57029, gram); // the group takes the column's tie

    tickOnly(f, 2, {}); // "Clear "
    const SteelSum cleared = rowSteel(f.project, heights, f.rows, 2);
    ASSERT_EQ(cleared.assignedColumns, 0);
    EXPECT_EQ(cleared.mainKg, 0);
    EXPECT_NEAR(cleared.missedRequiredKg, 93.729, gram);
    EXPECT_FALSE(cleared.premiumOverLightestPct());
    EXPECT_FALSE(cleared.premiumOverRequiredPct());
    EXPECT_TRUE(cleared.tieUnknown);
}

TEST(SteelQuantities, TieSteelOfOneColumn)
{
    const double bar8 = std::numbers::pi * 16; // mm2 of an 8 mm bar
    struct Case {
        const char* what;
        TieSection section;
        double height;
        int16_t dia, spacing;
        double kg;
        bool unknown;
    };
    for (const Case& c : {
             Case {"rectangle", {300, 450}, 3000, 8, 200, 16 * 1404 * bar8 * 7.85e-6, false},
             Case {"height a whole number of spacings",
                   {300, 450},
                   3000,
                   8,
                   150,
                   21 * 1404 * bar8 * 7.85e-6,
                   false},
             Case {"circle",
                   {450, 0},
                   3000,
                   8,
                   200,
                   16 * (std::numbers::pi * 378 + 192) * bar8 * 7.85e-6,
                   false},
             Case {"odd bar: c = 36.5",
                   {300, 300},
                   1000,
                   7,
                   500,
                   3 * (1200 - 292 + 168) * (std::numbers::pi * 49 / 4) * 7.85e-6,
                   false},
             Case {"no spacing", {300, 450}, 3000, 8, 0, 0, true},
             Case {"the no-tie value", {300, 450}, 3000, 8, 1000, 0, true},
         }) {
        const TieSteel tie = columnTieSteel(c.section, c.height, c.dia, c.spacing);
        EXPECT_NEAR(tie.kg, c.kg, 1e-9) << c.what;
        EXPECT_EQ(tie.unknown, c.unknown) << c.what;
    }
}

TEST(SteelQuantities, ConfiningHoopsCountStoreyByStorey)
{
    const double kg8 = 1404 * (std::numbers::pi * 16) * 7.85e-6; // one 8 mm tie round 300 x 450
    const double kg10 = 1460 * (std::numbers::pi * 25) * 7.85e-6; // one 10 mm hoop
    const std::vector<float> storeys = {3000, 3000, 1000};
    const Hoop hoop {10, 100, 600};
    // 3000: L = 600, 2 x 7 hoops and ceil(1800 / 150) - 1 = 11 ties; 1000: L =
    // 500, 2 x 6 hoops and no tie.
    const TieSteel tie = hoopedTieSteel({300, 450}, storeys, 7000, 8, 150, hoop);
    EXPECT_NEAR(tie.kg, 40 * kg10 + 22 * kg8, 1e-9);
    EXPECT_FALSE(tie.unknown);
    EXPECT_TRUE(hoopedTieSteel({300, 450}, storeys, 7000, 8, 1000, hoop).unknown);
    EXPECT_EQ(hoopedTieSteel({300, 450}, storeys, 7000, 8, 150, Hoop {}).kg,
              columnTieSteel({300, 450}, 7000, 8, 150).kg);

    // Line 4 of the fixture (one storey of 3000, ties 10 at 180) with the
    // hoop 10 at 100 over 600, scheduled at 75 (a quarter of 300): 2 x 9
    // hoops and ceil(1800 / 180) - 1 = 9 ties.
    QuantitiesFixture f(true);
    ASSERT_EQ(f.row(2).candConf[0][3], 10);
    const std::vector<GroupSteel> groups = groupSteel(f.project, f.tables->heights, f.rows);
    EXPECT_NEAR(groups[1].steel.tieKg, 27 * kg10, 1e-9);
    EXPECT_NEAR(groups[0].steel.tieKg, 23.26783, gram); // line 1 has no hoop
}
