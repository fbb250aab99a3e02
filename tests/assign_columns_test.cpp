/*
 * Checks how the columns of one size row are shared out among its ticked candidates, and what that
 * leaves in the row, the design records and the view. A test builds a Fixture from column figures,
 * gives a row its candidates with setCandidates, runs assignColumns and reads the results back.
 * The row's ticks and required areas are input, so some tests change them and assign again to see
 * which earlier results are replaced. The last but one test lets assignAllRows choose the
 * candidates from a catalogue instead.
 */
#include "grouping/assign_columns.h"

#include "grouping/row_selection.h"
#include "grouping_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr std::array<int16_t, 6> allDia {0, 1, 1, 1, 1, 1};

// Gives the row candidates of the given areas (catalogue indexes 10, 20, ...)
// with the given ticks.
void setCandidates(SizeRow& row, std::initializer_list<int16_t> areas,
                   std::initializer_list<int16_t> on)
{
    Selection selection;
    for (int16_t area : areas) {
        // Candidates count from 1, so the increment comes before the writes and slot 0 stays
        // unused.
        ++selection.nCand;
        selection.candArea[selection.nCand] = area;
        selection.candArr[selection.nCand] = static_cast<int16_t>(10 * selection.nCand);
    }
    // The ticks follow this call so that they stand whatever it leaves in candOn.
    storeSelection(row, selection);
    int k = 0;
    for (int16_t tick : on)
        row.candOn[++k] = tick;
}

// Columns of equal section share a size row: 300 x 300 and 300 x 450 columns give rows 1 and 2.
// The view lives as long as the fixture, so a second assignment meets what the first one left
// there.
struct Fixture {
    std::unique_ptr<Project> project;
    std::unique_ptr<SizeRows> rows = std::make_unique<SizeRows>();
    ViewState view;
    explicit Fixture(std::initializer_list<ColumnSpec> columns)
        : project(makeProject(columns))
    {
        makeSizeRows(*project, ColumnHeights(*project), *rows, allDia, 1);
    }
    SizeRow& row(int r) { return rows->sizeRow[r]; }
    const DesignRow& design(int d) const { return project->designRec[d]; }
};

} // namespace

TEST(AssignColumns, LowestTickedCandidateThatCovers)
{
    Fixture f({{41, 101, 300, 300, 1200, 8, 200},
               {42, 102, 300, 300, 1500, 8, 200},
               {43, 103, 300, 300, 1550, 10, 150},
               {44, 104, 300, 300, 2900}});
    // With 1600 unticked, 1200 goes to candidate 1, 1500 and 1550 pass on to candidate 3 (2000),
    // and 2900 exceeds every candidate and is missed.
    setCandidates(f.row(1), {1200, 1600, 2000}, {1, 0, 1});
    const Redraw redraw = assignColumns(*f.project, *f.rows, 1, f.view);

    const SizeRow& row = f.row(1);
    EXPECT_EQ(row.candCount[1], 1); // equal area is enough
    EXPECT_EQ(row.candCount[2], 0);
    EXPECT_EQ(row.candCount[3], 2); // 1600 is not ticked
    // Grouped columns are listed by the second figure of their spec (101), missed ones by the
    // first (44).
    EXPECT_EQ(row.candCols[1], "  101 ( 1200 )");
    EXPECT_EQ(row.candCols[3], "  102 ( 1500 )  103 ( 1550 )");
    EXPECT_EQ(row.missedCols, "   44 ( 2900 )");
    // The group takes the tie of its closest spaced column: 10 at 150 rather than 8 at 200.
    EXPECT_EQ(row.candTie[0][3], 10);
    EXPECT_EQ(row.candTie[1][3], 150);
    EXPECT_EQ(row.candTie[0][1], 8);
    EXPECT_EQ(row.candTie[1][1], 200);
    EXPECT_EQ(row.candOn, (std::array<int16_t, 157> {0, 1, 0, 1}));

    EXPECT_EQ(f.design(2)[rec::rowNo], 1);
    EXPECT_EQ(f.design(2)[rec::candNo], 3);
    // setCandidates gave candidate 3 the catalogue index 10 x 3 = 30.
    EXPECT_EQ(f.design(2)[rec::arrangementNo], 30);
    EXPECT_EQ(f.design(4)[rec::arrangementNo], 0);

    EXPECT_EQ(f.view.cell[1].countCaption, "1");
    EXPECT_TRUE(f.view.cell[1].labelShown);
    EXPECT_EQ(f.view.cell[2].countCaption, "0");
    EXPECT_FALSE(f.view.cell[2].labelShown);
    EXPECT_FALSE(f.view.cell[2].boxTicked);
    EXPECT_TRUE(f.view.cell[3].labelShown);
    // Counts the candidates that hold columns, here 1 and 3, not the columns in them.
    EXPECT_EQ(f.view.figure[1].groupCaption, "2");
    EXPECT_TRUE(f.view.figure[1].groupShown);
    EXPECT_EQ(f.view.figure[1].missedCaption, "1");
    EXPECT_TRUE(f.view.figure[1].missedShown);
    EXPECT_TRUE(f.view.timerEnabled);

    EXPECT_TRUE(redraw.rowFigures.test(1));
    EXPECT_TRUE(redraw.cells.test(3));
    // The row has three candidates, so cell 4 is not marked for redrawing.
    EXPECT_FALSE(redraw.cells.test(4));
}

TEST(AssignColumns, MissedColumnLosesAnEarlierGroup)
{
    Fixture f({{41, 101, 300, 300, 1500}});
    setCandidates(f.row(1), {1200, 2000}, {1, 1});
    assignColumns(*f.project, *f.rows, 1, f.view);
    EXPECT_EQ(f.design(1)[rec::candNo], 2);

    // Only 1200 stays ticked, which is below 1500, so the second run must clear the record written
    // by the first.
    f.row(1).candOn[2] = 0;
    assignColumns(*f.project, *f.rows, 1, f.view);
    EXPECT_EQ(f.row(1).missedCols, "   41 ( 1500 )");
    EXPECT_EQ(f.design(1)[rec::rowNo], 0);
    EXPECT_EQ(f.design(1)[rec::candNo], 0);
    EXPECT_EQ(f.design(1)[rec::arrangementNo], 0);
}

TEST(AssignColumns, RowWithoutCandidates)
{
    Fixture f({{41, 101, 300, 300, 1500}, {42, 102, 300, 300, 900}});
    assignColumns(*f.project, *f.rows, 1, f.view);
    EXPECT_EQ(f.row(1).missedCols, "   41 ( 1500 )   42 ( 900 )");
    EXPECT_EQ(f.view.figure[1].groupCaption, "0");
    EXPECT_EQ(f.view.figure[1].missedCaption, "2");
}

TEST(AssignColumns, TimerFollowsTheRowProcessedLast)
{
    Fixture f({{41, 101, 300, 300, 1500}, {42, 102, 300, 450, 900}});
    setCandidates(f.row(1), {1000}, {1});
    setCandidates(f.row(2), {1000}, {1});
    assignColumns(*f.project, *f.rows, 1, f.view);
    EXPECT_TRUE(f.view.timerEnabled);
    assignColumns(*f.project, *f.rows, 2, f.view);
    // Row 2 covers its 900 with 1000 and stops the timer, although row 1 still shows a missed
    // column.
    EXPECT_FALSE(f.view.timerEnabled);
    EXPECT_FALSE(f.view.figure[2].missedShown);
    EXPECT_EQ(f.view.figure[2].missedCaption, "");
    EXPECT_TRUE(f.view.figure[1].missedShown);

    // A later change that leaves a column missed shows the figure again.
    f.row(2).reqSteel[1] = 1100;
    // The required area is read from the row's reqSteel: 1100 is now over the candidate's 1000.
    assignColumns(*f.project, *f.rows, 2, f.view);
    EXPECT_TRUE(f.view.timerEnabled);
    EXPECT_EQ(f.view.figure[2].missedCaption, "1");
}

TEST(AssignColumns, GroupWithoutTieBelow1000KeepsItsOldDiameter)
{
    Fixture f({{41, 101, 300, 300, 900, 12, 1000}});
    setCandidates(f.row(1), {1000}, {1});
    // A column's diameter is taken only when its spacing is below 1000. This one is exactly 1000,
    // so the 6 set here outlasts the column's 12.
    f.row(1).candTie[0][1] = 6;
    assignColumns(*f.project, *f.rows, 1, f.view);
    EXPECT_EQ(f.row(1).candTie[0][1], 6);
    EXPECT_EQ(f.row(1).candTie[1][1], 1000);
}

TEST(AssignColumns, RowOutsideTheTableChangesNothing)
{
    Fixture f({{41, 101, 300, 300, 900}});
    // One section gives one row, so 2 lies just past the table and 0 just before it.
    EXPECT_FALSE(assignColumns(*f.project, *f.rows, 2, f.view).rowFigures.any());
    EXPECT_FALSE(assignColumns(*f.project, *f.rows, 0, f.view).rowFigures.any());
    EXPECT_FALSE(f.view.figure[1].groupShown);
}

TEST(AssignAllRows, SelectsTicksAndAssignsEveryRow)
{
    Fixture f({{41, 101, 300, 300, 1300}, {42, 102, 300, 450, 1400}});
    Catalogue catalogue;
    // The catalogue has to be filled before assignAllRows can select candidates from it.
    makeBarTables(catalogue);
    assignAllRows(*f.project, *f.rows, catalogue, f.view);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_GT(f.row(r).nCand, 0);
        EXPECT_EQ(f.row(r).missedCols, "");
        EXPECT_EQ(f.view.figure[r].groupCaption, "1");
    }
    // Only the candidate that took the column stays ticked.
    EXPECT_EQ(f.row(1).candOn[static_cast<int>(f.design(1)[rec::candNo])], 1);
    EXPECT_EQ(f.row(1).candOn[f.row(1).nCand], 0);
}

TEST(AssignColumns, AGroupsHoopIsThatOfItsClosestSpacedColumnWithTheLongestLength)
{
    // Member 42 has no confining figures and takes no part; 43 and 44 have
    // the same closest spacing, so the earlier column's diameter stays.
    Fixture f({{41, 101, 300, 300, 1200, 8, 200, 0, 0, 8, 100, 700},
               {42, 102, 300, 300, 1200, 8, 150},
               {43, 103, 300, 300, 1200, 8, 200, 0, 0, 10, 90, 450},
               {44, 104, 300, 300, 1200, 8, 200, 0, 0, 12, 90, 500},
               {45, 105, 300, 300, 1900, 8, 200}});
    setCandidates(f.row(1), {1200, 2000}, {1, 1});
    assignColumns(*f.project, *f.rows, 1, f.view);
    const SizeRow& row = f.row(1);
    ASSERT_EQ(row.candCount[1], 4);
    // Diameter and spacing come from member 43, as 90 is closer than member 41's 100, while the
    // length is the longest of the group, member 41's 700.
    EXPECT_EQ(row.candConf[0][1], 10);
    EXPECT_EQ(row.candConf[1][1], 90);
    EXPECT_EQ(row.candConf[2][1], 700);
    EXPECT_TRUE(hasCandConf(row, 1));
    // Member 42 still counts for the ordinary tie, and its 150 is the closest.
    EXPECT_EQ(row.candTie[1][1], 150);
    // A group none of whose columns has confining figures has no hoop.
    EXPECT_FALSE(hasCandConf(row, 2));

    // Each assignment starts afresh: with candidate 1 unticked all go to 2.
    f.row(1).candOn[1] = 0;
    f.row(1).candOn[2] = 1;
    assignColumns(*f.project, *f.rows, 1, f.view);
    EXPECT_FALSE(hasCandConf(f.row(1), 1));
    EXPECT_EQ(f.row(1).candConf[2][2], 700);
}
