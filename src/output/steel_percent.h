#pragma once

#include <cstdint>
#include <string>

// A 32-bit float in its shortest decimal form with at most seven significant
// digits and no exponent for ordinary magnitudes: 1.21f gives "1.21", 1 gives "1".
std::string formatSingle(float value);

// The steel percentage of a b x d mm rectangular section carrying area mm2,
// rounded to two decimals (halves to even). 0 when either side is 0, so a
// section read without its dimensions does not stop the drawing.
float rectSteelPercent(float area, int16_t sizeB, int16_t sizeD);

// The steel percentage of a circular section of diameter dia mm carrying
// area mm2, rounded to two decimals (halves to even); 0 when dia is 0.
float circSteelPercent(float area, int16_t dia);

// "1257 (1.21%)": the area as a whole number and the percentage.
std::string areaPercentText(int area, float percent);
