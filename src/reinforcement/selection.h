#pragma once

#include "reinforcement/catalogue.h"

#include <array>
#include <cstdint>
#include <string>

// The clear concrete cover from the column face to the main bars where a
// design block prints none, mm.
inline constexpr float clearCover = 40.0f;

// The candidate arrangements offered to one size row. Arrays are 1-based:
// candidates 1..nCand; positions above nCand are 0.
struct Selection {
    static constexpr int maxCandidates = 156;
    int16_t nCand = 0;
    int16_t firstFit = 0; // first candidate whose area exceeds maxSteel, 0 if none
    std::array<int16_t, maxCandidates + 1> candArea {}; // totalArea rounded, mm2
    std::array<int16_t, maxCandidates + 1> candArr {}; // catalogue index
    std::array<int16_t, maxCandidates + 1> candSpacing {}; // clear spacing of the bars, mm
};

// The minimum clear spacing chosen by a spacing text such as "50": its leading
// number rounded half to even, 0 when the text does not begin with a number.
double minimumSpacing(const std::string& spacingText);

// Walks the catalogue in ascending area from the first entry that reaches
// minSteel (the last entry is always examined) and keeps every arrangement
// that uses only allowed diameters (allowDia(1..5) not 0) and whose bars fit
// both faces of sizeB x sizeD between two covers (faceSpacingCheck with the
// minimum spacing of spacingText); candSpacing is the clear spacing along
// sizeB (a gap beyond 16 bits is never kept). firstFit is the first kept arrangement whose area is
// greater than maxSteel; the walk ends with the tenth candidate after it.
Selection selectArrangements(int16_t sizeB, int16_t sizeD, int16_t minSteel, int16_t maxSteel,
                             const std::array<int16_t, 6>& allowDia, const std::string& spacingText,
                             float cover, const Catalogue& catalogue);
