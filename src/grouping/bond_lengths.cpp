/*
 * Looks up a bond figure from the concrete grade, derives the development length from it, and the
 * lap from that.
 */
#include "grouping/bond_lengths.h"

#include <algorithm>
#include <array>

int bondTenths(int16_t fck)
{
    // Must stay in descending order, as the first grade reached wins: 28 passes over 30 and takes
    // 14.
    constexpr std::array<std::pair<int, int>, 6> table {
        {{40, 19}, {35, 17}, {30, 15}, {25, 14}, {20, 12}, {15, 10}}};
    for (const auto& [grade, tenths] : table)
        if (fck >= grade)
            return tenths;
    return 10;
}

int developmentLength(int16_t dia, Grades grades)
{
    // dia x (87/100) fy / (4 x (16/10) x (k/10)) = dia x 87 fy / (64 k).
    const long long numerator = 87LL * dia * grades.fy;
    const long long denominator = 64LL * bondTenths(grades.fck);
    // Rounds up: dia 16, fy 500, fck 25 gives 704959 / 8960 = 78, so 780 mm.
    const long long tens = (numerator + 10 * denominator - 1) / (10 * denominator);
    return static_cast<int>(tens * 10);
}

int lapLength(int16_t dia, Grades grades)
{
    // The 30 dia floor governs at low fy: dia 16, fy 250, fck 25 has Ld 390 but laps 480.
    return std::max(developmentLength(dia, grades), 30 * static_cast<int>(dia));
}
