/*
 * Sorts the circular columns of a project into groups that share a zone and a rounded steel area,
 * and later finds the group of a given column. buildCircGroups writes one record per column into
 * circGroup from entry 1 on, sorts them and folds equal neighbours together in place, so the array
 * holds first columns and then groups. circGroupOfColumn works out zone and area again through
 * circZone and storedArea, the helpers the building relied on too, which is why the two agree. It
 * needs buildCircGroups to have run on the current column rows.
 */
#include "input/circ_groups.h"

#include "input/input_error.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/zones.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The 32-bit float nearest to a quarter of pi.
constexpr float quarterPi = 0.7853982f;

[[noreturn]] void refuseValue(const Project& project, const char* what, double value,
                              float memberNo)
{
    throw InputError(project.anlPath + ": the " + what + " " + floatText(static_cast<float>(value))
                     + " of circular column " + floatText(memberNo)
                     + " is outside the 16-bit integer range");
}

// Refuses rather than clamps: a figure that does not fit 16 bits stops the grouping with an error
// naming the column.
int16_t rounded16(const Project& project, const char* what, float value, float memberNo)
{
    const std::optional<int16_t> r = roundedInt16(value);
    if (!r)
        refuseValue(project, what, value, memberNo);
    return *r;
}

CircGroup groupOfColumn(const Project& project, const DesignRow& column)
{
    const float memberNo = column[rec::memberNo];
    CircGroup g;
    g.dia = rounded16(project, "diameter", column[rec::sizeB], memberNo);
    g.cols = floatText(memberNo);
    g.barDia = rounded16(project, "bar diameter", column[rec::barDia], memberNo);
    g.nBars = rounded16(project, "number of bars", column[rec::nBars], memberNo);
    g.tieDia = rounded16(project, "tie diameter", column[rec::tieDia], memberNo);
    g.tieSpacing = rounded16(project, "tie spacing", column[rec::tieSpacing], memberNo);
    g.area = providedArea(project, column);
    // Without confining figures the three fields keep CircGroup's own defaults.
    if (hasConfining(column)) {
        g.confDia = rounded16(project, "confining diameter", column[rec::confDia], memberNo);
        g.confSpacing = rounded16(project, "confining spacing", column[rec::confSpacing], memberNo);
        g.confLength = rounded16(project, "confining length", column[rec::confLength], memberNo);
    }
    return g;
}

// Sorts records 1..count by zone, then by ascending area; equal areas keep
// column order.
void sortByArea(Project& project, int count)
{
    // Records start at entry 1, so the range starts one past begin. mergeEqualAreas compares a
    // record only with the latest group, so it needs equal ones side by side.
    std::stable_sort(project.circGroup.begin() + 1, project.circGroup.begin() + 1 + count,
                     [](const CircGroup& a, const CircGroup& b) {
                         return a.zone != b.zone ? a.zone < b.zone : a.area < b.area;
                     });
}

// The group takes record's confining hoop when its spacing is the smallest
// yet, and its length when it is the longest yet.
void mergeConfining(CircGroup& group, const CircGroup& record)
{
    if (!record.hasConfining())
        return;
    // Equal spacings keep the hoop already held. Spacing and diameter are replaced together, so
    // they come from one column, while the length may come from another.
    if (!group.hasConfining() || group.confSpacing > record.confSpacing) {
        group.confSpacing = record.confSpacing;
        group.confDia = record.confDia;
    }
    group.confLength = std::max(group.confLength, record.confLength);
}

// Merges records of one zone and equal area into the first; gives the
// number of groups.
int16_t mergeEqualAreas(Project& project, int count)
{
    // The first record is the first group as it stands, so count must be at least 1;
    // buildCircGroups returns before this when it is 0.
    int16_t m = 1;
    for (int i = 2; i <= count; ++i) {
        CircGroup& group = project.circGroup[m];
        const CircGroup& record = project.circGroup[i];
        if (group.zone != record.zone || group.area != record.area) {
            ++m;
            // m never passes i, so this overwrites no record still to be read. Areas 804, 1257,
            // 1257 in one zone give m = 2, with the third record merged into the second.
            project.circGroup[m] = project.circGroup[i];
            continue;
        }
        group.cols += "  " + record.cols;
        // Diameter and spacing move together: 10 at 200 merged with 8 at 150 leaves 8 at 150, not
        // the larger diameter.
        if (group.tieSpacing > record.tieSpacing) {
            group.tieSpacing = record.tieSpacing;
            group.tieDia = record.tieDia;
        }
        mergeConfining(group, record);
    }
    return m;
}

} // namespace

namespace {

// The column's provided area before its storing and rounding, double.
double areaOf(const DesignRow& column)
{
    // Eight bars of 20 give 400 x 0.7853982 x 8 = 2513.27, which storedArea rounds to 2513.
    const double barDia = column[rec::barDia];
    return barDia * barDia * static_cast<double>(quarterPi)
        * static_cast<double>(column[rec::nBars]);
}

// The provided area as stored and rounded; nothing when it leaves the range.
std::optional<int16_t> storedArea(const DesignRow& column)
{
    const std::optional<float> stored = asFloat(areaOf(column));
    return stored ? roundedInt16(*stored) : std::nullopt;
}

// The zone circular column c is grouped in: its zone, with any beyond
// maxZones counted in the last.
int16_t circZone(const Project& project, int c)
{
    return std::min<int16_t>(zoneOfColumn(project, c), Project::maxZones);
}

} // namespace

int16_t providedArea(const Project& project, const DesignRow& column)
{
    const std::optional<int16_t> area = storedArea(column);
    if (!area)
        refuseValue(project, "steel area", areaOf(column), column[rec::memberNo]);
    return *area;
}

void buildCircGroups(Project& project)
{
    project.nCircGroups = 0;
    int count = 0;
    // Indexed by zone number; circZone caps the zone at maxZones, the last slot.
    std::array<int, Project::maxZones + 1> inZone {};
    for (int c = 1; c <= project.nCols; ++c) {
        const auto& column = project.colRec[c];
        if (column[rec::sizeD] != 0)
            continue;
        const int16_t zone = circZone(project, c);
        if (inZone[zone] >= Project::maxCircPerZone && !project.zoneBreaks.empty())
            throw zoningOverflow(zone,
                                 std::to_string(Project::maxCircPerZone) + " circular columns",
                                 std::to_string(Project::maxCircPerZone));
        if (inZone[zone] >= Project::maxCircPerZone)
            throw InputError(project.anlPath + ": too many circular columns, the limit is "
                             + std::to_string(Project::maxCircPerZone));
        ++inZone[zone];
        ++count;
        project.circGroup[count] = groupOfColumn(project, column);
        project.circGroup[count].zone = zone;
    }
    if (count == 0)
        return;
    sortByArea(project, count);
    project.nCircGroups = mergeEqualAreas(project, count);
}

int16_t circGroupOfColumn(const Project& project, int c)
{
    if (c < 1 || c > usedCols(project))
        return 0;
    const DesignRow& column = project.colRec[c];
    // storedArea is used instead of providedArea so that an area out of range gives 0 here, not an
    // exception.
    const std::optional<int16_t> area = storedArea(column);
    if (column[rec::sizeD] != 0 || !area)
        return 0;
    const int16_t zone = circZone(project, c);
    for (int16_t g = 1; g <= usedCircGroups(project); ++g) {
        const CircGroup& group = project.circGroup[g];
        if (group.zone == zone && group.area == *area)
            return g;
    }
    return 0;
}
