#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The trade-off of one size row between its number of groups and its main
// steel, over its current candidates (candArea, as its diameters and spacing
// have chosen them). A ticked set assigns the columns as assignColumns does,
// by the covering rule: each column to the lowest ticked candidate whose
// area covers it, missed when that candidate fails a check in one of its
// storeys. Its cost is the row's main steel, kg, with that assignment,
// summed in column order. Columns that no candidate both covers and passes
// are missed whatever is ticked; they are left out of the cost, and no
// other column may be missed. The candidates' areas never decrease with
// their numbers, as the selection lists them.

// The least cost with at most g groups, and the ticked set that reaches it:
// candidate numbers in ascending order, every one a group; groups 0 (no
// set, no cost) where the checks leave no valid set of g groups or fewer. Between sets of
// equal cost the set with fewer groups wins, then the set whose candidate
// numbers come first.
struct CurvePoint {
    int groups = 0; // the set's groups, at most g
    double kg = 0;
    std::vector<int16_t> ticked;
};

struct RowCurve {
    std::vector<CurvePoint> points; // g = 1, 2, ... the most groups of a valid set
    double lightestKg = 0; // each column at the lightest candidate that covers and passes it
    int missedColumns = 0; // the columns no candidate both covers and passes

    // The point of g groups (1..size), nullptr outside.
    const CurvePoint* at(int g) const;
    // (kg / lightestKg - 1) in percent; 0 when lightestKg is 0.
    double premiumPct(double kg) const;
};

// The curve of size row r (1..nRows), exact: a programme over the distinct
// lowest covering candidates of the columns (the levels), each with the
// higher candidates that the checks let stand on fewer groups (the others
// cannot be in a curve point's set), in O(levels^3 / 6) when the checks
// pass; each point's kg is summed from the programme's own group figures.
// A row without candidates, or whose columns no candidate covers, has an
// empty curve; so has a row number outside 1..nRows.
RowCurve rowCurve(const ColumnHeights& heights, const SizeRows& rows, int16_t r);

// The cost of a ticked set (candidate numbers of row r) as the curve counts
// it, and the number of its candidates that receive columns.
struct SetCost {
    double kg = 0;
    int groups = 0;
    int missed = 0; // columns the set leaves without a group
};
SetCost tickedSetCost(const ColumnHeights& heights, const SizeRow& row,
                      const std::vector<int16_t>& ticked);

// Whether cost a is less than cost b beyond the rounding of sums taken in
// different orders (a relative 1e-12).
inline bool lessKg(double a, double b)
{
    return a < b - 1e-12 * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}
