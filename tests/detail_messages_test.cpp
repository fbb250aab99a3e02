#include "grouping/detail_messages.h"

#include "grouping/assign_columns.h"
#include "grouping/row_selection.h"
#include "grouping_fixture.h"

#include <gtest/gtest.h>

TEST(DetailMessages, ListsTheColumnsBehindAFigure)
{
    auto project =
        makeProject({{41, 12, 300, 300, 980}, {42, 15, 300, 300, 1130}, {44, 17, 300, 300, 2900}});
    auto rows = std::make_unique<SizeRows>();
    makeSizeRows(*project, *rows, {0, 1, 1, 1, 1, 1}, 1);
    Selection selection;
    selection.nCand = 2;
    selection.candArea = {0, 1200, 1250};
    storeSelection(rows->sizeRow[1], selection);
    rows->sizeRow[1].candOn = {0, 1, 1};
    ViewState view;
    assignColumns(*project, *rows, 1, view);
    rows->curRow = 1;

    const DetailMessage count = onCountLabelClick(*rows, 1);
    EXPECT_TRUE(count.shown);
    EXPECT_EQ(count.text, "  12 ( 980 )  15 ( 1130 )");
    EXPECT_EQ(count.caption, "Columns (joint, required steel mm\u00b2)");
    EXPECT_FALSE(count.warning);
    EXPECT_FALSE(onCountLabelClick(*rows, 2).shown); // a candidate without columns

    const DetailMessage missed = onMissedFigureClick(*rows, 1);
    EXPECT_EQ(missed.text, "   44 ( 2900 )");
    EXPECT_EQ(missed.caption, "Missed members (member, required steel mm\u00b2)");
    EXPECT_TRUE(missed.warning);
    EXPECT_FALSE(onMissedFigureClick(*rows, 0).shown); // the heading

    const DetailMessage all = onColumnCountClick(*project, *rows, 1);
    EXPECT_TRUE(all.shown);
    EXPECT_EQ(all.text, "  12 ( 980 )  15 ( 1130 )  17 ( 2900 )");
    EXPECT_EQ(all.caption, count.caption);
    EXPECT_FALSE(onColumnCountClick(*project, *rows, 0).shown);
    EXPECT_FALSE(onColumnCountClick(*project, *rows, 16).shown);
}
