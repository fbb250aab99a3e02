#pragma once

#include "grouping/steel_quantities.h"

#include <cstdint>
#include <span>

// The ties and confining hoops a group is scheduled with: the file's figures
// made good for the bars the group carries and for every storey of its
// columns (IS 456 cl. 26.5.3.2, IS 13920).

// Hoops closer than this cannot be placed and the concrete compacted
// between them, mm: a practical limit, not a clause.
inline constexpr int16_t leastHoopSpacing = 50;

struct TieFigures {
    int16_t dia = 0;
    int16_t spacing = 0;
};

// The scheduled tie from the group's tie t at s: the diameter is the
// smallest of 8, 10 and 12 mm that is at least both t and a quarter of the
// largest bar (t itself when none is); the spacing the smallest of s,
// leastB (the least width over all storeys of the group's columns), 16 x
// the smallest bar and 300 mm, rounded down to a multiple of 5 mm.
TieFigures scheduledTie(TieFigures groupTie, int16_t leastB, int16_t smallestBar,
                        int16_t largestBar);

// The scheduled hoop from the hoops of a group's columns (those present):
// the largest diameter d; the spacing the smallest over them of s x (d^2 /
// dia^2), which keeps every column's hoop area per metre, then limited by a
// quarter of leastB, 6 x the smallest bar and 100 mm, rounded down to a
// multiple of 5 mm; the largest length. No hoop (all 0) when none is present.
// In both, a leastB or bar of 0 (not known) sets no limit.
Hoop scheduledHoop(std::span<const Hoop> hoops, int16_t leastB, int16_t smallestBar);

// True when the hoop of one column, scheduled on its own over its least
// width, comes out closer than leastHoopSpacing: the column needs a larger
// hoop. The bars' limit (6 x a bar of 12 mm or more) never falls below it.
bool hoopTooClose(Hoop hoop, int16_t leastB);
