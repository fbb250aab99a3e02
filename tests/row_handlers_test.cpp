/*
 * Calls the handlers behind the window's controls directly on a set of tables, with no window, and
 * checks what they leave in the size rows, the project's group cells and the view state, and which
 * parts they ask to have redrawn. Most tests go through startUp() first, which leaves row 1
 * selected; later calls act on the row selected last. Several tests use Clear as a marker: it
 * leaves a row in a state that an unwanted recomputation would undo, so a row that is still
 * cleared has been left alone.
 */
#include "grouping/row_handlers.h"

#include "grouping/assign_columns.h"
#include "grouping/group_numbering.h"
#include "grouping/row_selection.h"
#include "grouping/start_up.h"
#include "grouping/tables.h"
#include "grouping_fixture.h"

#include <gtest/gtest.h>

namespace {

// Index of the 20 mm bar in allowDia and diaBox, not a diameter.
constexpr int dia20 = 3;

// Five size rows; row 1 has a column no arrangement can carry.
class RowHandlersTest : public testing::Test {
protected:
    RowHandlersTest()
    {
        // The first number of a line is the column and the last its steel, with the section sizes
        // before it. Columns 1 to 3 share 300 x 300, so seven columns make five rows. Column 3
        // would need 25000 of the section's 90000 mm2.
        makeProject(m_project,
                    {{1, 101, 300, 300, 1300},
                     {2, 102, 300, 300, 2600},
                     {3, 103, 300, 300, 25000},
                     {4, 104, 300, 450, 1800},
                     {5, 105, 300, 600, 2200},
                     {6, 106, 400, 400, 3000},
                     {7, 107, 450, 450, 3500}});
        makeBarTables(m_catalogue);
    }

    // The window's start-up: the list chooses "50" with no row selected,
    // then the rows are built, selected, ticked, assigned, and row 1 selected.
    void startUp()
    {
        // The options come first because the rows take their spacing and diameters from the view
        // when they are built.
        setStartOptions(m_ctx);
        groupColumns(m_ctx);
    }

    // Returns a reference, so a test that needs the earlier state must copy the row.
    SizeRow& row(int r) { return m_rows.sizeRow[r]; }

    // Must stay ahead of the references below: members are initialised in declaration order, and
    // the references bind into this object.
    std::unique_ptr<Tables> m_tables = std::make_unique<Tables>();
    Tables& m_ctx = *m_tables;
    Project& m_project = m_tables->project;
    SizeRows& m_rows = m_tables->rows;
    Catalogue& m_catalogue = m_tables->catalogue;
    ViewState& m_view = m_tables->view;
};

std::array<std::array<float, 3>, 8> groupCells(const Project& project)
{
    std::array<std::array<float, 3>, 8> cells {};
    for (int d = 1; d <= 7; ++d)
        cells[d] = {project.designRec[d][rec::rowNo], project.designRec[d][rec::candNo],
                    project.designRec[d][rec::arrangementNo]};
    return cells;
}

} // namespace

TEST_F(RowHandlersTest, StartUpState)
{
    startUp();
    ASSERT_EQ(m_rows.nRows, 5);
    EXPECT_EQ(m_rows.curRow, 1);
    EXPECT_TRUE(m_view.figure[1].groupFramed);
    EXPECT_EQ(m_view.spacingIndex, 1);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(row(r).spacingIdx, 1);
    // Row 1's cells: every candidate box shown, ticks and labels of its groups.
    const SizeRow& first = row(1);
    for (int k = 1; k <= first.nCand; ++k) {
        EXPECT_TRUE(m_view.cell[k].boxShown) << k;
        // After start-up a candidate keeps its tick only if it holds columns, so tick and label
        // agree.
        EXPECT_EQ(m_view.cell[k].boxTicked, first.candCount[k] > 0) << k;
        EXPECT_EQ(m_view.cell[k].labelShown, first.candCount[k] > 0) << k;
    }
    EXPECT_FALSE(m_view.cell[first.nCand + 1].boxShown);
    EXPECT_EQ(m_view.figure[1].missedCaption, "1");
    // The timer follows the last row, which has no missed column.
    EXPECT_FALSE(m_view.timerEnabled);
}

TEST_F(RowHandlersTest, SelectingMovesTheFrame)
{
    startUp();
    onSelect(m_ctx, 3);
    const Redraw redraw = onSelect(m_ctx, 5);
    EXPECT_FALSE(m_view.figure[1].groupFramed);
    EXPECT_FALSE(m_view.figure[3].groupFramed);
    EXPECT_TRUE(m_view.figure[5].groupFramed);
    // Row 3 has to be redrawn to lose its frame, and row 5 to gain one.
    EXPECT_TRUE(redraw.rowFigures.test(3));
    EXPECT_TRUE(redraw.rowFigures.test(5));
    EXPECT_TRUE(redraw.rowDetail);
    EXPECT_EQ(m_rows.curRow, 5);
    // A row that does not exist changes nothing.
    EXPECT_FALSE(onSelect(m_ctx, 6).rowDetail);
    EXPECT_EQ(m_rows.curRow, 5);
}

TEST_F(RowHandlersTest, DiameterBoxBelongsToItsRow)
{
    startUp();
    onClear(m_ctx); // row 1 now differs from what a recomputation would give
    const std::string clearedMissed = row(1).missedCols;

    onSelect(m_ctx, 2);
    // The user clears the 20 mm box: its value changes, then the mouse is released.
    onDiameterChanged(m_ctx, dia20, 0);
    onDiameterMouseUp(m_ctx, dia20);
    EXPECT_EQ(row(2).allowDia[dia20], 0);
    for (int k = 1; k <= row(2).nCand; ++k) {
        const Arrangement& entry = m_catalogue.barCatalogue[row(2).candArr[k]];
        for (int q = 1; q <= entry.faceBars; ++q)
            EXPECT_NE(entry.faceDia[q], 20);
    }

    // Selecting row 1 ticks the box again by code; its change handler is silenced.
    const Redraw redraw = onSelect(m_ctx, 1);
    EXPECT_TRUE(redraw.options);
    EXPECT_EQ(m_view.diaBox[dia20], 1);
    EXPECT_EQ(row(1).allowDia[dia20], 1);
    // Clear left all three columns missed. Had the restored box set off a recomputation, columns 1
    // and 2 would have been assigned again and the text would be shorter.
    EXPECT_EQ(row(1).missedCols, clearedMissed);
    EXPECT_EQ(row(2).allowDia[dia20], 0);

    onSelect(m_ctx, 2);
    EXPECT_EQ(m_view.diaBox[dia20], 0);
    EXPECT_FALSE(m_view.inSelect);
}

// "Apply to all rows" gives every row the current row's options and
// selects, ticks and assigns those it changes; a row that has them stays.
TEST_F(RowHandlersTest, ApplyToAllRowsGivesEveryRowTheCurrentOptions)
{
    startUp();
    onSelect(m_ctx, 3);
    onClear(m_ctx); // row 3 keeps its options: its ticks stay
    onSelect(m_ctx, 2);
    onDiameterChanged(m_ctx, dia20, 0);
    onSpacingChanged(m_ctx, 0);
    // Row 3 is given by hand the options row 2 already has and is then cleared, so applying must
    // pass it over.
    onSelect(m_ctx, 3);
    onDiameterChanged(m_ctx, dia20, 0);
    onSpacingChanged(m_ctx, 0);
    onClear(m_ctx);
    // A copy, because a reference would follow the row and compare equal to itself.
    const SizeRow cleared = row(3);
    onSelect(m_ctx, 2);

    const Redraw redraw = onApplyOptionsToAllRows(m_ctx);
    EXPECT_EQ(m_rows.curRow, 2);
    for (int r = 1; r <= m_rows.nRows; ++r) {
        EXPECT_EQ(row(r).allowDia, row(2).allowDia) << r;
        EXPECT_EQ(row(r).spacingIdx, 0) << r;
        // Row 3 may be left out of the redraw because nothing in it changes; the other rows, the
        // current one included, must be in it.
        EXPECT_TRUE(redraw.rowFigures.test(r) || r == 3) << r;
    }
    EXPECT_EQ(row(3).candOn, cleared.candOn);
    // Selecting on a copy shows what the new options give for row 4, so equal lists mean the row
    // was recomputed with them.
    SizeRow fresh = row(4);
    selectRowArrangements(fresh, m_catalogue);
    EXPECT_EQ(row(4).candArr, fresh.candArr);
    EXPECT_EQ(missedCount(row(4)), 0);
    EXPECT_EQ(m_view.diaBox[dia20], 0);
}

TEST_F(RowHandlersTest, SpacingRestoredBySelectRecomputesNothing)
{
    startUp();
    onSelect(m_ctx, 2);
    m_view.spacingIndex = 4; // the user picks "90"
    onSpacingChanged(m_ctx, 4);
    EXPECT_EQ(row(2).spacingIdx, 4);
    // Index 4 stands for 90 mm, now the least clear spacing a candidate of this row may have.
    for (int k = 1; k <= row(2).nCand; ++k)
        EXPECT_GE(row(2).candSpacing[k], 90);

    onSelect(m_ctx, 1);
    onClear(m_ctx);
    const std::string clearedMissed = row(1).missedCols;
    onSelect(m_ctx, 2);
    EXPECT_EQ(m_view.spacingIndex, 4);
    // The list goes from 4 back to 1 by code. If that counted as a user's change, row 1 would be
    // assigned again and lose its cleared state.
    onSelect(m_ctx, 1);
    EXPECT_EQ(m_view.spacingIndex, 1);
    EXPECT_EQ(row(1).missedCols, clearedMissed);
    EXPECT_EQ(row(1).spacingIdx, 1);
}

TEST_F(RowHandlersTest, ChangesBeforeAnyRowIsSelectedDoNothing)
{
    setSpacingIndex(m_ctx, 1);
    // The rows are built and assigned directly instead of through startUp(), which would also
    // select row 1. The calls below therefore have no row to act on.
    makeSizeRows(m_project, ColumnHeights(m_project), m_rows, m_view.diaBox, m_view.spacingIndex);
    assignAllRows(m_project, m_rows, m_catalogue, m_view);
    const auto before = groupCells(m_project);
    EXPECT_FALSE(setSpacingIndex(m_ctx, 6).rowDetail);
    EXPECT_FALSE(onDiameterChanged(m_ctx, 1, 0).rowDetail);
    EXPECT_FALSE(onAutoSelect(m_ctx).rowFigures.any());
    for (int r = 1; r <= m_rows.nRows; ++r) {
        EXPECT_EQ(row(r).spacingIdx, 1);
        EXPECT_EQ(row(r).allowDia[1], 1);
    }
    EXPECT_EQ(groupCells(m_project), before);
}

TEST_F(RowHandlersTest, ClearThenAutoSelectRestoresTheStartUpAssignment)
{
    startUp();
    const auto startCells = groupCells(m_project);
    const SizeRow startRow = row(1);

    onClear(m_ctx);
    // All three columns are missed, column 3 included, and no group is left.
    EXPECT_EQ(m_view.figure[1].missedCaption, "3");
    EXPECT_EQ(m_view.figure[1].groupCaption, "0");
    for (int k = 1; k <= row(1).nCand; ++k) {
        EXPECT_EQ(row(1).candOn[k], 0);
        EXPECT_FALSE(m_view.cell[k].boxTicked);
        EXPECT_FALSE(m_view.cell[k].labelShown);
    }
    EXPECT_EQ(groupCells(m_project)[1], (std::array<float, 3> {0, 0, 0}));
    EXPECT_TRUE(m_view.timerEnabled);

    onAutoSelect(m_ctx);
    // Auto Select ticks the candidates, assigns the columns and drops the ticks that hold none,
    // which is the state start-up ends in.
    EXPECT_EQ(groupCells(m_project), startCells);
    EXPECT_EQ(row(1).candOn, startRow.candOn);
    EXPECT_EQ(row(1).candCount, startRow.candCount);
    EXPECT_EQ(row(1).candCols, startRow.candCols);
    EXPECT_EQ(row(1).missedCols, startRow.missedCols);
}

TEST_F(RowHandlersTest, UntickingACandidateMovesItsColumns)
{
    startUp();
    const int16_t held = static_cast<int16_t>(m_project.designRec[1][rec::candNo]);
    ASSERT_GT(held, 0);

    // With every candidate ticked the column moves to the next one that covers it.
    onAutoSelect(m_ctx);
    m_view.cell[held].boxTicked = false;
    onCandidateTick(m_ctx, held, false);
    EXPECT_EQ(row(1).candOn[held], 0);
    EXPECT_EQ(row(1).candCount[held], 0);
    // The candidate that holds column 2 has at least 2600 of steel, enough for the 1300 of column
    // 1, so the column still has somewhere to go.
    EXPECT_GT(m_project.designRec[1][rec::candNo], held);

    // After start-up only the groups stay ticked: unticking one leaves its columns missed.
    onSelect(m_ctx, 4);
    // Row 4 is 400 x 400 and has column 6 alone, so this is its one ticked candidate.
    const int16_t only = static_cast<int16_t>(m_project.designRec[6][rec::candNo]);
    onCandidateTick(m_ctx, only, false);
    EXPECT_EQ(row(4).missedCols, "   6 ( 3000 )");
    EXPECT_EQ(m_view.figure[4].missedCaption, "1");
    EXPECT_TRUE(m_view.timerEnabled);

    // Ticking it again takes the column back.
    onCandidateTick(m_ctx, only, true);
    EXPECT_EQ(m_project.designRec[6][rec::candNo], only);
    // The timer goes off although row 1 still misses column 3: it follows the row assigned last,
    // not the whole table.
    EXPECT_FALSE(m_view.timerEnabled);
}

TEST_F(RowHandlersTest, DiameterMouseUpTicksEveryCandidate)
{
    startUp();
    const Redraw redraw = onDiameterMouseUp(m_ctx, 1);
    EXPECT_TRUE(redraw.rowDetail);
    for (int k = 1; k <= row(1).nCand; ++k)
        EXPECT_EQ(m_view.cell[k].boxShown, true);
    // Auto Select ran after the selection, and assignColumns then cleared the empty ones.
    EXPECT_EQ(row(1).candOn[1], row(1).candCount[1] > 0 ? 1 : 0);
    // Columns 1 and 2 have a candidate each and column 3 has none, which makes two groups.
    EXPECT_EQ(m_view.figure[1].groupCaption, "2");
}

TEST_F(RowHandlersTest, ArrowKeysLayOutTheCellsAgain)
{
    startUp();
    const ViewState before = m_view;
    const Redraw none = onKeyPressed(m_ctx, KeyCode::right);
    EXPECT_FALSE(none.rowDetail);
    EXPECT_FALSE(none.cells.any());
    EXPECT_EQ(m_view.cell, before.cell);

    const Redraw redraw = onKeyPressed(m_ctx, KeyCode::up);
    EXPECT_TRUE(redraw.rowDetail);
    for (int k = 1; k <= row(1).nCand; ++k) {
        EXPECT_TRUE(m_view.cell[k].boxShown);
        // Laying out the cells hides the labels even of candidates that hold columns.
        EXPECT_FALSE(m_view.cell[k].labelShown);
    }
}

TEST_F(RowHandlersTest, RowStepsSelectTheNeighbourWithinTheTable)
{
    startUp();
    ASSERT_GE(m_rows.nRows, 2);
    // Stepping up from row 1 does not wrap round to the last row.
    EXPECT_FALSE(onRowStep(m_ctx, -1).rowDetail);
    EXPECT_EQ(m_rows.curRow, 1);
    EXPECT_TRUE(onRowStep(m_ctx, 1).rowDetail);
    EXPECT_EQ(m_rows.curRow, 2);
    EXPECT_TRUE(m_view.figure[2].groupFramed);
    EXPECT_FALSE(m_view.figure[1].groupFramed);
    while (m_rows.curRow < m_rows.nRows)
        onRowStep(m_ctx, 1);
    EXPECT_FALSE(onRowStep(m_ctx, 1).rowDetail);
    EXPECT_EQ(m_rows.curRow, m_rows.nRows);
}

TEST_F(RowHandlersTest, TimerBlinksTheHeading)
{
    startUp();
    for (int ticks : {1, 2, 3, 4}) {
        ViewState view;
        for (int t = 0; t < ticks; ++t)
            EXPECT_TRUE(onTimerTick(view).missedHeading);
        // A fresh view starts with the heading hidden, so odd ticks show it and even ticks hide
        // it.
        EXPECT_EQ(view.missedHeadingShown, ticks % 2 == 1) << ticks;
    }
    // Switching the timer off shows the heading steadily, whatever phase the
    // last tick left it in, red while another row still has missed columns.
    onSelect(m_ctx, 1);
    onClear(m_ctx);
    EXPECT_TRUE(m_view.timerEnabled);
    onTimerTick(m_view);
    onTimerTick(m_view);
    ASSERT_FALSE(m_view.missedHeadingShown);
    onSelect(m_ctx, 2);
    // Row 2 has no missed column, so its assignment turns the timer off. Row 1, still cleared,
    // keeps the heading red.
    const Redraw stop = onAutoSelect(m_ctx);
    EXPECT_FALSE(m_view.timerEnabled);
    EXPECT_TRUE(stop.missedHeading);
    EXPECT_TRUE(m_view.missedHeadingShown);
    EXPECT_TRUE(m_view.missedHeadingRed);
    onSelect(m_ctx, 1);
    onAutoSelect(m_ctx);
    EXPECT_TRUE(m_view.missedHeadingShown);
    // Adding the lengths asks whether either text is non-empty. Row 1 cannot get rid of column 3,
    // so red is expected.
    EXPECT_EQ(m_view.missedHeadingRed,
              m_rows.sizeRow[1].missedCols.size() + m_rows.sizeRow[2].missedCols.size() > 0);
}

TEST_F(RowHandlersTest, NoRowsNoReaction)
{
    const auto circular = std::make_unique<Tables>();
    Tables& ctx = *circular;
    // A depth of 0 gives no size row, so curRow stays 0 and the handlers called below have to
    // return without asking for a redraw.
    makeProject(ctx.project, {{1, 101, 500, 0, 3000}});
    makeBarTables(ctx.catalogue);
    makeSizeRows(ctx.project, ColumnHeights(ctx.project), ctx.rows, ctx.view.diaBox, 1);
    assignAllRows(ctx.project, ctx.rows, ctx.catalogue, ctx.view);
    EXPECT_FALSE(onSelect(ctx, 1).rowDetail);
    EXPECT_FALSE(onDiameterMouseUp(ctx, 2).rowFigures.any());
    EXPECT_FALSE(onClear(ctx).rowFigures.any());
    EXPECT_FALSE(onKeyPressed(ctx, KeyCode::up).rowDetail);
    EXPECT_EQ(onCandidateTick(ctx, 1, false).rowFigures.any(), false);
    EXPECT_EQ(ctx.rows.curRow, 0);
}
