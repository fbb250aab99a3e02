#include "output/pictures/curve_chart.h"

#include "draw/recording_surface.h"

#include <gtest/gtest.h>

namespace {

// The texts of the group axis, under the chart's frame, as printed.
std::vector<std::string> axisTexts(const RecordingSurface& surface)
{
    float frameBottom = 0;
    for (const RecordingSurface::Op& op : surface.opsOf("box"))
        frameBottom = std::max(frameBottom, op.args[3]);
    std::vector<std::string> texts;
    for (const RecordingSurface::Op& op : surface.opsOf("print"))
        if (op.args[1] > frameBottom)
            texts.push_back(op.text);
    return texts;
}

} // namespace

// The group axis is numbered at its ends; a curve of one point has no two
// ends to number, and says "1 group" under it.
TEST(CurveChart, NumbersTheGroupAxisByItsPoints)
{
    struct Case {
        int points;
        std::vector<std::string> axis;
    };
    for (const Case& c : {Case {1, {"1 group"}}, Case {3, {"1", "3", "groups"}}}) {
        RowCurve curve;
        curve.lightestKg = 100;
        for (int g = 1; g <= c.points; ++g)
            curve.points.push_back({g, 100.0 + 10 * (c.points - g), {}});
        RecordingSurface surface;
        surface.resize(320, 160);
        const CurveChart chart = drawCurveChart(surface, curve, c.points, 100);
        EXPECT_EQ(axisTexts(surface), c.axis) << c.points;
        ASSERT_EQ(chart.points.size(), static_cast<std::size_t>(c.points));
    }
}
