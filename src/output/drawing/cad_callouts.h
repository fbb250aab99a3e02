#pragma once

#include "reinforcement/catalogue.h"

#include <cstdint>
#include <string>

// The callouts of the drawing's schedule, in drafting notation with the
// diameter sign (U+00D8) after each diameter.

// The bars of a rectangular arrangement, largest diameter first, counted
// over its four faces: "4-32Ø + 4-20Ø".
std::string barCallout(const Arrangement& arrangement);

// nBars bars of one diameter: "8-16Ø".
std::string circularBarCallout(int16_t nBars, int16_t barDia);

// A tie: "8Ø @ 190 c/c".
std::string tieCallout(int16_t dia, int16_t spacing);

// A confining hoop: "10Ø @ 90 c/c over 600 from each joint face".
std::string hoopCallout(int16_t dia, int16_t spacing, int16_t length);
