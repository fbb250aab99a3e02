#include "output/pictures/plan.h"

#include "draw/text_placing.h"
#include "input/numeric_range.h"
#include "output/pictures/grid.h"
#include "output/pictures/plan_lookups.h"
#include "output/pictures/storey_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr float labelShift = 12.5f; // each plan position carries one column

// 200 cm (x) or 300 cm (z) less the smallest value; 0 when that leaves 16 bits.
int16_t offsetFor(const AxisList& list, int32_t start)
{
    return roundedInt16(start - list.value[1]).value_or(0);
}

// Drops from an ascending list the values (the largest ones) that the
// offset would carry out of 16 bits.
void keepShiftable(AxisList& list, int16_t offset)
{
    for (int i = 1; i <= list.count; ++i) {
        if (!roundedInt16(int32_t {list.value[i]} + offset)) {
            list.count = static_cast<int16_t>(i - 1);
            break;
        }
    }
}

void placeLines(const AxisList& list, int16_t offset, double pixelsPerCm,
                std::array<float, PlanAxes::capacity + 1>& pix)
{
    for (int i = 1; i <= list.count; ++i)
        pix[i] = static_cast<float>(pixelsPerCm * (int32_t {list.value[i]} + offset));
}

// Shifts the plan so that the smallest x stands at 200 cm and the smallest
// z at 300 cm; the joint table stays as read.
void shiftPlan(PlanAxes& axes)
{
    axes.offsetX = offsetFor(axes.gridX, 200);
    axes.offsetZ = offsetFor(axes.gridZ, 300);
    keepShiftable(axes.gridX, axes.offsetX);
    keepShiftable(axes.gridZ, axes.offsetZ);
}

// The surface size of the plan at a scale: the spans of the lines plus the
// margins, 200 cm and 130 pixels across, 300 cm and 100 pixels down.
std::array<int, 2> planSize(const PlanAxes& axes, double pixelsPerCm)
{
    const auto pix = [pixelsPerCm](int32_t place) {
        return static_cast<float>(pixelsPerCm * place);
    };
    const float spanX = pix(axes.planX(axes.gridX.count)) - pix(axes.planX(1));
    const float spanZ = pix(axes.planZ(axes.gridZ.count)) - pix(axes.planZ(1));
    return {static_cast<int>(std::nearbyint(spanX + 200 * pixelsPerCm + 130)),
            static_cast<int>(std::nearbyint(spanZ + 300 * pixelsPerCm + 100))};
}

double pixelCount(const std::array<int, 2>& size)
{
    return static_cast<double>(size[0]) * size[1];
}

// planPixelsPerCm, or the largest smaller scale at which the plan keeps
// within maxPlanPixels: the root of the area's quadratic in the scale,
// then lowered a step at a time past the roundings.
double planScale(const PlanAxes& axes)
{
    if (pixelCount(planSize(axes, planPixelsPerCm)) <= maxPlanPixels)
        return planPixelsPerCm;
    const double cmX =
        static_cast<double>(axes.gridX.value[axes.gridX.count]) - axes.gridX.value[1] + 200;
    const double cmZ =
        static_cast<double>(axes.gridZ.value[axes.gridZ.count]) - axes.gridZ.value[1] + 300;
    const double a = cmX * cmZ;
    const double b = 100 * cmX + 130 * cmZ;
    const double c = 130.0 * 100 - maxPlanPixels;
    double scale = std::min(planPixelsPerCm, (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a));
    while (scale > 0 && pixelCount(planSize(axes, scale)) > maxPlanPixels)
        scale *= 0.999;
    return scale;
}

void sizeSurface(Surface& surface, PlanAxes& axes)
{
    axes.pixelsPerCm = planScale(axes);
    placeLines(axes.gridX, axes.offsetX, axes.pixelsPerCm, axes.gridXPix);
    placeLines(axes.gridZ, axes.offsetZ, axes.pixelsPerCm, axes.gridZPix);
    const std::array<int, 2> size = planSize(axes, axes.pixelsPerCm);
    surface.resize(size[0], size[1]);
    surface.setFontSize(planFontSize);
}

void printIfAny(Surface& surface, const std::string& text, float x, float y)
{
    if (!text.empty())
        printAligned(surface, text, x, y, 0);
}

void drawSymbol(Surface& surface, int16_t code, float px, float py)
{
    switch (code) {
    case 1:
        surface.box(px - 4, py - 4, px + 4, py + 4, true);
        break;
    case 2:
        surface.box(px - 3, py - 6, px + 3, py + 6, true);
        break;
    case 3:
        surface.box(px - 6, py - 3, px + 6, py + 3, true);
        break;
    case 4:
        surface.circle(px, py, 5, true);
        break;
    default:
        surface.box(px - 4, py - 4, px + 4, py + 4, false);
        break;
    }
}

void drawColumns(Surface& surface, const Project& project, PlanAxes& axes, const SizeRows& rows,
                 const Catalogue& catalogue, int storey)
{
    for (const StoreyColumn& column : storeyColumns(project, rows, catalogue, axes, storey)) {
        const float px = axes.gridXPix[column.ix];
        const float py = axes.gridZPix[column.iz];
        printIfAny(surface, column.texts.label, px, py - 12.5f - labelShift);
        printIfAny(surface, column.texts.bars, px + 10, py + 6.5f - labelShift);
        printIfAny(surface, column.texts.node, px, py + 22.5f - labelShift);
        axes.zLineUsed[column.iz] = true;
        axes.xLineUsed[column.ix] = true;
        drawSymbol(surface, orientationCode(project, column.member), px, py);
    }
}

} // namespace

void makeColumns(Surface& surface, const Project& project, const SizeRows& rows,
                 const Catalogue& catalogue, PlanAxes& axes, int16_t zone)
{
    collectAxes(project, axes);
    surface.setForeColor({0, 0, 0});
    shiftPlan(axes);
    sizeSurface(surface, axes);
    surface.clear();
    axes.xLineUsed.fill(false);
    axes.zLineUsed.fill(false);
    drawColumns(surface, project, axes, rows, catalogue, storeyIndex(project, axes, zone));
    drawGrid(surface, axes);
    printAligned(surface, project.anlPath, 10, static_cast<float>(surface.height() - 25), 0);
}

std::string planScaleNote(const PlanAxes& axes)
{
    if (axes.pixelsPerCm >= planPixelsPerCm)
        return {};
    char scale[32];
    std::snprintf(scale, sizeof scale, "%.4g", axes.pixelsPerCm);
    return "The plan is drawn at " + std::string(scale)
        + " pixel per cm instead of 0.45, so that its picture "
          "keeps within 60000000 pixels; its texts keep their size.";
}
