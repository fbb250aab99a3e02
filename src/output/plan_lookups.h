#pragma once

#include "input/project.h"

#include <cstdint>

// The plan symbol of a member (its number taken without sign): 0 when it is
// not among the physical columns or its sizeB is 0 or less; otherwise, with
// B and D exchanged for a member in beta90List, 4 when D is 0 (circular),
// 1 when B equals D, 3 when D is greater than B, 2 when D is smaller.
int16_t orientationCode(const Project& project, int32_t member);
