#pragma once

#include "input/project.h"

#include <cstdint>

// The condensed record of the physical column whose key design record is
// designIdx: the first colRec row 1..nCols with that designIdx, 0 when there
// is none.
int keyColumn(const Project& project, int16_t designIdx);
