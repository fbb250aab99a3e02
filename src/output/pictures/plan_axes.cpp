/*
 * Keeps 1-based lists of distinct coordinates. New values are appended at the end, so a list has
 * to be sorted again after additions before an index is looked up in it.
 */
#include "output/pictures/plan_axes.h"

#include <algorithm>
#include <utility>

void addDistinct(AxisList& list, int16_t value)
{
    const auto begin = list.value.begin() + 1;
    const auto end = begin + list.count;
    if (std::find(begin, end, value) != end || list.count >= AxisList::capacity)
        return;
    ++list.count;
    list.value[list.count] = value;
}

void sortAscending(AxisList& list)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 1; i < list.count; ++i) {
            if (list.value[i] > list.value[i + 1]) {
                std::swap(list.value[i], list.value[i + 1]);
                swapped = true;
            }
        }
    }
}

int indexOf(const AxisList& list, int32_t value)
{
    const auto begin = list.value.begin() + 1;
    const auto end = begin + list.count;
    // The binary search relies on ascending order; in an unsorted list it could miss a value that
    // is there.
    const auto found =
        std::lower_bound(begin, end, value, [](int16_t a, int32_t b) { return a < b; });
    if (found == end || *found != value)
        return 0;
    // Slot 0 holds no value, so the distance from the array's start is already the 1-based index.
    return static_cast<int>(found - list.value.begin());
}
