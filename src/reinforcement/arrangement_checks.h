#pragma once

#include "reinforcement/catalogue.h"

#include <cstdint>

// Whether an arrangement can be built in a rectangular section of B x D mm
// with the given clear cover: the spacing of the bars along each face
// (IS 456 cl. 26.3.2 and 26.5.3.1) and the steel ratio (cl. 26.5.3.1).

// The largest and the smallest bar of the arrangement's face, mm.
int16_t largestBar(const Arrangement& entry);
int16_t smallestBar(const Arrangement& entry);

// The clear gap between neighbouring bars along a face of side mm, between
// two covers: (side - sumDia - 2 cover) / (faceBars - 1), worked in 32-bit
// float and rounded half to even. It may lie outside 16 bits.
float faceClearSpacing(const Arrangement& entry, int16_t side, float cover);

// The checks, in the order a storey is held to them.
enum class DetailCheck : uint8_t {
    none, // every check holds
    steelRatio, // the area is above 6 % of B x D
    spacingOnB, // the bars along the B face are too close or too far apart
    spacingOnD, // the same along the D face
    hoopSpacing, // the column's confining hoop comes out closer than 50 mm (the grouping's check)
    notDesigned, // a storey of the column was not designed (the grouping's check)
};

// What a check found: the figure and the limit it broke, and for a spacing
// whether the bars are too far apart (centre spacing above 300 mm) rather
// than too close (clear spacing below the larger of the minimum spacing and
// the largest bar).
struct CheckFinding {
    DetailCheck check = DetailCheck::none;
    double value = 0; // %, or mm
    double limit = 0;
    bool tooWide = false;
    bool holds() const { return check == DetailCheck::none; }
};

// The spacing check along one face of side mm: the clear spacing at least
// max(minSpacing, largest bar) and the centre spacing (clear spacing plus
// the largest bar) at most 300 mm. check is spacingOnB for a failure; the
// caller names the face.
CheckFinding faceSpacingCheck(const Arrangement& entry, int16_t side, float cover,
                              double minSpacing);

// faceSpacingCheck for a face whose clear spacing (faceClearSpacing) is
// clear.
CheckFinding clearSpacingCheck(const Arrangement& entry, double clear, double minSpacing);

// The steel ratio area / (B x D) in percent.
double steelRatioPct(int16_t area, int16_t sizeB, int16_t sizeD);

// True when the ratio is above 4 %, the practical limit where bars are
// lapped: a warning, not a failure.
bool steelRatioWarned(int16_t area, int16_t sizeB, int16_t sizeD);

// The first check that the arrangement (its area rounded to whole mm2 as
// candArea) breaks in a section of sizeB x sizeD (sizeB <= sizeD): the ratio
// above 6 %, then the spacing along B, then along D; none when all hold.
CheckFinding arrangementCheck(const Arrangement& entry, int16_t area, int16_t sizeB, int16_t sizeD,
                              float cover, double minSpacing);
