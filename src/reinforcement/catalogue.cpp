#include "reinforcement/catalogue.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Stores one face pattern (bar-table indexes, corner to corner) at entry e.
void storePattern(Catalogue& catalogue, int e, const std::vector<int16_t>& pattern)
{
    Arrangement& entry = catalogue.barCatalogue[e];
    entry.faceBars = static_cast<int16_t>(pattern.size());
    for (std::size_t q = 0; q < pattern.size(); ++q)
        entry.faceIdx[q + 1] = pattern[q];
}

// Writes the odd and the even pattern of half pattern h (or the two-bar
// pattern when h has one bar) from entry e on; returns the next free entry.
int storeHalfPattern(Catalogue& catalogue, int e, const std::vector<int16_t>& h)
{
    if (h.size() == 1) {
        storePattern(catalogue, e, {h[0], h[0]});
        return e + 1;
    }
    std::vector<int16_t> odd(h);
    odd.insert(odd.end(), h.rbegin() + 1, h.rend());
    std::vector<int16_t> even(h);
    even.insert(even.end(), h.rbegin(), h.rend());
    storePattern(catalogue, e, odd);
    storePattern(catalogue, e + 1, even);
    return e + 2;
}

// Number of different diameters in a half pattern whose diameters never
// increase from the corner: one plus one for each change.
int diameterCount(const std::vector<int16_t>& h)
{
    int count = 1;
    for (std::size_t q = 1; q < h.size(); ++q)
        if (h[q] != h[q - 1])
            ++count;
    return count;
}

// Generates entries 1..155: every half pattern of 1 to 4 bars whose
// diameters never grow towards the middle and take at most two values.
void generatePatterns(Catalogue& catalogue)
{
    int e = 1;
    for (int16_t i = 1; i <= 5; ++i)
        for (int16_t j = 0; j <= i; ++j)
            for (int16_t k = 0; k <= j; ++k)
                for (int16_t m = 0; m <= k; ++m) {
                    std::vector<int16_t> h {i};
                    for (int16_t next : {j, k, m})
                        if (next > 0)
                            h.push_back(next);
                    if (diameterCount(h) > 2)
                        continue;
                    e = storeHalfPattern(catalogue, e, h);
                }
}

// Fills faceDia, sumDia, faceArea and totalArea of one entry from faceIdx.
// The areas are accumulated in double and stored as 32-bit floats one bar at
// a time; that rounding decides the order of nearly equal totals.
void computeFigures(const Catalogue& catalogue, Arrangement& entry)
{
    entry.sumDia = 0;
    entry.faceArea = 0;
    for (int q = 1; q <= entry.faceBars; ++q) {
        entry.faceDia[q] = catalogue.diaTable[entry.faceIdx[q]];
        entry.sumDia = static_cast<int16_t>(entry.sumDia + entry.faceDia[q]);
        entry.faceArea = static_cast<float>(static_cast<double>(entry.faceArea)
                                            + catalogue.areaTable[entry.faceIdx[q]]);
    }
    entry.totalArea = static_cast<float>(
        (static_cast<double>(entry.faceArea) - catalogue.areaTable[entry.faceIdx[1]]) * 4);
}

// Sorts entries 1..nArrangements by ascending totalArea; equal totals keep
// their generated order.
void sortByArea(Catalogue& catalogue)
{
    const auto first = catalogue.barCatalogue.begin() + 1;
    std::stable_sort(
        first, first + catalogue.nArrangements,
        [](const Arrangement& a, const Arrangement& b) { return a.totalArea < b.totalArea; });
}

} // namespace

void makeBarTables(Catalogue& catalogue)
{
    catalogue = Catalogue {};
    catalogue.diaTable = {0, 12, 16, 20, 25, 32};
    catalogue.areaTable = {0, 113.0973355, 201.0619298, 314.1592654, 490.8738521, 804.2477193};

    generatePatterns(catalogue);
    // The one pattern whose middle bars are larger than its corner bars.
    storePattern(catalogue, Catalogue::capacity, {3, 4, 4, 3});
    catalogue.nArrangements = Catalogue::capacity;

    for (int e = 1; e <= catalogue.nArrangements; ++e)
        computeFigures(catalogue, catalogue.barCatalogue[e]);
    sortByArea(catalogue);
}
