#pragma once

#include "draw/surface.h"
#include "output/pictures/plan_axes.h"

#include <string>

// The label of x line i (from 1): A..Z, then AA..ZZ as spreadsheet columns
// are named, then AAA and on in the same manner.
std::string gridLetters(int i);

// Draws, dotted, the grid bubbles and leaders of the plan: the first x and z
// lines always, with leaders to the corner where they meet; every further
// line that carries a drawn column with a 30 pixel leader, its bubble, its
// label (letters for x, the line number for z) and the spacing in mm from the
// last drawn line of its direction (x spacings turned upwards). Texts take
// the surface's current font and colour; the line style is solid afterwards.
void drawGrid(Surface& surface, const PlanAxes& axes);
