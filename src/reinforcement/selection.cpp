#include "reinforcement/selection.h"

#include "input/number_scan.h"
#include "reinforcement/arrangement_checks.h"

#include <cmath>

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

} // namespace

double minimumSpacing(const std::string& spacingText)
{
    return std::nearbyint(leadingNumber(spacingText));
}

Selection selectArrangements(int16_t sizeB, int16_t sizeD, int16_t minSteel, int16_t maxSteel,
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
        // Both faces must take the bars. The gap along B is stored: a gap
        // that passes is at least the largest bar and at most 300 mm less
        // it, so it lies within 16 bits.
        const float sp = faceClearSpacing(entry, sizeB, cover);
        if (!clearSpacingCheck(entry, sp, minSp).holds()
            || !faceSpacingCheck(entry, sizeD, cover, minSp).holds())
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
