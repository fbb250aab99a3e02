#include "reinforcement/selection.h"

#include "input/number_scan.h"

#include <cmath>
#include <limits>

namespace {

// True when every bar of the entry has an allowed diameter.
bool diametersAllowed(const Arrangement& entry, const std::array<int16_t, 6>& allowDia)
{
    for (int q = 1; q <= entry.faceBars; ++q) {
        const int16_t idx = entry.faceIdx[q];
        if (idx < 1 || idx > 5 || allowDia[idx] == 0)
            return false;
    }
    return true;
}

// The clear gap between neighbouring bars of one face along side sizeB,
// computed in 32-bit float and rounded half to even. It may lie outside 16
// bits; only an accepted gap is stored.
float clearSpacing(const Arrangement& entry, int16_t sizeB, float cover)
{
    const float gap = static_cast<float>(sizeB - entry.sumDia) - 2.0f * cover;
    return std::nearbyint(gap / static_cast<float>(entry.faceBars - 1));
}

} // namespace

double minimumSpacing(const std::string& spacingText)
{
    return std::nearbyint(leadingNumber(spacingText));
}

Selection selectArrangements(int16_t sizeB, int16_t minSteel, int16_t maxSteel,
                             const std::array<int16_t, 6>& allowDia, const std::string& spacingText,
                             float cover, const Catalogue& catalogue)
{
    const double minSp = minimumSpacing(spacingText);
    Selection result;
    bool found = false;

    int k = 1;
    while (k < catalogue.nArrangements
           && catalogue.barCatalogue[k].totalArea < static_cast<float>(minSteel))
        ++k;

    int count = 0;
    for (; k <= catalogue.nArrangements; ++k) {
        const Arrangement& entry = catalogue.barCatalogue[k];
        if (!diametersAllowed(entry, allowDia))
            continue;
        const float sp = clearSpacing(entry, sizeB, cover);
        // A gap below 16 bits cannot be stored, whatever the minimum.
        if (sp < minSp || sp >= 300 || sp < std::numeric_limits<int16_t>::min())
            continue;
        ++count;
        result.candArea[count] = static_cast<int16_t>(std::nearbyint(entry.totalArea));
        result.candArr[count] = static_cast<int16_t>(k);
        result.candSpacing[count] = static_cast<int16_t>(sp);
        if (!found && entry.totalArea > static_cast<float>(maxSteel)) {
            found = true;
            result.firstFit = static_cast<int16_t>(count);
        }
        if (found && count > result.firstFit + 9)
            break;
    }
    result.nCand = static_cast<int16_t>(count);
    return result;
}
