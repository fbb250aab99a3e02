/*
 * Checks the messages that list the columns behind a figure: those of one candidate, those missed,
 * and all of a row. The tables are prepared in the order the calls need: size rows, then the
 * candidates, then the ticks, then the assignment, whose result the messages show.
 */
#include "grouping/detail_messages.h"

#include "grouping/assign_columns.h"
#include "grouping/missed_columns.h"
#include "grouping/row_selection.h"
#include "grouping_fixture.h"

#include <gtest/gtest.h>

TEST(DetailMessages, ListsTheColumnsBehindAFigure)
{
    // Each entry gives member, joint, both sides and required steel. With candidates of 1200 and
    // 1250, the needs of 980 and 1130 both go to the first, the second stays empty, and 2900 is
    // missed.
    auto project =
        makeProject({{41, 12, 300, 300, 980}, {42, 15, 300, 300, 1130}, {44, 17, 300, 300, 2900}});
    auto rows = std::make_unique<SizeRows>();
    makeSizeRows(*project, ColumnHeights(*project), *rows, {0, 1, 1, 1, 1, 1}, 1);
    Selection selection;
    selection.nCand = 2;
    selection.candArea = {0, 1200, 1250};
    storeSelection(rows->sizeRow[1], selection);
    rows->sizeRow[1].candOn = {0, 1, 1};
    ViewState view;
    assignColumns(*project, *rows, 1, view);
    // onCountLabelClick is given a candidate number but no row, so the current row has to be set
    // before it.
    rows->curRow = 1;

    // The group's columns and the row's missed ones are named alike: by
    // the joint, as the Groups sheet lists them.
    const DetailMessage count = onCountLabelClick(*rows, 1);
    EXPECT_TRUE(count.shown);
    EXPECT_EQ(count.text, "  12 ( 980 )  15 ( 1130 )");
    EXPECT_EQ(count.text, rows->sizeRow[1].candCols[1]);
    EXPECT_EQ(count.caption, "Columns (joint, required steel mm\u00b2)");
    EXPECT_FALSE(count.warning);
    EXPECT_FALSE(onCountLabelClick(*rows, 2).shown); // a candidate without columns

    const DetailMessage missed = onMissedFigureClick(*project, *rows, 1);
    EXPECT_EQ(missed.text, "  17 ( 2900 )");
    EXPECT_EQ(rows->sizeRow[1].missedCols, "   44 ( 2900 )"); // the Groups sheet's, by member
    EXPECT_EQ(missed.caption, "Missed columns (joint, required steel mm\u00b2)");
    EXPECT_TRUE(missed.warning);
    EXPECT_FALSE(onMissedFigureClick(*project, *rows, 0).shown); // the heading
    const std::vector<MissedEntry> entries = missedEntries(*project, *rows);
    ASSERT_EQ(entries.size(), 1u);
    // The entry keeps both numbers, joint 17 and member 44, so either list can be matched to it.
    EXPECT_EQ(entries[0].column, 17);
    EXPECT_EQ(entries[0].member, 44);

    const DetailMessage all = onColumnCountClick(*project, *rows, 1);
    EXPECT_TRUE(all.shown);
    EXPECT_EQ(all.text, "  12 ( 980 )  15 ( 1130 )  17 ( 2900 )");
    EXPECT_EQ(all.caption, count.caption);
    EXPECT_FALSE(onColumnCountClick(*project, *rows, 0).shown);
    EXPECT_FALSE(onColumnCountClick(*project, *rows, 16).shown);
}
