/*
 * Checks that the choices read from freshly started tables can be applied again without altering a
 * tick or a column count, and that applying spoilt ones skips just the bad rows or ticks and
 * counts them by kind in a note.
 */
#include "grouping/grouping_choices.h"

#include "grouping/start_up.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <memory>

TEST(GroupingChoices, ApplyingTheCurrentChoicesChangesNothingAndOddOnesAreNoted)
{
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    const GroupingChoices start = currentChoices(*tables);
    ASSERT_GE(start.rows.size(), 2u);
    // A copy, because applyChoices works on these tables in place.
    const SizeRows before = tables->rows;
    const AppliedChoices same = applyChoices(*tables, start);
    EXPECT_EQ(same.note, "");
    EXPECT_EQ(same.rowsApplied, static_cast<int>(start.rows.size()));
    for (int r = 1; r <= before.nRows; ++r) {
        EXPECT_EQ(tables->rows.sizeRow[r].candOn, before.sizeRow[r].candOn) << r;
        EXPECT_EQ(tables->rows.sizeRow[r].candCount, before.sizeRow[r].candCount) << r;
    }

    GroupingChoices odd = start;
    odd.rows[0].spacingIdx = 9; // no such list entry: the row is skipped
    odd.rows[1].ticked.push_back(9999); // no such catalogue index
    odd.rows[1].ticked.push_back(-1);
    odd.rows[2].columns[0].reqSteel += 1; // its column needs other steel now
    // With its ticks gone, applying this row by mistake would show in candOn below.
    odd.rows[2].ticked.clear();
    const AppliedChoices noted = applyChoices(*tables, odd);
    // Rows 0 and 2 are skipped whole; row 1 loses two unknown ticks but still counts as applied.
    EXPECT_EQ(noted.rowsApplied, static_cast<int>(start.rows.size()) - 2);
    EXPECT_EQ(noted.note,
              "Skipped from the saved grouping: 1 saved size row whose columns or their steel "
              "changed; 1 saved size row whose diameters or spacing are out of range; 2 ticked "
              "arrangements no longer offered.");
    // sizeRow counts from 1, so sizeRow[3] answers to odd.rows[2].
    EXPECT_EQ(tables->rows.sizeRow[3].candOn, before.sizeRow[3].candOn);
    EXPECT_EQ(tables->rows.sizeRow[1].spacingIdx, before.sizeRow[1].spacingIdx);
    EXPECT_EQ(tables->rows.sizeRow[2].candCount, before.sizeRow[2].candCount);
}
