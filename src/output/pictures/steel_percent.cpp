/*
 * Turns a steel area and a section's two sides into a percentage and its text, rounding the
 * percentage before it is written.
 */
#include "output/pictures/steel_percent.h"

#include "input/number_text.h"

#include <cmath>

float sectionPercent(float area, int16_t sizeB, int16_t sizeD)
{
    // Tested before dividing, so that no infinity or NaN reaches the text.
    if (sizeB == 0 || sizeD == 0)
        return 0;
    return area * 100.0f / static_cast<float>(sizeB) / static_cast<float>(sizeD);
}

float roundPercent(double pct)
{
    return static_cast<float>(std::nearbyint(pct * 100) / 100);
}

std::string areaPercentText(float area, int16_t sizeB, int16_t sizeD)
{
    const float pct = roundPercent(sectionPercent(area, sizeB, sizeD));
    return floatText(area) + " (" + floatText(pct) + "%)";
}
