/*
 * Finds the levels where the section changes along a column line and tries each as a zone break,
 * lowest first. A trial runs the condensing and grouping on a copy of the project, and an
 * InputError from it turns the level into a sentence in dropped. Breaks already kept take part in
 * each later trial, so the order affects the result.
 */
#include "grouping/section_zones.h"

#include "grouping/size_rows.h"
#include "grouping/start_up.h"
#include "input/circ_groups.h"
#include "input/condensation.h"
#include "input/input_error.h"
#include "input/member_records.h"
#include "input/numeric_range.h"
#include "input/zones.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

struct Section {
    int16_t sizeB = 0;
    int16_t sizeD = 0;
    bool operator==(const Section&) const = default;
};

Section sectionOf(const DesignRow& record)
{
    Section s {roundedInt16(record[rec::sizeB]).value_or(0),
               roundedInt16(record[rec::sizeD]).value_or(0)};
    // A section turned by 90 degrees is no change: 450 x 300 equals 300 x 450. A sizeD of 0 stays
    // in place, since only a sizeD above 0 marks a rectangular column.
    if (s.sizeB > s.sizeD && s.sizeD != 0)
        std::swap(s.sizeB, s.sizeD);
    return s;
}

// The levels, cm, where a line's section changes.
std::set<int32_t> sectionChangeLevels(const Project& project)
{
    const MemberRecords records(project);
    const std::vector<int32_t> levels = entryLevelsCm(project);
    // The set gives rising levels and holds a level once, however many lines change there.
    std::set<int32_t> changes;
    bool haveBelow = false;
    Section below;
    for (int k = 1; k <= usedColLineEntries(project); ++k) {
        const int32_t member = project.colLines[k];
        if (member == 0) {
            // An entry of 0 parts the members before it from those after it, so no comparison
            // crosses it.
            haveBelow = false;
            continue;
        }
        const int first = records.first(member);
        if (first == 0)
            continue;
        const Section here = sectionOf(project.designRec[first]);
        if (haveBelow && !(here == below))
            changes.insert(levels[static_cast<std::size_t>(k)]);
        below = here;
        haveBelow = true;
    }
    return changes;
}

// Throws InputError when the zoning is refused.
void tryZoning(const Project& project, const std::vector<double>& breaks)
{
    const auto trial = std::make_unique<Project>(project);
    const auto rows = std::make_unique<SizeRows>();
    setZoneBreaks(*trial, breaks);
    condenseColumns(*trial);
    makeSizeRows(*trial, ColumnHeights(*trial), *rows, ViewState {}.diaBox, startSpacingIdx);
    buildCircGroups(*trial);
}

} // namespace

SectionZones zonesAtSectionChanges(const Project& project)
{
    SectionZones zones;
    for (const int32_t cm : sectionChangeLevels(project)) {
        // Works on a copy, so a refused level leaves the kept breaks as they were.
        std::vector<double> trial = zones.breaks;
        trial.push_back(cm / 100.0);
        try {
            tryZoning(project, trial);
            zones.breaks = std::move(trial);
        } catch (const InputError& refusal) {
            zones.dropped.push_back("The break at " + metresText(cm / 100.0)
                                    + " m at a section change is left out: " + refusal.what());
        }
    }
    return zones;
}
