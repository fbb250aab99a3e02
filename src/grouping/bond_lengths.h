#pragma once

#include "input/project.h"

// Development and lap lengths of deformed main bars in tension (IS 456
// cl. 26.2.1 and 26.2.5.1), mm.

// The design bond stress of a deformed bar in tension is 1.6 k with k (in
// tenths of N/mm2, given here) 10, 12, 14, 15, 17, 19 for M15, M20, M25,
// M30, M35 and M40 and above; a grade between two of them takes the lower
// figure, and one below M15 takes M15's.
int bondTenths(int16_t fck);

// Ld = dia x 0.87 fy / (4 tau_bd), rounded up to a multiple of 10 mm; worked
// in whole numbers, so a length that is a multiple of 10 stays one.
int developmentLength(int16_t dia, Grades grades);

// The lap of two bars, dia the smaller: the larger of Ld and 30 dia.
int lapLength(int16_t dia, Grades grades);
