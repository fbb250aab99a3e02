#pragma once

#include "input/project.h"

#include <cstdint>

// Chains the vertical members into column lines: fills colLines, colLineNode
// and nColLineEntries from the oriented jointCoord and memberInc tables.
// planAxis1, planAxis2 and verticalAxis are jointCoord column numbers (the
// reader passes x, z, y). Throws InputError (naming the file) past 4000 plan
// positions, 200 joints at one position, 6500 entries, or for coordinates
// and joint numbers outside 16 bits.
void buildColumnLines(Project& project, int planAxis1, int planAxis2, int verticalAxis);

// The memberNo of the first memberInc row running from lowerJoint to
// upperJoint (only that direction matches), or 0 when there is none.
int32_t memberByJoints(const Project& project, int32_t lowerJoint, int32_t upperJoint);
