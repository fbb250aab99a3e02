/*
 * Turns an anchor point with an alignment or an angle into a single drawing call, without touching
 * the surface's font or colour.
 */
#include "draw/text_placing.h"

#include <cmath>

namespace {
constexpr float twipsPerPixel = 15;
}

void printAligned(Surface& surface, const std::string& text, float x, float y, int16_t align)
{
    const float width = surface.textWidth(text);
    float startX = x;
    if (align == 2)
        startX = x - width;
    else if (align == 1)
        startX = x - width / 2;
    surface.print(startX, y, text);
}

void printRotated(Surface& surface, const std::string& text, float x, float y, float angle)
{
    // A negative font height selects by character height: -160 twips is 8 pt.
    const int height = static_cast<int>(std::nearbyint(-160 / twipsPerPixel));
    const int escapement = static_cast<int>(std::nearbyint(angle));
    // height is -11 here (-160 / 15 = -10.67, rounded), so the sign is turned to pass 11 pixels.
    surface.printTurned(x, y, text, -height, escapement);
}
