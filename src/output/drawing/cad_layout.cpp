#include "output/drawing/cad_layout.h"

#include "output/drawing/cad_layers.h"
#include "output/pictures/grid.h"
#include "output/pictures/plan_lookups.h"
#include "output/pictures/storey_columns.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double mmPerCm = 10;
constexpr double nominalSide = 300; // a column whose size nothing gives
constexpr double bubbleRadius = 400;
constexpr double bubbleReach = 2500; // from the first line to a bubble's edge
constexpr double lineOvershoot = 1000; // grid lines past the last drawn line
constexpr double dimensionOffset = 1500;
constexpr double tick = 150;
constexpr double textGap = 100;

// The drawn lines of one direction: their positions (mm) and labels, the
// first line always, and their coordinates (cm) for the spacings.
struct DrawnLines {
    std::vector<double> position;
    std::vector<std::string> label;
    std::vector<int32_t> value;
};

DrawnLines drawnLines(const AxisList& list, const std::vector<bool>& used, double sign,
                      bool letters)
{
    DrawnLines lines;
    for (int i = 1; i <= list.count; ++i) {
        if (i > 1 && !used[static_cast<size_t>(i)])
            continue;
        const int32_t value = list.value[i];
        lines.position.push_back(sign * value * mmPerCm);
        lines.label.push_back(letters ? gridLetters(i) : std::to_string(i));
        lines.value.push_back(value);
    }
    return lines;
}

void centredText(CadDrawing& drawing, const char* layer, double x, double y,
                 const std::string& text, double angle = 0)
{
    drawing.text({layer, x, y, cadTextHeight, text, TextHAlign::centre, TextVAlign::middle, angle});
}

void bubble(CadDrawing& drawing, double cx, double cy, const std::string& label)
{
    drawing.circle(cadLayer::grid, cx, cy, bubbleRadius, false);
    centredText(drawing, cadLayer::gridText, cx, cy, label);
}

// The spacing texts of a direction along a line at offset, with a tick at
// every drawn line; vertical for the z lines.
void dimensions(CadDrawing& drawing, const DrawnLines& lines, double offset, bool vertical)
{
    if (lines.position.size() < 2)
        return;
    const auto at = [vertical, offset](double along, double across, double& x, double& y) {
        x = vertical ? offset + across : along;
        y = vertical ? along : offset + across;
    };
    double x1, y1, x2, y2;
    at(lines.position.front(), 0, x1, y1);
    at(lines.position.back(), 0, x2, y2);
    drawing.line(cadLayer::dimensions, x1, y1, x2, y2);
    for (size_t i = 0; i < lines.position.size(); ++i) {
        at(lines.position[i] - tick, -tick, x1, y1);
        at(lines.position[i] + tick, tick, x2, y2);
        drawing.line(cadLayer::dimensions, x1, y1, x2, y2);
        if (i == 0)
            continue;
        const int32_t spacing = (lines.value[i] - lines.value[i - 1]) * 10;
        double x, y;
        at((lines.position[i - 1] + lines.position[i]) / 2, vertical ? -textGap : textGap, x, y);
        drawing.text({cadLayer::dimensions, x, y, cadTextHeight, std::to_string(spacing),
                      TextHAlign::centre, TextVAlign::baseline, vertical ? 90.0 : 0.0});
    }
}

void drawColumn(CadDrawing& drawing, const Project& project, const MemberRecords& records,
                const StoreyColumn& column, double cx, double cy)
{
    const ColumnSection section = columnSection(project, records, column.member, column.design);
    const bool filled = column.design != 0;
    const double halfX = section.alongX / 2;
    const double halfY = section.alongY / 2;
    if (section.circular)
        drawing.circle(cadLayer::columns, cx, cy, halfX, filled);
    else
        drawing.rectangle(cadLayer::columns, cx - halfX, cy - halfY, cx + halfX, cy + halfY,
                          filled);
    const double textX = cx + halfX + textGap;
    if (!column.texts.label.empty())
        drawing.text({cadLayer::columnMarks, textX, cy + halfY + textGap, cadTextHeight,
                      column.texts.label});
    if (!column.texts.bars.empty())
        drawing.text({cadLayer::columnMarks, textX, cy - halfY - textGap, cadTextHeight,
                      column.texts.bars, TextHAlign::left, TextVAlign::top});
}

} // namespace

ColumnSection columnSection(const Project& project, const MemberRecords& records, int32_t member,
                            int design)
{
    const int sized = design != 0 ? design : lineDesignOf(project, records, member);
    ColumnSection section;
    if (sized == 0) {
        section.alongX = section.alongY = nominalSide;
        return section;
    }
    const auto& record = project.designRec[sized];
    const double b = record[rec::sizeB];
    const double d = record[rec::sizeD];
    if (d <= 0) {
        section.circular = true;
        section.alongX = section.alongY = b;
        return section;
    }
    const bool turned = isBeta90(project, member);
    section.alongX = turned ? b : d;
    section.alongY = turned ? d : b;
    return section;
}

CadExtent drawCadLayout(CadDrawing& drawing, const Project& project, const SizeRows& rows,
                        const Catalogue& catalogue, int16_t zone, double shiftX)
{
    // Axis lists of the joint table, apart from the plan's own.
    const auto axes = std::make_unique<PlanAxes>();
    collectAxes(project, *axes);
    const std::vector<StoreyColumn> columns =
        storeyColumns(project, rows, catalogue, *axes, storeyIndex(project, *axes, zone));
    std::vector<bool> xUsed(PlanAxes::capacity + 1, false);
    std::vector<bool> zUsed(PlanAxes::capacity + 1, false);
    for (const StoreyColumn& column : columns) {
        xUsed[static_cast<size_t>(column.ix)] = true;
        zUsed[static_cast<size_t>(column.iz)] = true;
    }
    DrawnLines xLines = drawnLines(axes->gridX, xUsed, 1, true);
    for (double& x : xLines.position)
        x += shiftX;
    const DrawnLines zLines = drawnLines(axes->gridZ, zUsed, -1, false);
    if (xLines.position.empty() || zLines.position.empty())
        return {};

    const double left = xLines.position.front();
    const double right = xLines.position.back();
    const double top = zLines.position.front();
    const double bottom = zLines.position.back();
    for (size_t i = 0; i < xLines.position.size(); ++i) {
        const double x = xLines.position[i];
        drawing.line(cadLayer::grid, x, bottom - lineOvershoot, x, top + bubbleReach);
        bubble(drawing, x, top + bubbleReach + bubbleRadius, xLines.label[i]);
    }
    for (size_t i = 0; i < zLines.position.size(); ++i) {
        const double y = zLines.position[i];
        drawing.line(cadLayer::grid, left - bubbleReach, y, right + lineOvershoot, y);
        bubble(drawing, left - bubbleReach - bubbleRadius, y, zLines.label[i]);
    }
    dimensions(drawing, xLines, top + dimensionOffset, false);
    dimensions(drawing, zLines, left - dimensionOffset, true);

    const MemberRecords records(project);
    for (const StoreyColumn& column : columns) {
        const double cx = axes->gridX.value[column.ix] * mmPerCm + shiftX;
        const double cy = -axes->gridZ.value[column.iz] * mmPerCm;
        drawColumn(drawing, project, records, column, cx, cy);
    }
    return {left - bubbleReach - 2 * bubbleRadius, bottom - lineOvershoot, right + lineOvershoot,
            top + bubbleReach + 2 * bubbleRadius};
}
