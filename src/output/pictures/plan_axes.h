#pragma once

#include <array>
#include <cstdint>

// A counted list of distinct 16-bit coordinates, values at 1..count.
struct AxisList {
    static constexpr int capacity = 1000;
    std::array<int16_t, capacity + 1> value {};
    int16_t count = 0;
};

// The plan axes: the distinct joint coordinates of the structure, their
// positions on the plan surface and which lines carry a drawn column. They
// live as long as the window; each plan drawing adds to the lists.
struct PlanAxes {
    static constexpr int capacity = AxisList::capacity;
    AxisList gridX; // cm, ascending, shifted by offsetX
    AxisList gridY; // levels, cm, ascending, not shifted
    AxisList gridZ; // cm, ascending, shifted by offsetZ
    std::array<float, capacity + 1> gridXPix {}; // surface x of x line i
    std::array<float, capacity + 1> gridZPix {}; // surface y of z line i
    std::array<bool, capacity + 1> xLineUsed {}; // a column was drawn on x line i
    std::array<bool, capacity + 1> zLineUsed {}; // a column was drawn on z line i
    int16_t offsetX = 0; // 200 - smallest x at the last drawing
    int16_t offsetZ = 0; // 300 - smallest z at the last drawing
    double pixelsPerCm = 0.45; // the scale of the last drawing
    // What the drawings so far have added to the x and z of every joint of
    // the joint table, cm: the table less these is the structure as read.
    int32_t jointShiftX = 0;
    int32_t jointShiftZ = 0;
};

// Stores value at list(count + 1) unless list(1..count) already holds it or
// the list is full.
void addDistinct(AxisList& list, int16_t value);

// Sorts list(1..count) ascending by passes of neighbour exchange until a pass
// swaps nothing.
void sortAscending(AxisList& list);

// The index 1..count of value in an ascending list, or 0 when it is absent.
int indexOf(const AxisList& list, int32_t value);
