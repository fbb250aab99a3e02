/*
 * Draws the columns of one storey in plan. makeColumns gathers the distinct joint coordinates in
 * PlanAxes, shifts the joint table and the lists by the same offsets, and takes scale, pixel
 * positions and surface size from the shifted lists. JointPositions then files the joints by their
 * indices in those lists, and a column is drawn where a member joins two joints at the same x and
 * z on neighbouring levels. The order counts: filling compares shifted joints with shifted lists,
 * and the used-line marks set while drawing must stand before drawGrid runs.
 */
#include "output/plan.h"

#include "draw/text_placing.h"
#include "grouping/group_numbering.h"
#include "grouping/key_column.h"
#include "input/column_lines.h"
#include "input/member_records.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/zones.h"
#include "output/grid.h"
#include "output/plan_lookups.h"
#include "reinforcement/arrangement_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int positionsPerAxis = 100;   // room of the joint-position table per axis
constexpr float labelShift = 12.5f;     // each plan position carries one column
constexpr float planFontSize = 12;

// Joint number at (x index, y index, z index), each 1..100; 0 means none.
class JointPositions {
public:
    JointPositions() : m_joint(side * side * side, 0) {}

    // Records every joint whose three coordinates stand in the lists; the later
    // joint in the table wins a shared position.
    void fill(const Project& project, const PlanAxes& axes)
    {
        const int count = std::min<int>(project.nJoints, Project::maxJoints);
        for (int j = 1; j <= count; ++j) {
            const auto& row = project.jointCoord[j];
            const int ix = indexOf(axes.gridX, row[joint::x]);
            const int iy = indexOf(axes.gridY, row[joint::y]);
            const int iz = indexOf(axes.gridZ, row[joint::z]);
            // A joint with an index outside 1..100 is left out, so its position stays 0 and no
            // column is drawn there.
            if (inRange(ix) && inRange(iy) && inRange(iz))
                m_joint[offset(ix, iy, iz)] = row[joint::jointNo];
        }
    }

    // Gives 0 for an index outside 1..100 too, so drawColumns can ask for the level above the top
    // one without a check of its own.
    int32_t at(int ix, int iy, int iz) const
    {
        return inRange(ix) && inRange(iy) && inRange(iz) ? m_joint[offset(ix, iy, iz)] : 0;
    }

private:
    // One more than the positions, so that indices count from 1 like the axis lists. The table
    // holds 101 x 101 x 101 = 1030301 numbers, about 4 MB.
    static constexpr int side = positionsPerAxis + 1;
    static bool inRange(int index) { return index >= 1 && index <= positionsPerAxis; }
    static size_t offset(int ix, int iy, int iz)
    {
        // z runs fastest: (1, 2, 3) lies at (1 * 101 + 2) * 101 + 3 = 10406.
        return (static_cast<size_t>(ix) * side + iy) * side + iz;
    }
    std::vector<int32_t> m_joint;
};

void collectAxes(const Project& project, PlanAxes& axes)
{
    const int count = std::min<int>(project.nJoints, Project::maxJoints);
    for (int j = 1; j <= count; ++j) {
        const auto& row = project.jointCoord[j];
        // A coordinate that does not fit 16 bits is left out by itself; the joint's other two are
        // still entered.
        if (const std::optional<int16_t> x = roundedInt16(row[joint::x]))
            addDistinct(axes.gridX, *x);
        if (const std::optional<int16_t> y = roundedInt16(row[joint::y]))
            addDistinct(axes.gridY, *y);
        if (const std::optional<int16_t> z = roundedInt16(row[joint::z]))
            addDistinct(axes.gridZ, *z);
    }
    // offsetFor and planSize take value[1] as the smallest and value[count] as the largest, and
    // storeyIndex stops at the first level that is high enough, so the lists must ascend from here
    // on.
    sortAscending(axes.gridX);
    sortAscending(axes.gridY);
    sortAscending(axes.gridZ);
}

// 200 cm (x) or 300 cm (z) less the smallest value; 0 when that leaves 16 bits.
int16_t offsetFor(const AxisList& list, int32_t start)
{
    // A smallest x of -150 gives 200 + 150 = 350. One of -32700 would need 32900, past 32767, so
    // the plan stays unshifted along that axis.
    return roundedInt16(start - list.value[1]).value_or(0);
}

// Shifts an ascending list by offset; values the shift would carry out of
// 16 bits (the largest ones) leave the list.
void shiftList(AxisList& list, int16_t offset)
{
    for (int i = 1; i <= list.count; ++i) {
        const std::optional<int16_t> shifted = roundedInt16(int32_t{list.value[i]} + offset);
        if (!shifted) {
            // One offset applies to the whole ascending list, so once a value passes 32767 the
            // later ones do too, and cutting the count here drops just those.
            list.count = static_cast<int16_t>(i - 1);
            break;
        }
        list.value[i] = *shifted;
    }
}

void placeLines(const AxisList& list, double pixelsPerCm, std::array<float, PlanAxes::capacity + 1>& pix)
{
    for (int i = 1; i <= list.count; ++i)
        pix[i] = static_cast<float>(pixelsPerCm * list.value[i]);
}

// Joints and lists must move together, or JointPositions::fill no longer finds the joints. y is
// not shifted, as storeyIndex compares it with the zone's start. The project's joint table stays
// shifted after makeColumns returns.
void shiftPlan(Project& project, PlanAxes& axes)
{
    axes.offsetX = offsetFor(axes.gridX, 200);
    axes.offsetZ = offsetFor(axes.gridZ, 300);
    const int count = std::min<int>(project.nJoints, Project::maxJoints);
    for (int j = 1; j <= count; ++j) {
        auto& row = project.jointCoord[j];
        // Summed in 64 bits, since the table can hold coordinates far beyond the 16-bit lists and
        // a 32-bit sum could overflow.
        row[joint::x] = static_cast<int32_t>(int64_t{row[joint::x]} + axes.offsetX);
        row[joint::z] = static_cast<int32_t>(int64_t{row[joint::z]} + axes.offsetZ);
    }
    shiftList(axes.gridX, axes.offsetX);
    shiftList(axes.gridZ, axes.offsetZ);
}

// The surface size of the plan at a scale: the spans of the lines plus the
// margins, 200 cm and 130 pixels across, 300 cm and 100 pixels down.
std::array<int, 2> planSize(const PlanAxes& axes, double pixelsPerCm)
{
    // Cast to float as in placeLines, so that the spans are the differences of the pixel positions
    // the lines get.
    const auto pix = [pixelsPerCm](int16_t value) { return static_cast<float>(pixelsPerCm * value); };
    const float spanX = pix(axes.gridX.value[axes.gridX.count]) - pix(axes.gridX.value[1]);
    const float spanZ = pix(axes.gridZ.value[axes.gridZ.count]) - pix(axes.gridZ.value[1]);
    // At 0.45, x from 200 to 2200 gives 900 + 90 + 130 = 1120 pixels across, and z from 300 to
    // 1300 gives 450 + 135 + 100 = 685 down.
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
    const double cmX = static_cast<double>(axes.gridX.value[axes.gridX.count]) - axes.gridX.value[1] + 200;
    const double cmZ = static_cast<double>(axes.gridZ.value[axes.gridZ.count]) - axes.gridZ.value[1] + 300;
    // At scale s the area is (cmX * s + 130) * (cmZ * s + 100); a, b and c are the coefficients
    // once maxPlanPixels is subtracted. With c negative there is one positive root, the one with
    // the added square root. For cmX = cmZ = 40000 and a limit of 60000000 it is about 0.1908.
    const double a = cmX * cmZ;
    const double b = 100 * cmX + 130 * cmZ;
    const double c = 130.0 * 100 - maxPlanPixels;
    double scale = std::min(planPixelsPerCm, (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a));
    // Tested with planSize, which also gives sizeSurface its size, so the area checked here is the
    // area the surface gets.
    while (scale > 0 && pixelCount(planSize(axes, scale)) > maxPlanPixels)
        scale *= 0.999;
    return scale;
}

void sizeSurface(Surface& surface, PlanAxes& axes)
{
    axes.pixelsPerCm = planScale(axes);
    placeLines(axes.gridX, axes.pixelsPerCm, axes.gridXPix);
    placeLines(axes.gridZ, axes.pixelsPerCm, axes.gridZPix);
    const std::array<int, 2> size = planSize(axes, axes.pixelsPerCm);
    surface.resize(size[0], size[1]);
    surface.setFontSize(planFontSize);
}

// printIfAny skips empty texts: a member without a design record shows its symbol alone, and a
// rectangular column in no group shows its symbol and node number.
struct ColumnTexts {
    std::string label;
    std::string bars;
    std::string node;
};

void circularTexts(const Project& project, const KeyColumns& keyColumns, int rec,
                   ColumnTexts& texts)
{
    const int c = keyColumns.of(rec);
    const int16_t k = c > 0 ? circGroupOfColumn(project, c) : 0;
    const CircGroup& group = project.circGroup[k];
    texts.label = "O" + std::to_string(k);
    texts.bars = "(" + std::to_string(group.nBars) + " - " + std::to_string(group.barDia) + ")";
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // With two leading spaces and one trailing, "  ab c " has its first letter at 2 and its last
    // at 5, so 5 - 2 + 1 = 4 characters remain.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void rectangularTexts(const Catalogue& catalogue, const SizeRows& rows,
                      const DesignRow& design, ColumnTexts& texts)
{
    const int16_t g = recordGroupNo(design, rows);
    if (g <= 0)
        return;
    texts.label = "C" + std::to_string(g);
    // A number outside 16 bits becomes 0 and fails the range test below like any unknown
    // arrangement; the group label is then printed without bars.
    const int16_t arrangement = roundedInt16(design[rec::arrangementNo]).value_or(0);
    if (arrangement >= 1 && arrangement <= catalogue.nArrangements)
        texts.bars = "(" + trimmed(arrangementText(catalogue, arrangement, true)) + ")";
}

ColumnTexts columnTexts(const Project& project, const MemberRecords& records,
                        const KeyColumns& keyColumns, const SizeRows& rows,
                        const Catalogue& catalogue, int32_t member)
{
    ColumnTexts texts;
    const int rec = records.first(member);
    if (rec == 0)
        return texts;
    const auto& design = project.designRec[rec];
    texts.node = floatText(design[rec::node]);
    // A depth of 0 or less marks a circular section, which is grouped by key column and not by
    // size row.
    if (design[rec::sizeD] <= 0)
        circularTexts(project, keyColumns, rec, texts);
    else
        rectangularTexts(catalogue, rows, design, texts);
    return texts;
}

void printIfAny(Surface& surface, const std::string& text, float x, float y)
{
    if (!text.empty())
        printAligned(surface, text, x, y, 0);
}

// The sizes are pixels and do not follow the plan's scale. Code 2 gives a box 6 wide and 12 high,
// code 3 one 12 wide and 6 high; code 0, a member without a usable section, falls to the default.
void drawSymbol(Surface& surface, int16_t code, float px, float py)
{
    switch (code) {
    case 1: surface.box(px - 4, py - 4, px + 4, py + 4, true); break;
    case 2: surface.box(px - 3, py - 6, px + 3, py + 6, true); break;
    case 3: surface.box(px - 6, py - 3, px + 6, py + 3, true); break;
    case 4: surface.circle(px, py, 5, true); break;
    default: surface.box(px - 4, py - 4, px + 4, py + 4, false); break;
    }
}

// The index in gridY of the lowest level at or above the zone's start, or
// one past the list when no level is.
int storeyIndex(const Project& project, const PlanAxes& axes, int16_t zone)
{
    const double start = zoneStartCm(project, zone);
    int i = 1;
    // With levels 0, 320 and 640 and a start of 300 this stops at 2, so the columns between 320
    // and 640 are drawn. When it runs past the list, the joint lookups give 0 and no column is
    // drawn.
    while (i <= axes.gridY.count && axes.gridY.value[i] < start)
        ++i;
    return i;
}

void drawColumns(Surface& surface, const Project& project, PlanAxes& axes, const SizeRows& rows,
                 const Catalogue& catalogue, const JointPositions& positions, int storey)
{
    const int countX = std::min<int>(axes.gridX.count, positionsPerAxis);
    const int countZ = std::min<int>(axes.gridZ.count, positionsPerAxis);
    const KeyColumns keyColumns(project);
    const MemberRecords records(project);
    for (int ix = 1; ix <= countX; ++ix) {
        for (int iz = 1; iz <= countZ; ++iz) {
            const int32_t top = positions.at(ix, storey + 1, iz);
            const int32_t bottom = positions.at(ix, storey, iz);
            if (top == 0 || bottom == 0)
                continue;
            const int32_t member = memberByJoints(project, bottom, top);
            if (member == 0)
                continue;
            const float px = axes.gridXPix[ix];
            const float py = axes.gridZPix[iz];
            const ColumnTexts texts = columnTexts(project, records, keyColumns, rows, catalogue, member);
            // With labelShift taken off, the label goes to py - 25, the bars to py - 6 and the
            // node number to py + 10.
            printIfAny(surface, texts.label, px, py - 12.5f - labelShift);
            printIfAny(surface, texts.bars, px + 10, py + 6.5f - labelShift);
            printIfAny(surface, texts.node, px, py + 22.5f - labelShift);
            // Marked only here, past the checks above, so a grid line without a drawn column keeps
            // false.
            axes.zLineUsed[iz] = true;
            axes.xLineUsed[ix] = true;
            drawSymbol(surface, orientationCode(project, member), px, py);
        }
    }
}

} // namespace

void makeColumns(Surface& surface, Project& project, const SizeRows& rows,
                 const Catalogue& catalogue, PlanAxes& axes, int16_t zone)
{
    collectAxes(project, axes);
    surface.setForeColor({0, 0, 0});
    shiftPlan(project, axes);
    sizeSurface(surface, axes);
    JointPositions positions;
    positions.fill(project, axes);
    surface.clear();
    // axes belongs to the caller and drawColumns only sets marks, so those of an earlier plan must
    // be cleared first.
    axes.xLineUsed.fill(false);
    axes.zLineUsed.fill(false);
    drawColumns(surface, project, axes, rows, catalogue, positions,
                storeyIndex(project, axes, zone));
    drawGrid(surface, axes);
    printAligned(surface, project.anlPath, 10, static_cast<float>(surface.height() - 25), 0);
}

std::string planScaleNote(const PlanAxes& axes)
{
    // sizeSurface sets this scale, so the note holds only after makeColumns has run on the same
    // axes. It is empty unless the scale was lowered.
    if (axes.pixelsPerCm >= planPixelsPerCm)
        return {};
    char scale[32];
    // Four significant digits: 0.190774 reads 0.1908.
    std::snprintf(scale, sizeof scale, "%.4g", axes.pixelsPerCm);
    return "The plan is drawn at " + std::string(scale) + " pixel per cm instead of 0.45, so that its picture "
           "keeps within 60000000 pixels; its texts keep their size.";
}
