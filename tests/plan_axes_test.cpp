/*
 * Checks the lists of axis values, whose entries start at index 1.
 */
#include "output/pictures/plan_axes.h"

#include <gtest/gtest.h>

TEST(PlanAxes, AddDistinctKeepsOneOfEachValueUpToTheCapacity)
{
    AxisList list;
    // Repeats are dropped and the rest keep the order of first arrival.
    for (int16_t v : {300, -40, 300, 0, -40})
        addDistinct(list, v);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.value[1], 300);
    EXPECT_EQ(list.value[2], -40);
    EXPECT_EQ(list.value[3], 0);

    AxisList full;
    // The five values past the capacity are ignored, so entry k still holds k - 1.
    for (int v = 0; v < AxisList::capacity + 5; ++v)
        addDistinct(full, static_cast<int16_t>(v));
    EXPECT_EQ(full.count, AxisList::capacity);
    EXPECT_EQ(full.value[AxisList::capacity], AxisList::capacity - 1);
}

TEST(PlanAxes, SortAscendingAndIndexOf)
{
    AxisList list;
    for (int16_t v : {1250, 200, -32768, 800, 32767})
        addDistinct(list, v);
    sortAscending(list);
    // Positions 1 to 5, including both int16_t limits.
    EXPECT_EQ(std::vector<int16_t>(list.value.begin() + 1, list.value.begin() + 6),
              (std::vector<int16_t> {-32768, 200, 800, 1250, 32767}));
    EXPECT_EQ(indexOf(list, 800), 3);
    EXPECT_EQ(indexOf(list, -32768), 1);
    EXPECT_EQ(indexOf(list, 32767), 5);
    // 0 means not found; 40000 does not even fit the stored type.
    EXPECT_EQ(indexOf(list, 801), 0);
    EXPECT_EQ(indexOf(list, 40000), 0);
    EXPECT_EQ(indexOf(AxisList {}, 0), 0);
}
