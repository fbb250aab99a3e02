#pragma once

#include "input/project.h"

#include <cstdint>

// Groups the circular columns of colRec (sizeD 0) into circGroup by provided
// main-steel area, smallest area first. Throws InputError past 55 circular
// columns.
void buildCircGroups(Project& project);

// The first circGroup record 1..nCircGroups with these nBars and barDia, or 0.
int16_t findCircGroup(const Project& project, int16_t nBars, int16_t barDia);
