#pragma once

#include "draw/surface.h"

#include <cstdint>
#include <string>
#include <vector>

// Prints text at (x, y) in the surface's current font, y being the top of
// the text: align 1 centres it on x, 2 ends it at x, any other value starts
// it at x.
void printAligned(Surface& surface, const std::string& text, float x, float y, int16_t align);

// Prints text in Arial 8 pt (11 pixels at 15 twips per pixel) turned about
// (x, y) by angle / 10 degrees counter-clockwise, so 900 runs upwards. The
// surface's own font stays in effect afterwards.
void printRotated(Surface& surface, const std::string& text, float x, float y, float angle);

// text in lines no wider than width in the surface's current font, broken
// only where separator stands just before a character that is no blank;
// each line after the first starts with the separator it was broken at
// ("   44 ( 2900 )"). A piece between two breaks that is wider than width
// on its own keeps a line of its own. {text} when it fits.
std::vector<std::string> wrappedLines(const Surface& surface, const std::string& text, float width,
                                      const std::string& separator);
