#pragma once

#include "input/project.h"

#include <array>
#include <cstdint>

// The provided main-steel area of a circular column (a colRec row), mm2:
// barDia x barDia x the float nearest to a quarter of pi x nBars, formed in
// double precision, stored as a 32-bit float, then rounded half to even; the
// area that decides the column's circular group. Throws InputError naming
// the column when it leaves the 16-bit range.
int16_t providedArea(const Project& project, const DesignRow& column);

// Groups the circular columns of colRec (sizeD 0) into circGroup by zone
// and provided main-steel area: zone 1's groups first, within a zone the
// smallest area first. A group's tie is that of its column with the smallest
// tie spacing; its confining hoop that of its column with the smallest
// confining spacing (among those with confining figures), with the longest
// confining length of its columns. nCircGroups starts from 0. Throws
// InputError past 55 circular columns (in one zone, when there are zones).
void buildCircGroups(Project& project);

// The circGroup record buildCircGroups put colRec row c in: the group of
// c's zone with c's provided area. 0 for a rectangular column, for c
// outside 1..nCols and when no group has it. Every output that names or
// counts a circular column's group asks this one function.
int16_t circGroupOfColumn(const Project& project, int c);
