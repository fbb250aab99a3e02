/*
 * Composes the drawing's general notes as plain strings, one per note, without placing them on the
 * sheet. The grades sentence comes from joining two tables: column-line entries give each member
 * its zone, and design records give each member its grades. The remaining notes draw on the design
 * records' covers, the bar schedule's own notes and fixed wording. The order of the push_back
 * calls is the order of the notes.
 */
#include "output/drawing/cad_notes.h"

#include "grouping/schedule_details.h"
#include "input/numeric_range.h"
#include "input/zones.h"
#include "output/drawing/cad_layers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// "M25" or "M25 and M30", from the grades given.
std::string gradeList(const std::set<int16_t>& grades, const char* prefix)
{
    // The set iterates in ascending order without duplicates, so 30, 25, 30 with prefix "M" gives
    // "M25 and M30".
    std::string text;
    for (const int16_t grade : grades)
        text += (text.empty() ? "" : " and ") + std::string(prefix) + std::to_string(grade);
    return text;
}

std::string startingWith(const std::vector<std::string>& notes, const std::string& start)
{
    // rfind with position 0 can match only at the start of the note, so the word further in does
    // not count.
    for (const std::string& note : notes)
        if (note.rfind(start, 0) == 0)
            return note;
    return {};
}

} // namespace

std::string gradesNote(const Project& project)
{
    // The zone of every column-line member.
    const std::vector<int16_t> zones = entryZones(project);
    std::unordered_map<int32_t, int16_t> zoneOfMember;
    // Entries count from 1 and zones runs parallel to colLines; a 0 entry separates column lines
    // and is no member.
    for (int k = 1; k <= usedColLineEntries(project); ++k)
        if (project.colLines[k] != 0)
            zoneOfMember[project.colLines[k]] = zones[static_cast<size_t>(k)];
    std::map<int16_t, std::pair<std::set<int16_t>, std::set<int16_t>>> grades; // by zone
    for (int d = 1; d <= usedDesign(project); ++d) {
        // A record whose member number is not whole, or is on no column line, adds no grades.
        const auto member = wholeMemberNo(project.designRec[d][rec::memberNo]);
        const auto zone = member ? zoneOfMember.find(*member) : zoneOfMember.end();
        if (zone == zoneOfMember.end())
            continue;
        grades[zone->second].first.insert(project.blockGrades[d].fck);
        grades[zone->second].second.insert(project.blockGrades[d].fy);
    }
    const auto both = [](const std::pair<std::set<int16_t>, std::set<int16_t>>& g,
                         const char* concrete) {
        return concrete + gradeList(g.first, "M") + ", main steel " + gradeList(g.second, "Fe");
    };
    if (grades.empty())
        return {};
    // Compares both sets of each zone with the first zone's; the empty check above makes begin()
    // valid here.
    const bool alike = std::all_of(grades.begin(), grades.end(), [&](const auto& zone) {
        return zone.second == grades.begin()->second;
    });
    if (zoneCount(project) == 1 || alike)
        return both(grades.begin()->second, "Concrete ") + ".";
    std::string text;
    for (const auto& [zone, g] : grades)
        text += (text.empty() ? "Zone " : "; zone ") + std::to_string(zone) + " ("
            + zoneLevelsText(project.zoneBreaks, zone) + "): " + both(g, "concrete ");
    return text + ".";
}

std::vector<std::string> drawingNotes(const Project& project, const BarSchedule& bars)
{
    std::vector<std::string> notes {"All dimensions in mm unless noted; levels in metres."};
    if (const std::string grades = gradesNote(project); !grades.empty())
        notes.push_back(grades);
    // Rounded to whole mm and sorted, so covers of 40, 45 and 50 read "40 to 50".
    std::set<int> covers;
    for (int d = 1; d <= usedDesign(project); ++d)
        covers.insert(static_cast<int>(std::lround(storeyCover(project, d))));
    // Without design records this keeps the set filled, as begin() is dereferenced below.
    if (covers.empty())
        covers.insert(static_cast<int>(std::lround(storeyCover(project, 0))));
    notes.push_back("Clear cover to main bars " + std::to_string(*covers.begin())
                    + (covers.size() > 1 ? " to " + std::to_string(*covers.rbegin()) : "")
                    + " mm.");
    const std::vector<std::string> schedule = scheduleNotes(bars);
    // This list sets the order, whatever the schedule's own; a rule without a note is skipped.
    for (const char* rule : {"Laps", "Anchorage", "Cut length"})
        if (const std::string note = startingWith(schedule, rule); !note.empty())
            notes.push_back(note);
    notes.push_back("Column marks: ND = no design in the analysis file, M = missed by the "
                    "grouping; detail them separately.");
    // The cast keeps to_string from printing 20.000000.
    notes.push_back("Sections in the schedule to scale 1:" + std::to_string(int(sectionScale))
                    + ".");
    return notes;
}
