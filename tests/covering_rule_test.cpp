/*
 * Checks that the rule placing a column on a candidate gives the same result wherever it is used.
 * The first test pins the rule on a small hand-made row. The second builds random rows, applies a
 * set of ticked candidates, and compares the direct answer of coveringCandidate with the stored
 * assignment, the set's cost, the steel sums, the points of the row curve and the building
 * optimum. The sums and counts read what the last applied set left in the tables, so a set has to
 * be applied before they are compared.
 */
#include "grouping/covering_rule.h"

#include "grouping/apply_optimum.h"
#include "grouping/assign_columns.h"
#include "grouping/building_optimum.h"
#include "grouping/group_numbering.h"
#include "grouping/row_curve.h"
#include "grouping/steel_quantities.h"
#include "grouping_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Random size rows of one section, their candidates' areas rising with
// repeats, and columns of one to four storeys, each its own column line;
// some columns need more than any candidate gives.
void makeRandomRows(TestTables& t, std::mt19937& random, int nRows)
{
    Project& project = t.project;
    project.anlPath = "model.anl";
    std::uniform_int_distribution<int> count(1, 9);
    std::uniform_int_distribution<int> storeys(1, 4);
    // A step of 0 repeats the previous area. Nine steps of at most 300 from 1000 end at 3700 or
    // less, well inside int16_t.
    std::uniform_int_distribution<int> step(0, 3);
    std::uniform_int_distribution<int> length(25, 40);
    project.colLines[++project.nColLineEntries] = 0;
    t.rows.nRows = static_cast<int16_t>(nRows);
    for (int r = 1; r <= nRows; ++r) {
        SizeRow& row = t.rows.sizeRow[r];
        row.sizeB = 300;
        row.sizeD = 450;
        int16_t area = 1000;
        row.nCand = static_cast<int16_t>(count(random));
        for (int k = 1; k <= row.nCand; ++k) {
            area = static_cast<int16_t>(area + 100 * step(random));
            row.candArea[k] = area;
        }
        // The upper bound lies 200 above the largest area, so a requirement can exceed what the
        // row offers: with a last area of 1500 it may be 1700.
        std::uniform_int_distribution<int> req(800, area + 200);
        row.colCount = static_cast<int16_t>(count(random));
        for (int c = 1; c <= row.colCount; ++c) {
            const int16_t reqSteel = static_cast<int16_t>(req(random));
            const int n = storeys(random);
            for (int s = 0; s < n; ++s) {
                // Member numbers equal record numbers, which is why designIdx and memberNo below
                // can take the same value.
                const float member = static_cast<float>(project.nDesign + 1);
                if (s == 0) {
                    addColumn(project, {member, member, 300, 450, float(reqSteel)});
                } else {
                    const int d = ++project.nDesign;
                    // An upper storey copies the record below it, so the column keeps one section
                    // and one required steel over its height; the member number and the length
                    // differ.
                    project.designRec[d] = project.designRec[d - 1];
                    project.designRec[d][rec::memberNo] = member;
                }
                project.designRec[project.nDesign][rec::length] =
                    static_cast<float>(100 * length(random));
                project.colLines[++project.nColLineEntries] = static_cast<int32_t>(member);
            }
            // The 0 closes the column line. Without it the next column's members would join this
            // line and add to its height.
            project.colLines[++project.nColLineEntries] = 0;
            // The column is keyed by its lowest storey: with three storeys added and nDesign now
            // 7, that is record 5.
            row.designIdx[c] = static_cast<int16_t>(project.nDesign - n + 1);
            row.memberNo[c] = static_cast<int16_t>(project.nDesign - n + 1);
            row.reqSteel[c] = reqSteel;
        }
    }
    // The heights come from the column lines and storey lengths, so they are built after the last
    // column is in the project.
    t.tables->heights = ColumnHeights(project);
}

// Fails about one (candidate, column) pair in five, as the storey checks
// would, in every row.
void failSomeChecks(TestTables& t, std::mt19937& random)
{
    for (int r = 1; r <= t.rows.nRows; ++r) {
        SizeRow& row = t.rows.sizeRow[r];
        // A flat table with a row per candidate and an entry per column, both counted from 1,
        // hence the extra row and entry. 0 marks a pair that passes. The size depends on nCand and
        // colCount, so the rows must be filled first.
        row.candCheck.assign(static_cast<std::size_t>((row.nCand + 1) * (row.colCount + 1)), 0);
        for (int k = 1; k <= row.nCand; ++k)
            for (int c = 1; c <= row.colCount; ++c)
                if (random() % 5 == 0)
                    row.candCheck[static_cast<std::size_t>(k * (row.colCount + 1) + c)] =
                        static_cast<uint8_t>(DetailCheck::steelRatio);
    }
}

std::vector<int16_t> randomTicks(std::mt19937& random, const SizeRow& row)
{
    // The numbers come out in rising order, and the list may be empty, in which case the row's
    // columns are all missed.
    std::vector<int16_t> ticked;
    for (int k = 1; k <= row.nCand; ++k)
        if (random() % 2 == 0)
            ticked.push_back(static_cast<int16_t>(k));
    return ticked;
}

int16_t assignedCandNo(const Project& project, const SizeRow& row, int c)
{
    return static_cast<int16_t>(project.designRec[row.designIdx[c]][rec::candNo]);
}

} // namespace

TEST(CoveringRule, TheLowestCandidateOfTheSetThatCoversTheColumn)
{
    SizeRow row;
    row.nCand = 4;
    row.candArea = {0, 1000, 1000, 1500, 2000};
    row.colCount = 4;
    row.designIdx = {0, 1, 2, 3, 0};
    row.reqSteel = {0, 1000, 1200, 2100, 900};
    // Candidates 1 and 2 have the same area, so column 1, needing 1000, takes 1 from the full set
    // but 2 from this one. Column 2, needing 1200, passes over the unticked 3 and goes to 4.
    const std::vector<int16_t> upper {2, 4};
    const CandidateSet some = candidatesOf(row, upper);
    const auto at = [&row](int c, const CandidateSet& on) {
        return coveringCandidate(row, c, on).candidate;
    };
    EXPECT_EQ(at(1, allCandidates(row)), 1);
    EXPECT_EQ(at(1, some), 2);
    EXPECT_EQ(at(2, some), 4);
    EXPECT_EQ(at(3, allCandidates(row)), 0); // nothing covers 2100
    EXPECT_EQ(at(4, allCandidates(row)), 0); // no design record
    EXPECT_EQ(at(5, allCandidates(row)), 0); // beyond the columns
    row.candOn = {0, 0, 1, 1, 0};
    EXPECT_EQ(at(2, tickedCandidates(row)), 3);

    // Column 2 fails candidate 3: it is missed there and goes no higher,
    // while its lightest candidate is 4, the next that passes.
    row.candCheck.assign(5 * 5, 0);
    // Index 17: candidate 3 times five entries, plus column 2. Until this table is filled no pair
    // counts as failed.
    row.candCheck[3 * 5 + 2] = static_cast<uint8_t>(DetailCheck::spacingOnD);
    const Placement placed = coveringCandidate(row, 2, tickedCandidates(row));
    EXPECT_EQ(placed.candidate, 3);
    EXPECT_EQ(placed.failed, DetailCheck::spacingOnD);
    EXPECT_FALSE(placed.assigned());
    EXPECT_EQ(lightestCandidate(row, 2), 4);
    EXPECT_EQ(lightestCandidate(row, 1), 1);
}

// The assignment, the set costs, the row curve, the quantities and the
// optimiser place every column alike.
TEST(CoveringRule, TheAssignmentTheCurveTheQuantitiesAndTheOptimiserAgree)
{
    // A fixed seed repeats the same rows on each run with the same standard library.
    std::mt19937 random(2027);
    for (int trial = 0; trial < 40; ++trial) {
        TestTables t;
        makeRandomRows(t, random, 3);
        // Odd trials carry failed checks, even ones leave the check table empty, so the agreement
        // is tested both ways.
        if (trial % 2 == 1)
            failSomeChecks(t, random);
        const ColumnHeights& heights = t.tables->heights;
        for (int16_t r = 1; r <= t.rows.nRows; ++r) {
            SizeRow& row = t.rows.sizeRow[r];
            for (int set = 0; set < 6; ++set) {
                const std::vector<int16_t> ticked = randomTicks(random, row);
                const CandidateSet on = candidatesOf(row, ticked);
                // Writes the candidate numbers into the design records. rowSteel and missedCount
                // take no set as argument and work from this result, while tickedSetCost is given
                // the set itself.
                applyRowSet(*t.tables, r, ticked);
                const SetCost cost = tickedSetCost(heights, row, ticked);
                const SteelSum steel = rowSteel(t.project, heights, t.rows, r);
                int missed = 0;
                for (int c = 1; c <= row.colCount; ++c) {
                    const Placement placed = coveringCandidate(row, c, on);
                    // A placement can name a candidate and still be unassigned, when the column
                    // fails a check there. The design record holds 0 in that case, so the
                    // candidate number alone would not do.
                    const int16_t k = placed.assigned() ? placed.candidate : 0;
                    ASSERT_EQ(assignedCandNo(t.project, row, c), k) << trial << " " << c;
                    missed += k == 0 ? 1 : 0;
                    const int16_t lightest = lightestCandidate(row, c);
                    const double height = heights.height(row.designIdx[c]);
                    // The lightest steel is taken over the whole row, whatever is ticked, and is 0
                    // for a column that no candidate suits.
                    EXPECT_DOUBLE_EQ(rectColumnSteel(t.project, heights, t.rows, r, c).lightestKg,
                                     lightest > 0 ? mainSteelKg(row.candArea[lightest], height)
                                                  : 0);
                }
                EXPECT_EQ(cost.missed, missed);
                EXPECT_EQ(missedCount(row), missed);
                EXPECT_EQ(steel.assignedColumns, row.colCount - missed);
                EXPECT_DOUBLE_EQ(cost.kg, steel.mainKg);
            }
            const RowCurve curve = rowCurve(heights, t.rows, r);
            for (const CurvePoint& point : curve.points) {
                if (point.groups == 0)
                    continue; // no valid set has so few groups
                applyRowSet(*t.tables, r, point.ticked);
                EXPECT_DOUBLE_EQ(rowSteel(t.project, heights, t.rows, r).mainKg, point.kg);
                // One missed count serves the whole curve: fewer groups may cost more steel but
                // leave no further column out.
                EXPECT_EQ(missedCount(row), curve.missedColumns);
                EXPECT_EQ(groupCount(row), point.groups);
            }
        }
        const BuildingOptimum optimum = buildingOptimum(heights, t.rows, Premium::fromTenths(30));
        applyOptimum(*t.tables, optimum);
        const BuildingSteel building = buildingSteel(t.project, heights, t.rows);
        // The tolerance is relative: a total of 5000 kg may differ by 0.000005 kg.
        EXPECT_NEAR(building.rectangular.mainKg, optimum.mainKg, 1e-9 * optimum.mainKg);
        EXPECT_DOUBLE_EQ(building.rectangular.lightestKg, optimum.lightestKg);
    }
}
