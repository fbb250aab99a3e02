/*
 * Works out the strokes and text of a linear dimension in model coordinates. The measured points
 * are first projected onto the dimension line; the line, extension lines, ticks and text are then
 * built from those two projections. The strokes must be added in that order, which the result's
 * description promises.
 */
#include "cad/dimension_geometry.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr const char* blockLayer = "0";

} // namespace

DimensionGeometry dimensionGeometry(const CadDrawing::Dimension& dimension,
                                    const CadDrawing::DimensionStyle& style)
{
    const double radians = dimension.angle * std::numbers::pi / 180;
    const double ux = std::cos(radians), uy = std::sin(radians); // along the line
    // The direction turned a quarter counter-clockwise: (0, 1) at 0 degrees, above the line, and
    // (-1, 0) at 90 degrees, to its left.
    const double nx = -uy, ny = ux; // across it, to the text's side
    const auto project = [&](double x, double y, double& px, double& py) {
        const double along = (x - dimension.lineX) * ux + (y - dimension.lineY) * uy;
        px = dimension.lineX + along * ux;
        py = dimension.lineY + along * uy;
    };
    DimensionGeometry geometry;
    project(dimension.x1, dimension.y1, geometry.startX, geometry.startY);
    project(dimension.x2, dimension.y2, geometry.endX, geometry.endY);
    geometry.lines.push_back(
        {blockLayer, geometry.startX, geometry.startY, geometry.endX, geometry.endY});
    const auto extension = [&](double x, double y, double px, double py) {
        const double length = std::hypot(px - x, py - y);
        // Leaves here for a point on or near the line, which also keeps a zero length out of the
        // division below.
        if (length <= style.extensionOffset)
            return;
        const double wx = (px - x) / length, wy = (py - y) / length;
        geometry.lines.push_back({blockLayer, x + wx * style.extensionOffset,
                                  y + wy * style.extensionOffset, px + wx * style.extensionBeyond,
                                  py + wy * style.extensionBeyond});
    };
    extension(dimension.x1, dimension.y1, geometry.startX, geometry.startY);
    extension(dimension.x2, dimension.y2, geometry.endX, geometry.endY);
    // The sum of the two unit vectors has length sqrt(2), hence the division: a tick size of 1.5
    // reaches 0.75 each way from the end.
    const double half = style.tickSize / 2 / std::sqrt(2.0);
    for (const auto& [x, y] :
         {std::pair {geometry.startX, geometry.startY}, std::pair {geometry.endX, geometry.endY}})
        geometry.lines.push_back({blockLayer, x - (ux + nx) * half, y - (uy + ny) * half,
                                  x + (ux + nx) * half, y + (uy + ny) * half});
    // The text is anchored at its middle, so half its height joins the gap: 0.6 + 2.5 / 2 = 1.85.
    const double lift = style.textGap + style.textHeight / 2;
    const double measured =
        std::hypot(geometry.endX - geometry.startX, geometry.endY - geometry.startY);
    // The text moves towards the second point along the line.
    const double sx = measured > 0 ? (geometry.endX - geometry.startX) / measured : ux;
    // With both ends on one spot there is no direction to derive, so the dimension's own angle
    // serves.
    const double sy = measured > 0 ? (geometry.endY - geometry.startY) / measured : uy;
    const double shiftX = sx * dimension.textShift, shiftY = sy * dimension.textShift;
    geometry.text = {blockLayer,
                     (geometry.startX + geometry.endX) / 2 + nx * lift + shiftX,
                     (geometry.startY + geometry.endY) / 2 + ny * lift + shiftY,
                     style.textHeight,
                     std::to_string(static_cast<long long>(std::llround(measured))),
                     TextHAlign::centre,
                     TextVAlign::middle,
                     dimension.angle,
                     style.textStyle};
    return geometry;
}
