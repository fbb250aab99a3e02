#include "output/drawing/cad_schedule.h"

#include "draw/text_wrap.h"
#include "grouping/bar_schedule.h"
#include "grouping/group_numbering.h"
#include "grouping/key_column.h"
#include "grouping/schedule_details.h"
#include "input/circ_groups.h"
#include "input/numeric_range.h"
#include "input/zones.h"
#include "output/drawing/cad_callouts.h"
#include "output/drawing/cad_layers.h"
#include "output/pictures/grid.h"
#include "output/pictures/groups_sheet.h"
#include "output/pictures/storey_columns.h"
#include "reinforcement/selection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <unordered_map>

namespace {

constexpr double paper = sheetScale; // model mm per plotted mm
constexpr double margin = 2 * paper; // from a cell's edge to its texts and section
constexpr double linePitch = 4 * paper; // from one text line to the next
constexpr double headingWidth = 30 * paper;
constexpr double minCellWidth = 45 * paper;
constexpr double bandGap = 10 * paper; // between two bands of the table
constexpr double charWidth = cadStyle::mark.charWidth();

// One column of the table: a group.
struct Group {
    std::string mark;
    std::string size;
    bool circular = false;
    double alongX = 0; // sizeD, or the diameter
    double alongY = 0; // sizeB, or the diameter
    const Arrangement* arrangement = nullptr; // rectangular groups
    int16_t nBars = 0; // circular groups
    int16_t barDia = 0;
    std::vector<std::string> callouts;
    std::set<std::string> references; // grid references of its columns
    std::set<int32_t> storeys; // lower levels (cm) of its columns' storeys
    GroupTie tie;
    double cover = 0; // the largest clear cover of its columns
};

// The tie callout, and the hoop's after it where the group has one; "no
// ties given" for a group whose tie the file leaves unknown.
void addTieCallouts(Group& group, const GroupTie& tie)
{
    group.tie = tie;
    group.callouts.push_back(tie.known() ? tieCallout(tie.dia, tie.spacing) : "no ties given");
    if (tie.hoop.present())
        group.callouts.push_back(hoopCallout(tie.hoop.dia, tie.hoop.spacing, tie.hoop.length));
}

// The groups in table order, and for rectangular group number g and
// circular group c their places in it.
struct Groups {
    std::vector<Group> list;
    std::map<int, size_t> rectangular; // groupNo to place
    std::map<int, size_t> circular; // circular group to place
    std::set<std::string> missed; // grid references of the columns in no group
};

Groups scheduleGroups(const Project& project, const SizeRows& rows, const Catalogue& catalogue)
{
    Groups groups;
    for (int r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        for (int k = 1; k <= usedCandidates(row); ++k) {
            if (row.candCount[k] <= 0)
                continue;
            Group group;
            group.mark = groupLabel('C', row.groupNo[k]);
            group.size = sizeText(row.sizeB, row.sizeD);
            group.alongX = row.sizeD;
            group.alongY = row.sizeB;
            group.arrangement = arrangementAt(catalogue, row.candArr[k]);
            if (group.arrangement != nullptr)
                group.callouts.push_back(barCallout(*group.arrangement));
            addTieCallouts(group, rectGroupTie(row, k));
            groups.rectangular[row.groupNo[k]] = groups.list.size();
            groups.list.push_back(std::move(group));
        }
    }
    for (int c = 1; c <= usedCircGroups(project); ++c) {
        const CircGroup& circ = project.circGroup[c];
        Group group;
        group.mark = groupLabel('O', c);
        group.size = std::to_string(circ.dia) + " DIA";
        group.circular = true;
        group.alongX = group.alongY = circ.dia;
        group.nBars = circ.nBars;
        group.barDia = circ.barDia;
        group.callouts.push_back(circularBarCallout(circ.nBars, circ.barDia));
        addTieCallouts(group, circGroupTie(circ));
        groups.circular[c] = groups.list.size();
        groups.list.push_back(std::move(group));
    }
    return groups;
}

// The tables a pass over the columns looks things up in.
struct Lookups {
    std::unordered_map<int32_t, std::array<int32_t, 4>> joints; // by joint number
    std::unordered_map<int32_t, size_t> lineOfMember;
    std::vector<std::vector<int>> lines; // colLines entries of each column line
    std::vector<int16_t> zones; // of each colLines entry
    std::unordered_map<int32_t, int32_t> upperJoint; // by member number
    const PlanAxes& axes; // of the joint table (collectAxes)
    int32_t originY = 0;

    Lookups(const Project& project, const PlanAxes& planAxes)
        : zones(entryZones(project)),
          axes(planAxes),
          originY(project.siteOrigin[joint::y])
    {
        for (int j = 1; j <= usedJoints(project); ++j)
            joints[project.jointCoord[j][joint::jointNo]] = project.jointCoord[j];
        for (int m = 1; m <= usedMembers(project); ++m)
            upperJoint[project.memberInc[m][member::memberNo]] =
                project.memberInc[m][member::jointB];
        lines.emplace_back();
        for (int k = 1; k <= usedColLineEntries(project); ++k) {
            if (project.colLines[k] == 0) {
                if (!lines.back().empty())
                    lines.emplace_back();
                continue;
            }
            lineOfMember[project.colLines[k]] = lines.size() - 1;
            lines.back().push_back(k);
        }
    }

    // The joint's level in the model's own levels, cm.
    int32_t levelOf(int32_t jointNo) const
    {
        const auto found = joints.find(jointNo);
        return (found == joints.end() ? 0 : found->second[joint::y]) + originY;
    }
};

// The grid reference of the position of joint: "B-3" (x line letters, z
// line numbers), or "node " and its number when it stands on no line.
std::string gridReference(const Lookups& lookups, int32_t jointNo)
{
    const auto found = lookups.joints.find(jointNo);
    if (found == lookups.joints.end())
        return std::to_string(jointNo);
    const int ix = indexOf(lookups.axes.gridX, found->second[joint::x]);
    const int iz = indexOf(lookups.axes.gridZ, found->second[joint::z]);
    if (ix < 1 || iz < 1)
        return std::to_string(jointNo);
    return gridLetters(ix) + "-" + std::to_string(iz);
}

// Gives every group its columns' grid references and storeys; returns the
// level (cm) where the highest storey ends.
int32_t placeColumns(const Project& project, const SizeRows& rows, const Lookups& lookups,
                     Groups& groups)
{
    int32_t top = 0;
    for (int c = 1; c <= usedCols(project); ++c) {
        const int d = roundedInt16(project.colRec[c][rec::designIdx]).value_or(0);
        if (d < 1 || d > usedDesign(project))
            continue;
        const DesignRow& design = project.designRec[d];
        Group* group = nullptr;
        if (design[rec::sizeD] <= 0) {
            const auto place = groups.circular.find(circGroupOfColumn(project, c));
            group = place == groups.circular.end() ? nullptr : &groups.list[place->second];
        } else {
            const auto place = groups.rectangular.find(recordGroupNo(design, rows));
            group = place == groups.rectangular.end() ? nullptr : &groups.list[place->second];
        }
        const auto line =
            lookups.lineOfMember.find(wholeMemberNo(design[rec::memberNo]).value_or(0));
        if (line == lookups.lineOfMember.end())
            continue;
        const int16_t zone = zoneOfColumn(project, c);
        if (group == nullptr) {
            for (const int k : lookups.lines[line->second])
                if (lookups.zones[static_cast<size_t>(k)] == zone) {
                    groups.missed.insert(
                        gridReference(lookups, project.colLineNode[k])
                        + (zoneCount(project) > 1 ? " (zone " + std::to_string(zone) + ")" : ""));
                    break;
                }
            continue;
        }
        group->cover = std::max(group->cover, storeyCover(project, d));
        bool first = true;
        for (const int k : lookups.lines[line->second]) {
            if (lookups.zones[static_cast<size_t>(k)] != zone)
                continue;
            if (first)
                group->references.insert(gridReference(lookups, project.colLineNode[k]));
            first = false;
            group->storeys.insert(lookups.levelOf(project.colLineNode[k]));
            const auto upper = lookups.upperJoint.find(project.colLines[k]);
            if (upper != lookups.upperJoint.end())
                top = std::max(top, lookups.levelOf(upper->second));
        }
    }
    return top;
}

// A range of consecutive storeys in which the same groups have columns.
struct StoreyRange {
    int32_t bottom = 0, top = 0; // cm
    std::vector<bool> present; // by group
};

std::vector<StoreyRange> storeyRanges(const Project& project, const Groups& groups, int32_t top)
{
    const std::vector<int32_t> levels = storeyLevelsCm(project);
    std::vector<StoreyRange> ranges;
    for (size_t s = 0; s < levels.size(); ++s) {
        std::vector<bool> present;
        for (const Group& group : groups.list)
            present.push_back(group.storeys.count(levels[s]) > 0);
        const int32_t end = s + 1 < levels.size() ? levels[s + 1] : std::max(top, levels[s]);
        if (std::none_of(present.begin(), present.end(), [](bool p) { return p; }))
            continue;
        if (!ranges.empty() && ranges.back().present == present && ranges.back().top == levels[s])
            ranges.back().top = end;
        else
            ranges.push_back({levels[s], end, present});
    }
    // The highest storey first, as a schedule reads from the roof down.
    std::reverse(ranges.begin(), ranges.end());
    return ranges;
}

void text(CadDrawing& drawing, double x, double y, const std::string& text,
          TextHAlign align = TextHAlign::left, const CadTextStyle& style = cadStyle::mark)
{
    drawing.text(styledText(cadLayer::scheduleText, style, x, y, text, align, TextVAlign::top));
}

// The inner face positions (2 .. faceBars - 1) that crossties restrain:
// all of them when count is their number, otherwise every second one.
std::vector<int> restrainedPositions(int faceBars, int count)
{
    std::vector<int> positions;
    const int step = count >= faceBars - 2 ? 1 : 2;
    for (int q = 2; q < faceBars && static_cast<int>(positions.size()) < count; q += step)
        positions.push_back(q);
    return positions;
}

// The bars of a rectangular group's section whose top-left corner is
// (x, y), drawn k times true size: every face carries the arrangement's
// face bars from corner to corner, evenly spaced between the corner bars'
// centres, each bar touching the line at the clear cover inside its face;
// the crossties, on the centre line of the tie, run from a face's
// restrained bars to the opposite face.
void drawRectBars(CadDrawing& drawing, const Group& group, double x, double y, double k)
{
    const Arrangement& arr = *group.arrangement;
    const int n = arr.faceBars;
    if (n < 2 || n > 8)
        return;
    const double width = group.alongX * k;
    const double height = group.alongY * k;
    const double cover = group.cover * k;
    const double corner = cover + arr.faceDia[1] * k / 2.0;
    const double pitchX = (width - 2 * corner) / (n - 1);
    const double pitchY = (height - 2 * corner) / (n - 1);
    const auto barX = [&](int q) { return x + corner + (q - 1) * pitchX; };
    const auto barY = [&](int q) { return y - corner - (q - 1) * pitchY; };
    for (int q = 1; q <= n; ++q) {
        const double r = arr.faceDia[q] * k / 2.0;
        drawing.circle(cadLayer::bars, barX(q), y - cover - r, r, true);
        drawing.circle(cadLayer::bars, barX(q), y - height + cover + r, r, true);
        if (q == 1 || q == n)
            continue;
        drawing.circle(cadLayer::bars, x + cover + r, barY(q), r, true);
        drawing.circle(cadLayer::bars, x + width - cover - r, barY(q), r, true);
    }
    if (!group.tie.known())
        return;
    const double inset = std::max(group.cover - group.tie.dia / 2.0, 0.0) * k;
    for (const int q : restrainedPositions(n, crosstiesPerPosition(arr, group.alongX, group.cover)))
        drawing.line(cadLayer::crossties, barX(q), y - inset, barX(q), y - height + inset);
    for (const int q : restrainedPositions(n, crosstiesPerPosition(arr, group.alongY, group.cover)))
        drawing.line(cadLayer::crossties, x + inset, barY(q), x + width - inset, barY(q));
}

// The bars of a circular section centred on (cx, cy), drawn k times true
// size, evenly round it, the first at the top.
void drawCircBars(CadDrawing& drawing, const Group& group, double cx, double cy, double k)
{
    if (group.nBars <= 0 || group.barDia <= 0)
        return;
    const double r = group.barDia * k / 2.0;
    const double ring = (group.alongX / 2 - group.cover) * k - r;
    for (int i = 0; i < group.nBars; ++i) {
        const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * i / group.nBars;
        drawing.circle(cadLayer::bars, cx + ring * std::cos(angle), cy + ring * std::sin(angle), r,
                       true);
    }
}

// The section of group centred on (cx, cy) at sectionEnlargement times
// true size, with its tie's centre line outside the bars.
void drawSection(CadDrawing& drawing, const Group& group, double cx, double cy)
{
    const double k = sectionEnlargement;
    const double tieInset = std::max(group.cover - group.tie.dia / 2.0, 0.0) * k;
    if (group.circular) {
        const double radius = group.alongX / 2 * k;
        drawing.circle(cadLayer::sections, cx, cy, radius, false);
        if (group.tie.known())
            drawing.circle(cadLayer::ties, cx, cy, radius - tieInset, false);
        drawCircBars(drawing, group, cx, cy, k);
        return;
    }
    const double w = group.alongX * k;
    const double h = group.alongY * k;
    const double x = cx - w / 2;
    const double y = cy + h / 2;
    drawing.rectangle(cadLayer::sections, x, y, x + w, y - h, false);
    if (group.tie.known())
        drawing.rectangle(cadLayer::ties, x + tieInset, y - tieInset, x + w - tieInset,
                          y - h + tieInset, false);
    if (group.arrangement != nullptr)
        drawRectBars(drawing, group, x, y, k);
}

// The callouts of a group as the lines of a cell maxChars wide.
std::vector<std::string> calloutLines(const Group& group, size_t maxChars)
{
    std::vector<std::string> lines;
    for (const std::string& callout : group.callouts) {
        const std::vector<std::string> wrapped = wrapText(callout, maxChars);
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    return lines;
}

// The bar schedule's marks of group in the storeys of range, as "Marks
// C3/1M to C3/6X", the first and last in the schedule's order (its storeys
// counted from 1 at the group's lowest); empty when it has none.
std::string marksText(const BarSchedule& schedule, const Group& group, const StoreyRange& range)
{
    std::set<int> storeys;
    int number = 0;
    for (const int32_t level : group.storeys) {
        ++number;
        if (level >= range.bottom && level < range.top)
            storeys.insert(number);
    }
    const ScheduleMark* first = nullptr;
    const ScheduleMark* last = nullptr;
    for (const ScheduleMark& mark : schedule.marks)
        if (mark.group == group.mark && storeys.count(mark.storey) > 0) {
            first = first == nullptr ? &mark : first;
            last = &mark;
        }
    if (first == nullptr)
        return {};
    return "Marks " + first->mark + (last != first ? " to " + last->mark : "");
}

std::string joined(const std::set<std::string>& references)
{
    std::string text;
    for (const std::string& reference : references)
        text += (text.empty() ? "" : ", ") + reference;
    return text;
}

} // namespace

std::string levelText(int32_t levelCm)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%+.3f", levelCm / 100.0);
    return digits;
}

// The schedule's contents, the sizes of its cells and rows and the lines
// of its cells' texts.
struct ScheduleTable {
    Groups groups;
    std::vector<StoreyRange> ranges;
    const BarSchedule* bars = nullptr;
    double width = 0; // of a group's column
    double largestY = 0; // the tallest section as drawn
    size_t maxChars = 0; // of a line in a cell
    double headRow = 0, referenceRow = 0, storeyRow = 0;
    std::vector<std::vector<std::string>> callouts; // each group's callout lines
    std::vector<std::vector<std::string>> references; // each group's grid reference lines
    std::vector<std::string> messages; // below the table, unwrapped
};

namespace {

ScheduleTable scheduleTable(const Project& project, const SizeRows& rows,
                            const Catalogue& catalogue, const BarSchedule& bars,
                            const PlanAxes& axes)
{
    ScheduleTable table;
    table.groups = scheduleGroups(project, rows, catalogue);
    const Lookups lookups(project, axes);
    const int32_t highest = placeColumns(project, rows, lookups, table.groups);
    table.ranges = storeyRanges(project, table.groups, highest);
    table.bars = &bars;
    double largestX = 0;
    for (const Group& group : table.groups.list) {
        largestX = std::max(largestX, group.alongX * sectionEnlargement);
        table.largestY = std::max(table.largestY, group.alongY * sectionEnlargement);
    }
    table.width = std::max(minCellWidth, largestX + 2 * margin);
    table.maxChars = static_cast<size_t>((table.width - 2 * margin) / charWidth);
    size_t calloutCount = 0, referenceCount = 1;
    for (const Group& group : table.groups.list) {
        table.callouts.push_back(calloutLines(group, table.maxChars));
        table.references.push_back(wrapText(joined(group.references), table.maxChars));
        calloutCount = std::max(calloutCount, table.callouts.back().size());
        referenceCount = std::max(referenceCount, table.references.back().size());
    }
    table.headRow = linePitch + 2 * margin;
    table.referenceRow = linePitch * static_cast<double>(referenceCount) + 2 * margin;
    // The callouts, then the marks on a line of their own.
    table.storeyRow =
        table.largestY + 3 * margin + linePitch * static_cast<double>(calloutCount + 2) + margin;
    table.messages = missedMessages(project, rows);
    if (!table.groups.missed.empty())
        table.messages.insert(table.messages.begin(),
                              "Columns marked M, in no group: " + joined(table.groups.missed));
    return table;
}

// Draws the table's groups first .. last - 1 as a band with its top-left
// corner at (left, top), its storey rows only where one of them has
// columns; returns the band's bottom.
double drawBand(CadDrawing& drawing, const ScheduleTable& table, size_t first, size_t last,
                double left, double top)
{
    const auto& list = table.groups.list;
    const double width = table.width;
    const double columnX = left + headingWidth;
    const auto cellLeft = [&](size_t g) {
        return columnX + width * static_cast<double>(g - first);
    };
    const double right = cellLeft(last);
    double y = top;
    const char* headings[] = {"MARK", "SIZE", "COLUMNS"};
    for (int h = 0; h < 3; ++h) {
        drawing.line(cadLayer::schedule, left, y, right, y);
        text(drawing, left + margin, y - margin, headings[h], TextHAlign::left, cadStyle::heading);
        for (size_t g = first; g < last; ++g) {
            const double cx = cellLeft(g) + width / 2;
            if (h == 0) {
                text(drawing, cx, y - margin, list[g].mark, TextHAlign::centre, cadStyle::heading);
            } else if (h == 1) {
                text(drawing, cx, y - margin, list[g].size, TextHAlign::centre);
            } else {
                double lineY = y - margin;
                for (const std::string& line : table.references[g]) {
                    text(drawing, cellLeft(g) + margin, lineY, line);
                    lineY -= linePitch;
                }
            }
        }
        y -= h == 2 ? table.referenceRow : table.headRow;
    }
    for (const StoreyRange& range : table.ranges) {
        if (std::none_of(range.present.begin() + static_cast<std::ptrdiff_t>(first),
                         range.present.begin() + static_cast<std::ptrdiff_t>(last),
                         [](bool present) { return present; }))
            continue;
        drawing.line(cadLayer::schedule, left, y, right, y);
        text(drawing, left + margin, y - margin, "FROM " + levelText(range.bottom));
        text(drawing, left + margin, y - margin - linePitch, "TO " + levelText(range.top));
        for (size_t g = first; g < last; ++g) {
            if (!range.present[g])
                continue;
            const Group& group = list[g];
            drawSection(drawing, group, cellLeft(g) + width / 2, y - margin - table.largestY / 2);
            double lineY = y - 3 * margin - table.largestY;
            std::vector<std::string> lines = table.callouts[g];
            for (const std::string& line :
                 wrapText(marksText(*table.bars, group, range), table.maxChars))
                lines.push_back(line);
            for (const std::string& line : lines) {
                text(drawing, cellLeft(g) + margin, lineY, line);
                lineY -= linePitch;
            }
        }
        y -= table.storeyRow;
    }
    drawing.line(cadLayer::schedule, left, y, right, y);
    drawing.line(cadLayer::schedule, left, top, left, y);
    for (size_t g = first; g < last; ++g)
        drawing.line(cadLayer::schedule, cellLeft(g), top, cellLeft(g), y);
    drawing.line(cadLayer::schedule, right, top, right, y);
    return y;
}

} // namespace

CadExtent drawCadSchedule(CadDrawing& drawing, const Project& project, const SizeRows& rows,
                          const Catalogue& catalogue, double left, double top, double maxWidth)
{
    const BarSchedule bars = barSchedule(project, rows, catalogue);
    const auto axes = std::make_unique<PlanAxes>();
    collectAxes(project, *axes);
    return CadSchedule(project, rows, catalogue, bars, *axes).draw(drawing, left, top, maxWidth);
}

CadSchedule::CadSchedule(const Project& project, const SizeRows& rows, const Catalogue& catalogue,
                         const BarSchedule& bars, const PlanAxes& axes)
    : m_table(
        std::make_unique<const ScheduleTable>(scheduleTable(project, rows, catalogue, bars, axes)))
{
}

CadSchedule::~CadSchedule() = default;

CadExtent CadSchedule::draw(CadDrawing& drawing, double left, double top, double maxWidth) const
{
    const ScheduleTable& table = *m_table;
    const size_t count = table.groups.list.size();
    // As many groups as fit, one at least; all of them when no width limits them.
    const double fitting = std::clamp((maxWidth - headingWidth) / table.width, 1.0,
                                      static_cast<double>(std::max<size_t>(count, 1)));
    const size_t perBand = static_cast<size_t>(fitting);
    double y = top;
    double right = left + headingWidth;
    for (size_t first = 0; first < count; first += perBand) {
        const size_t last = std::min(count, first + perBand);
        if (first > 0)
            y -= bandGap;
        y = drawBand(drawing, table, first, last, left, y);
        right =
            std::max(right, left + headingWidth + table.width * static_cast<double>(last - first));
    }
    y -= margin;
    const size_t tableChars = static_cast<size_t>((right - left) / charWidth);
    for (const std::string& message : table.messages) {
        for (const std::string& line : wrapText(message, tableChars)) {
            text(drawing, left, y, line);
            y -= linePitch;
        }
    }
    y -= margin;
    const double middle = (left + right) / 2;
    drawing.text(styledText(cadLayer::title, cadStyle::title, middle, y, "COLUMN SCHEDULE",
                            TextHAlign::centre, TextVAlign::top));
    y -= cadStyle::title.height() + margin;
    drawing.text(styledText(cadLayer::title, cadStyle::mark, middle, y,
                            "SECTIONS TO SCALE 1:" + std::to_string(int(sectionScale)),
                            TextHAlign::centre, TextVAlign::top));
    y -= cadStyle::mark.height();
    return {left, y, right, top};
}
