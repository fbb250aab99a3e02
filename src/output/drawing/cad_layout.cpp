#include "output/drawing/cad_layout.h"

#include "output/drawing/cad_layers.h"
#include "output/pictures/grid.h"
#include "output/pictures/plan_lookups.h"
#include "output/pictures/storey_columns.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double mmPerCm = 10;
constexpr double nominalSide = 300; // a column whose size nothing gives
constexpr double bubbleRadius = 4 * sheetScale; // 8 mm circles
constexpr double bubbleReach = 25 * sheetScale; // from the first line to a bubble's edge
constexpr double lineOvershoot = 10 * sheetScale; // grid lines past the last drawn line
constexpr double chainOffset = 10 * sheetScale; // the spacings' dimension line
constexpr double overallOffset = 18 * sheetScale; // the overall dimension's line
constexpr double offsetGap = 5 * sheetScale; // from a column's face to its offsets
constexpr double textGap = 1 * sheetScale;
constexpr double textWidth = cadStyle::dimension.charWidth();

// The drawn lines of one direction: their positions (mm) and labels, the
// first line always.
struct DrawnLines {
    std::vector<double> position;
    std::vector<std::string> label;
};

// The lines stand at the model's coordinates: origin (cm) is added back to
// the stored ones.
DrawnLines drawnLines(const AxisList& list, const std::vector<bool>& used, double sign,
                      bool letters, int32_t origin)
{
    DrawnLines lines;
    for (int i = 1; i <= list.count; ++i) {
        if (i > 1 && !used[static_cast<size_t>(i)])
            continue;
        lines.position.push_back(sign * (static_cast<double>(list.value[i]) + origin) * mmPerCm);
        lines.label.push_back(letters ? gridLetters(i) : std::to_string(i));
    }
    return lines;
}

void bubble(CadDrawing& drawing, double cx, double cy, const std::string& label)
{
    drawing.circle(cadLayer::gridText, cx, cy, bubbleRadius, false);
    drawing.text(styledText(cadLayer::gridText, cadStyle::mark, cx, cy, label, TextHAlign::centre,
                            TextVAlign::middle));
}

// A dimension between two positions along x (vertical false) or y, its
// dimension line at across, its text shifted along the line by shift.
void dimensionAlong(CadDrawing& drawing, const char* layer, double from, double to, double across,
                    bool vertical, double shift = 0)
{
    if (vertical)
        drawing.dimension({layer, across, from, across, to, across, from, 90, shift});
    else
        drawing.dimension({layer, from, across, to, across, from, across, 0, shift});
}

// The spacings between neighbouring drawn lines of a direction as a chain
// of dimensions at chain, and the distance from the first to the last at
// overall; vertical for the z lines.
void gridDimensions(CadDrawing& drawing, const DrawnLines& lines, double chain, double overall,
                    bool vertical)
{
    if (lines.position.size() < 2)
        return;
    for (size_t i = 1; i < lines.position.size(); ++i)
        dimensionAlong(drawing, cadLayer::dimensions, lines.position[i - 1], lines.position[i],
                       chain, vertical);
    if (lines.position.size() > 2)
        dimensionAlong(drawing, cadLayer::dimensions, lines.position.front(), lines.position.back(),
                       overall, vertical);
}

// The column's mark: its group label, "ND" when its column line has no
// design record, "M" when the grouping missed it; each kind on its layer.
void drawMark(CadDrawing& drawing, const StoreyColumn& column, int lineDesign, double x, double y)
{
    const char* layer = cadLayer::columnMarks;
    std::string mark = column.texts.label;
    if (lineDesign == 0) {
        layer = cadLayer::noDesignMarks;
        mark = "ND";
    } else if (mark.empty()) {
        layer = cadLayer::missedMarks;
        mark = "M";
    }
    drawing.text(styledText(layer, cadStyle::mark, x, y, mark));
}

// From the grid lines through the column's centre to each of its faces,
// below and left of it, each text outside the column beyond its face.
void faceOffsets(CadDrawing& drawing, double cx, double cy, double halfX, double halfY)
{
    // From the dimension's middle to its text's centre beyond the face.
    const auto beyond = [](double half) {
        const double digits = std::to_string(static_cast<int>(std::lround(half))).size();
        return half / 2 + textGap + digits * textWidth / 2;
    };
    const double below = cy - halfY - offsetGap;
    dimensionAlong(drawing, cadLayer::offsets, cx, cx - halfX, below, false, beyond(halfX));
    dimensionAlong(drawing, cadLayer::offsets, cx, cx + halfX, below, false, beyond(halfX));
    const double left = cx - halfX - offsetGap;
    dimensionAlong(drawing, cadLayer::offsets, cy, cy - halfY, left, true, beyond(halfY));
    dimensionAlong(drawing, cadLayer::offsets, cy, cy + halfY, left, true, beyond(halfY));
}

// The section of member as columnSection gives it, sized by design record
// sized (0 for none): its own or its column line's.
ColumnSection sectionOf(const Project& project, int32_t member, int sized)
{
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

void drawColumn(CadDrawing& drawing, const Project& project, const MemberRecords& records,
                const StoreyColumn& column, double cx, double cy)
{
    const int lineDesign =
        column.design != 0 ? column.design : lineDesignOf(project, records, column.member);
    const ColumnSection section = sectionOf(project, column.member, lineDesign);
    const bool filled = column.design != 0;
    const double halfX = section.alongX / 2;
    const double halfY = section.alongY / 2;
    if (section.circular)
        drawing.circle(cadLayer::columns, cx, cy, halfX, filled);
    else
        drawing.rectangle(cadLayer::columns, cx - halfX, cy - halfY, cx + halfX, cy + halfY,
                          filled);
    const double textX = cx + halfX + textGap;
    const double markY = cy + halfY + textGap;
    drawMark(drawing, column, lineDesign, textX, markY);
    const std::string size = section.circular
        ? std::to_string(static_cast<int>(section.alongX)) + "\u00D8"
        : std::to_string(static_cast<int>(section.alongX)) + "x"
            + std::to_string(static_cast<int>(section.alongY));
    if (lineDesign != 0) // a nominal square has no size to state
        drawing.text(styledText(cadLayer::columnSizes, cadStyle::mark, textX,
                                markY + cadStyle::mark.height() * 1.6, size));
    if (!section.circular && lineDesign != 0)
        faceOffsets(drawing, cx, cy, halfX, halfY);
}

} // namespace

ColumnSection columnSection(const Project& project, const MemberRecords& records, int32_t member,
                            int design)
{
    return sectionOf(project, member,
                     design != 0 ? design : lineDesignOf(project, records, member));
}

CadExtent drawCadLayout(CadDrawing& drawing, const Project& project, const SizeRows& rows,
                        const Catalogue& catalogue, const PlanAxes& axes, int16_t zone,
                        double shiftX)
{
    const std::vector<StoreyColumn> columns =
        storeyColumns(project, rows, catalogue, axes, storeyIndex(project, axes, zone));
    std::vector<bool> xUsed(PlanAxes::capacity + 1, false);
    std::vector<bool> zUsed(PlanAxes::capacity + 1, false);
    for (const StoreyColumn& column : columns) {
        xUsed[static_cast<size_t>(column.ix)] = true;
        zUsed[static_cast<size_t>(column.iz)] = true;
    }
    const int32_t originX = project.siteOrigin[joint::x];
    const int32_t originZ = project.siteOrigin[joint::z];
    DrawnLines xLines = drawnLines(axes.gridX, xUsed, 1, true, originX);
    for (double& x : xLines.position)
        x += shiftX;
    const DrawnLines zLines = drawnLines(axes.gridZ, zUsed, -1, false, originZ);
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
    gridDimensions(drawing, xLines, top + chainOffset, top + overallOffset, false);
    gridDimensions(drawing, zLines, left - chainOffset, left - overallOffset, true);

    const MemberRecords records(project);
    for (const StoreyColumn& column : columns) {
        const double cx =
            (static_cast<double>(axes.gridX.value[column.ix]) + originX) * mmPerCm + shiftX;
        const double cy = -(static_cast<double>(axes.gridZ.value[column.iz]) + originZ) * mmPerCm;
        drawColumn(drawing, project, records, column, cx, cy);
    }
    return {left - bubbleReach - 2 * bubbleRadius, bottom - lineOvershoot, right + lineOvershoot,
            top + bubbleReach + 2 * bubbleRadius};
}
