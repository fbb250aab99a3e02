#pragma once

#include <array>
#include <cstdint>

// A counted list of distinct 16-bit coordinates, values at 1..count.
struct AxisList {
    static constexpr int capacity = 1000;
    std::array<int16_t, capacity + 1> value {};
    int16_t count = 0;
};

// The plan axes: the distinct joint coordinates of the structure as read,
// their positions on the plan surface and which lines carry a drawn column.
// They live as long as the pictures of one export; each plan drawing adds to
// the lists. The plan stands shifted by offsetX and offsetZ: a line's place
// on the plan is its value plus the offset (planX, planZ), and the lists
// hold only the values whose place keeps 16 bits.
struct PlanAxes {
    static constexpr int capacity = AxisList::capacity;
    AxisList gridX; // cm, ascending
    AxisList gridY; // levels, cm, ascending
    AxisList gridZ; // cm, ascending
    std::array<float, capacity + 1> gridXPix {}; // surface x of x line i
    std::array<float, capacity + 1> gridZPix {}; // surface y of z line i
    std::array<bool, capacity + 1> xLineUsed {}; // a column was drawn on x line i
    std::array<bool, capacity + 1> zLineUsed {}; // a column was drawn on z line i
    int16_t offsetX = 0; // 200 - smallest x at the last drawing
    int16_t offsetZ = 0; // 300 - smallest z at the last drawing
    double pixelsPerCm = 0.45; // the scale of the last drawing

    // The place of x line i or z line i on the plan, cm.
    int32_t planX(int i) const { return int32_t {gridX.value[i]} + offsetX; }
    int32_t planZ(int i) const { return int32_t {gridZ.value[i]} + offsetZ; }
};

// Stores value at list(count + 1) unless list(1..count) already holds it or
// the list is full.
void addDistinct(AxisList& list, int16_t value);

// Sorts list(1..count) ascending by passes of neighbour exchange until a pass
// swaps nothing.
void sortAscending(AxisList& list);

// The index 1..count of value in an ascending list, or 0 when it is absent.
int indexOf(const AxisList& list, int32_t value);
