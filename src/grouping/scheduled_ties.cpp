/*
 * Fits ties and hoops to a group's bars and widths by taking the smallest of several spacing
 * limits and rounding it down to 5 mm as the last step. hoopTooClose puts one column's hoop
 * through the width and 100 mm limits to see whether it can still be placed.
 */
#include "grouping/scheduled_ties.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double maxTieSpacing = 300;
constexpr double maxHoopSpacing = 100;

// Down to a multiple of 5 mm; a figure a hair below one (from the division
// of areas) counts as that multiple.
int16_t downToFive(double mm)
{
    // 173 gives 170; 99.9999999999 gives 100, where a plain floor would give 95.
    return static_cast<int16_t>(5 * std::floor(mm / 5 + 1e-9));
}

} // namespace

TieFigures scheduledTie(TieFigures groupTie, int16_t leastB, int16_t smallestBar,
                        int16_t largestBar)
{
    TieFigures tie {groupTie.dia, 0};
    for (const int16_t dia : std::array<int16_t, 3> {8, 10, 12}) {
        // The diameters rise, so the first match is the smallest: t = 8 with a largest bar of 36
        // gives 10, as 32 < 36 <= 40.
        if (dia >= groupTie.dia && 4 * dia >= largestBar) {
            tie.dia = dia;
            break;
        }
    }
    double spacing = std::min<double>(groupTie.spacing, maxTieSpacing);
    if (leastB > 0)
        spacing = std::min<double>(spacing, leastB);
    if (smallestBar > 0)
        spacing = std::min(spacing, 16.0 * smallestBar);
    tie.spacing = downToFive(spacing);
    return tie;
}

Hoop scheduledHoop(std::span<const Hoop> hoops, int16_t leastB, int16_t smallestBar)
{
    Hoop hoop;
    for (const Hoop& h : hoops) {
        if (!h.present())
            continue;
        hoop.dia = std::max(hoop.dia, h.dia);
        hoop.length = std::max(hoop.length, h.length);
    }
    if (hoop.dia == 0)
        return {};
    const double d = hoop.dia;
    double spacing = maxHoopSpacing;
    if (leastB > 0)
        spacing = std::min(spacing, leastB / 4.0);
    if (smallestBar > 0)
        spacing = std::min(spacing, 6.0 * smallestBar);
    // Needs the final d, hence a second loop. Hoops of 8 at 60 and 10 at 100 give d = 10 and
    // spacings of 93.75 and 100, so 90 after rounding.
    for (const Hoop& h : hoops)
        if (h.present())
            spacing = std::min(spacing, h.spacing * (d * d) / (double(h.dia) * h.dia));
    hoop.spacing = downToFive(spacing);
    return hoop;
}

bool hoopTooClose(Hoop hoop, int16_t leastB)
{
    if (!hoop.present())
        return false;
    const double spacing = std::min({double(hoop.spacing), leastB / 4.0, maxHoopSpacing});
    // A leastB of 180 gives 45, too close; 200 gives 50, which passes.
    return downToFive(spacing) < leastHoopSpacing;
}
