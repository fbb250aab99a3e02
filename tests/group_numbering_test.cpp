#include "grouping/group_numbering.h"

#include <gtest/gtest.h>

#include <memory>

TEST(NumberGroups, CountsUsedCandidatesInRowAndCandidateOrder)
{
    auto rows = std::make_unique<SizeRows>();
    rows->nRows = 3;
    // Row 1: candidates 1 and 3 carry columns; row 2 none; row 3 candidate 2.
    rows->sizeRow[1].nCand = 3;
    rows->sizeRow[1].candCount = {0, 2, 0, 1};
    rows->sizeRow[1].groupNo[2] = 77;
    rows->sizeRow[2].nCand = 2;
    rows->sizeRow[3].nCand = 2;
    rows->sizeRow[3].candCount = {0, 0, 4};
    // Beyond nCand and beyond nRows nothing counts.
    rows->sizeRow[3].candCount[3] = 5;
    rows->sizeRow[4].nCand = 1;
    rows->sizeRow[4].candCount[1] = 1;

    EXPECT_EQ(numberGroups(*rows), 3);
    EXPECT_EQ(rows->sizeRow[1].groupNo[1], 1);
    EXPECT_EQ(rows->sizeRow[1].groupNo[2], 77); // no columns: keeps its number
    EXPECT_EQ(rows->sizeRow[1].groupNo[3], 2);
    EXPECT_EQ(rows->sizeRow[3].groupNo[2], 3);
    EXPECT_EQ(rows->sizeRow[3].groupNo[3], 0);
    EXPECT_EQ(rows->sizeRow[4].groupNo[1], 0);

    rows->nRows = 0;
    EXPECT_EQ(numberGroups(*rows), 0);
}
