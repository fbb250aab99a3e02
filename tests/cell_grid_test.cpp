/*
 * Checks how an area is divided into cells of 100 by 100, how the columns are centred, and where
 * the numbered controls land. The controls fill the grid row by row, counted from 1.
 */
#include "output/pictures/cell_grid.h"

#include <gtest/gtest.h>

TEST(CellGrid, CentresTheCellsAcrossTheArea)
{
    // The margin is half the width left over: 1920 holds 19 columns and leaves 20, so 10. A width
    // of 1099.6 counts as 1100.
    struct Case {
        float width;
        int32_t cols;
        int16_t margin;
    };
    // 24.5 and 25.5 round to the even neighbour.
    for (const Case c : {Case {1000, 10, 0}, Case {1049, 10, 24}, Case {1051, 10, 26},
                         Case {1920, 19, 10}, Case {1099.6f, 11, 0}}) {
        const CellGrid grid(c.width, 1000);
        EXPECT_EQ(grid.cellCols, c.cols) << c.width;
        EXPECT_EQ(grid.cellMargin, c.margin) << c.width;
        EXPECT_EQ(grid.cellRows, 10) << c.width;
    }
}

TEST(CellGrid, ControlsWrapToTheNextGridRow)
{
    // Control 156 has 155 before it: 15 full rows of ten and five cells, so x is 24 + 535 and y is
    // 1536.
    const CellGrid grid(1049, 750);
    EXPECT_EQ(grid.cellRows, 7);
    EXPECT_EQ(grid.checkPlace[1], (CellPlace {24 + 35, 36}));
    EXPECT_EQ(grid.labelPlace[1], (CellPlace {24 + 55, 82}));
    EXPECT_EQ(grid.checkPlace[10], (CellPlace {24 + 935, 36}));
    EXPECT_EQ(grid.checkPlace[11], (CellPlace {24 + 35, 136}));
    EXPECT_EQ(grid.labelPlace[11], (CellPlace {24 + 55, 182}));
    // Controls beyond the grid's rows lie below it.
    EXPECT_EQ(grid.checkPlace[156], (CellPlace {24 + 535, 1536}));
    EXPECT_EQ(grid.visibleCells(), 70);
}

TEST(CellGrid, ShowsAtMostOneHundredFiftySixCells)
{
    // 19 x 10 = 190 cells would fit, but the count stops at 156.
    EXPECT_EQ(CellGrid(1920, 1000).visibleCells(), 156);
    EXPECT_EQ(CellGrid(50, 1000).visibleCells(), 0);
    EXPECT_EQ(CellGrid(-300, -20).cellCols, 0);
}
