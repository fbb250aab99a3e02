#pragma once

#include "draw/surface.h"
#include "grouping/row_curve.h"

#include <vector>

// Where the chart put each point of the curve it drew.
struct CurveChart {
    struct Point {
        int g = 0; // the curve's point (1..)
        float x = 0; // its centre, pixels
        float y = 0;
    };
    std::vector<Point> points; // the curve's points that have their number of groups
};

// Draws the curve of a row on the whole surface, which the caller has
// cleared: groups across (1 to the lightest grouping's), the premium over
// the lightest steel up, a marker on every point that has its number of
// groups, joined by lines, and the current ticked set (currentGroups groups
// at currentKg) as a red disc, or nothing for it when it has no group. A
// curve without points says so in one line.
CurveChart drawCurveChart(Surface& surface, const RowCurve& curve, int currentGroups,
                          double currentKg);

// The curve point whose marker lies within 6 pixels of (x, y), the nearest
// one; 0 when none does.
int curvePointAt(const CurveChart& chart, float x, float y);
