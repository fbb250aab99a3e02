#pragma once

#include "draw/surface.h"
#include "reinforcement/catalogue.h"

#include <cstdint>

// Draws the sketch of catalogue arrangement index: the outline of a 75 x 75
// pixel square standing for a 300 mm section (1 pixel to 4 mm) whose top-right
// corner is (x, y), and the diameter of every bar printed near the bar's place
// around the perimeter, each text's top-left corner 7 pixels left of and above
// the bar centre. A label that would overlap its neighbour's on the same face
// is left out, one nearer the face's middle yielding to one nearer a corner,
// yet every face names each diameter it holds at least once. The sketch is
// the same for every section size. Everything
// takes the surface's current fore colour and font. An index outside the
// catalogue's capacity, or an entry without 2..8 face bars, draws nothing.
void drawSection(Surface& surface, const Catalogue& catalogue, int16_t index, float x, float y);
