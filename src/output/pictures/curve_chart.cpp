/*
 * Draws a row's curve as a chart and finds the curve point under a place on it. drawCurveChart
 * scales the curve to the surface and records the pixel centre of each marker; curvePointAt
 * searches those centres, so it needs the chart of the latest drawing at the same surface size.
 */
#include "output/pictures/curve_chart.h"

#include "output/pictures/steel_texts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgb black {0, 0, 0};
constexpr Rgb grey {160, 160, 160};
constexpr Rgb blue {0, 70, 180};
constexpr Rgb red {220, 0, 0};
constexpr float marker = 3;
// Twice the marker's size, so that a place just beside a marker still finds it.
constexpr float reach = 6;

// The plot's frame inside the surface: room for the labels round it.
struct Frame {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

Frame frameOf(const Surface& surface)
{
    // A surface of 300 x 200 pixels gives a frame from 34 to 290 across and from 16 to 174 down.
    return {34, 16, static_cast<float>(surface.width()) - 10,
            static_cast<float>(surface.height()) - 26};
}

} // namespace

CurveChart drawCurveChart(Surface& surface, const RowCurve& curve, int currentGroups,
                          double currentKg)
{
    CurveChart chart;
    surface.setForeColor(black);
    surface.setFontSize(7.5f);
    surface.setLineStyle(LineStyle::solid);
    if (curve.points.empty()) {
        surface.print(6, 6, "No curve: no candidate carries a column");
        return chart;
    }
    const Frame f = frameOf(surface);
    const int maxG = static_cast<int>(curve.points.size());
    // Starting at 1 keeps yOf from dividing by zero when every premium is 0.
    double top = 1; // percent at the frame's top
    for (const CurvePoint& point : curve.points)
        top = std::max(top, curve.premiumPct(point.kg));
    const bool current = currentGroups > 0;
    // The current set can be heavier than every point of the curve; its disc would then stand
    // above the frame.
    if (current)
        top = std::max(top, curve.premiumPct(currentKg));
    top = std::ceil(top);
    // The markers stand a little inside the frame.
    const float inset = 6;
    // A single point is centred, as maxG - 1 would divide by zero. With a frame from 34 to 290 and
    // 5 points, the span is 244 and point 3 stands at 34 + 6 + 122 = 162.
    const auto xOf = [&](int g) {
        const float span = f.right - f.left - 2 * inset;
        return maxG == 1
            ? (f.left + f.right) / 2
            : f.left + inset + span * static_cast<float>(g - 1) / static_cast<float>(maxG - 1);
    };
    // Pixels count downwards, so a higher premium gives a smaller y: in a frame from 16 to 174, 0
    // % lies at 168 and top at 22.
    const auto yOf = [&](double pct) {
        return f.bottom - inset - (f.bottom - f.top - 2 * inset) * static_cast<float>(pct / top);
    };

    surface.setForeColor(grey);
    surface.box(f.left, f.top, f.right, f.bottom, false);
    surface.setForeColor(black);
    surface.print(2, 2, "% over lightest");
    surface.print(2, f.top, premiumText(top).substr(1));
    surface.print(2, f.bottom - 8, "0 %");
    // More points span the frame, numbered at its two ends; one point
    // stands in the middle over the caption "1 group".
    if (maxG > 1) {
        const std::string last = std::to_string(maxG);
        surface.print(f.left, f.bottom + 4, "1");
        surface.print(f.right - surface.textWidth(last), f.bottom + 4, last);
    }
    const std::string across = maxG == 1 ? "1 group" : "groups";
    surface.print((f.left + f.right - surface.textWidth(across)) / 2, f.bottom + 12, across);

    surface.setForeColor(blue);
    for (int g = 1; g <= maxG; ++g) {
        const CurvePoint& point = *curve.at(g);
        // A point with another number of groups gets no marker, and the line runs on from the last
        // point kept: without point 2 it joins 1 to 3.
        if (point.groups != g)
            continue;
        const float x = xOf(g);
        const float y = yOf(curve.premiumPct(point.kg));
        if (!chart.points.empty())
            surface.line(static_cast<int>(std::lround(chart.points.back().x)),
                         static_cast<int>(std::lround(chart.points.back().y)),
                         static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        chart.points.push_back({g, x, y});
    }
    for (const CurveChart::Point& point : chart.points)
        surface.circle(point.x, point.y, marker, false);
    if (current) {
        surface.setForeColor(red);
        // More groups than the curve has points put the disc at the last place across, still at
        // the height of its own premium.
        surface.circle(xOf(std::min(currentGroups, maxG)), yOf(curve.premiumPct(currentKg)), marker,
                       true);
    }
    surface.setForeColor(black);
    return chart;
}

int curvePointAt(const CurveChart& chart, float x, float y)
{
    int found = 0;
    // Both the limit and the best distance so far, so a point out of reach is never taken.
    float nearest = reach;
    for (const CurveChart::Point& point : chart.points) {
        const float distance = std::hypot(point.x - x, point.y - y);
        // A distance of exactly 6 counts, and of two equally near points the later one wins.
        if (distance <= nearest) {
            nearest = distance;
            found = point.g;
        }
    }
    return found;
}
