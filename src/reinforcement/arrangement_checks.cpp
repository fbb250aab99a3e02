/*
 * Judges whether a bar arrangement fits a section by comparing its steel area and its bar gaps
 * with fixed limits. arrangementCheck returns the first failure it meets, while clearSpacingCheck
 * holds the spacing rule for callers that already have the gap. A default CheckFinding stands for
 * success.
 */
#include "reinforcement/arrangement_checks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double maxCentreSpacing = 300; // mm, along the periphery
constexpr double maxSteelPct = 6;
constexpr double lapSteelPct = 4;

// Whether area is more than pct per cent of the sizeB by sizeD section.
bool steelAbovePct(int16_t area, int16_t sizeB, int16_t sizeD, double pct)
{
    // Multiplying out avoids dividing by a zero section; at 6 % a 300 x 300 section passes 5400
    // mm2 and fails 5401.
    return 100.0 * area > pct * sizeB * sizeD;
}

} // namespace

int16_t largestBar(const Arrangement& entry)
{
    int16_t largest = 0;
    // The cap of 8 keeps the index inside faceDia, whatever faceBars holds.
    for (int q = 1; q <= std::min<int>(entry.faceBars, 8); ++q)
        largest = std::max(largest, entry.faceDia[q]);
    return largest;
}

int16_t smallestBar(const Arrangement& entry)
{
    int16_t smallest = 0;
    for (int q = 1; q <= std::min<int>(entry.faceBars, 8); ++q)
        if (smallest == 0 || entry.faceDia[q] < smallest)
            smallest = entry.faceDia[q];
    return smallest;
}

float faceClearSpacing(const Arrangement& entry, int16_t side, float cover)
{
    // Four 20 mm bars on a 300 mm side with 40 mm cover leave 140 mm over three gaps, rounded to
    // 47; faceBars must be at least 2.
    const float gap = static_cast<float>(side - entry.sumDia) - 2.0f * cover;
    return std::nearbyint(gap / static_cast<float>(entry.faceBars - 1));
}

CheckFinding faceSpacingCheck(const Arrangement& entry, int16_t side, float cover,
                              double minSpacing)
{
    return clearSpacingCheck(entry, faceClearSpacing(entry, side, cover), minSpacing);
}

CheckFinding clearSpacingCheck(const Arrangement& entry, double clear, double minSpacing)
{
    const double largest = largestBar(entry);
    const double least = std::max(minSpacing, largest);
    if (clear < least)
        return {DetailCheck::spacingOnB, clear, least, false};
    // Adding the largest bar bounds the centre distance of every neighbouring pair, even where
    // diameters differ.
    if (clear + largest > maxCentreSpacing)
        return {DetailCheck::spacingOnB, clear + largest, maxCentreSpacing, true};
    return {};
}

double steelRatioPct(int16_t area, int16_t sizeB, int16_t sizeD)
{
    const double section = static_cast<double>(sizeB) * sizeD;
    return section > 0 ? 100.0 * area / section : 0;
}

bool steelRatioWarned(int16_t area, int16_t sizeB, int16_t sizeD)
{
    return steelAbovePct(area, sizeB, sizeD, lapSteelPct);
}

CheckFinding arrangementCheck(const Arrangement& entry, int16_t area, int16_t sizeB, int16_t sizeD,
                              float cover, double minSpacing)
{
    if (steelAbovePct(area, sizeB, sizeD, maxSteelPct))
        return {DetailCheck::steelRatio, steelRatioPct(area, sizeB, sizeD), maxSteelPct, false};
    CheckFinding onB = faceSpacingCheck(entry, sizeB, cover, minSpacing);
    if (!onB.holds())
        return onB;
    CheckFinding onD = faceSpacingCheck(entry, sizeD, cover, minSpacing);
    if (!onD.holds())
        onD.check = DetailCheck::spacingOnD;
    return onD;
}
