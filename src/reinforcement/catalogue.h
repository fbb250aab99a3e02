#pragma once

#include <array>
#include <cstdint>

// One symmetric bar arrangement, described by one face of the section from
// corner bar to corner bar; all four faces carry it, so the section holds
// 4 x faceBars - 4 bars. Positions 1..faceBars of faceDia and faceIdx are used.
struct Arrangement {
    int16_t sumDia = 0; // sum of the face's bar diameters, mm
    int16_t faceBars = 0; // bars along one face, corners included: 2..8
    std::array<int16_t, 9> faceDia {}; // bar diameter at each face position, mm
    std::array<int16_t, 9> faceIdx {}; // the same bars as indexes 1..5 of the bar tables
    float faceArea = 0; // area of the face's bars, mm2
    float totalArea = 0; // area of all bars of the section, mm2
};

// The bar tables and the catalogue of 156 arrangements in ascending order of
// totalArea. Index 0 of every table holds no data.
struct Catalogue {
    static constexpr int capacity = 156;
    std::array<int16_t, 6> diaTable {}; // 12, 16, 20, 25, 32 at 1..5
    std::array<double, 6> areaTable {}; // area of one bar of each diameter, mm2
    std::array<Arrangement, capacity + 1> barCatalogue {};
    int16_t nArrangements = 0;
};

// Arrangement index of the catalogue, or nullptr when index is outside
// 1..nArrangements (nArrangements clamped to the capacity).
inline const Arrangement* arrangementAt(const Catalogue& catalogue, int index)
{
    const bool listed =
        index >= 1 && index <= catalogue.nArrangements && index <= Catalogue::capacity;
    return listed ? &catalogue.barCatalogue[index] : nullptr;
}

// Fills the bar tables and generates and sorts the catalogue.
void makeBarTables(Catalogue& catalogue);
