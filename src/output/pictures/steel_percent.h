#pragma once

#include <cstdint>
#include <string>

// The steel percentage of a sizeB x sizeD mm section holding area mm2, in
// 32-bit arithmetic: area x 100 / sizeB / sizeD. A section with a side of 0
// has no percentage to show and gives 0.
float sectionPercent(float area, int16_t sizeB, int16_t sizeD);

// pct rounded to two decimals, halves to even, as a 32-bit float.
float roundPercent(double pct);

// The area text of a candidate: area, " (", the section's steel percentage
// to two decimals written with as many decimals as it has, "%)". For example
// "1257 (1.21%)" for 1257 mm2 in a 230 x 450 section, "900 (1%)" in 300 x 300.
std::string areaPercentText(float area, int16_t sizeB, int16_t sizeD);
