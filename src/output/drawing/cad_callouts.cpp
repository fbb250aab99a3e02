/*
 * Builds the schedule's callouts as plain text: both bar callouts go through barsOf, and a hoop is
 * a tie callout with its length added, so a change of notation in one carries over to the other.
 */
#include "output/drawing/cad_callouts.h"

#include <map>

namespace {

constexpr const char* diameterSign = "\u00D8";

std::string barsOf(int count, int dia)
{
    return std::to_string(count) + "-" + std::to_string(dia) + diameterSign;
}

} // namespace

std::string barCallout(const Arrangement& arrangement)
{
    const int n = arrangement.faceBars;
    // Equal diameters merge into one entry. Three positions of 32, 20 and 32 give 2 + 2 bars of 32
    // and 4 of 20: "4-32Ø + 4-20Ø".
    std::map<int, int, std::greater<>> counts; // diameter to bars
    for (int q = 1; q <= n && q < static_cast<int>(arrangement.faceDia.size()); ++q)
        // Every position stands on two opposite faces; a corner counts on
        // the top and bottom faces only.
        counts[arrangement.faceDia[q]] += q == 1 || q == n ? 2 : 4;
    std::string text;
    for (const auto& [dia, count] : counts)
        text += (text.empty() ? "" : " + ") + barsOf(count, dia);
    return text;
}

std::string circularBarCallout(int16_t nBars, int16_t barDia)
{
    return barsOf(nBars, barDia);
}

std::string tieCallout(int16_t dia, int16_t spacing)
{
    return std::to_string(dia) + diameterSign + " @ " + std::to_string(spacing) + " c/c";
}

std::string hoopCallout(int16_t dia, int16_t spacing, int16_t length)
{
    return tieCallout(dia, spacing) + " over " + std::to_string(length) + " from each joint face";
}
