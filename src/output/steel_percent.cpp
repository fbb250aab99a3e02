/*
 * Computes steel percentages from area and section size and turns them into short text. Both
 * percentage functions share one rounding step, and areaPercentText joins a whole area to a
 * percentage printed by formatSingle.
 */
#include "output/steel_percent.h"

#include <cmath>
#include <cstdio>

namespace {

float roundToHundredths(double value)
{
    return static_cast<float>(std::nearbyint(value * 100.0) / 100.0);
}

} // namespace

std::string formatSingle(float value)
{
    if (value == 0)
        return "0"; // also for -0
    char text[48];
    // From 1e7 on, %.7g would switch to an exponent, so these values print as whole numbers.
    if (std::fabs(value) >= 1e7f && std::fabs(value) < 1e15f)
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

float rectSteelPercent(float area, int16_t sizeB, int16_t sizeD)
{
    if (sizeB == 0 || sizeD == 0)
        return 0;
    const float percent = area * 100 / static_cast<float>(sizeB) / static_cast<float>(sizeD);
    return roundToHundredths(percent);
}

float circSteelPercent(float area, int16_t dia)
{
    if (dia == 0)
        return 0;
    // An area of 1257 in a 400 mm circle gives 1.0003, rounded to 1.
    const double percent = static_cast<double>(area) * 100 / dia / dia / 0.785398163;
    return roundToHundredths(percent);
}

std::string areaPercentText(int area, float percent)
{
    return std::to_string(area) + " (" + formatSingle(percent) + "%)";
}
