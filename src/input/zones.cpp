/*
 * Divides the members of the column lines by height into zones: n rising breaks in metres make n +
 * 1 zones, counted from 1 at the bottom. A list of breaks, read from text or made from the
 * storeys, takes effect once setZoneBreaks has checked it against the member levels and stored it
 * in the project. Levels are compared in whole centimetres with siteOrigin added back, and breaks
 * pass through breakCm first, so that checking and zoning agree on a level that lies exactly at a
 * break.
 */
#include "input/zones.h"

#include "input/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

// The level y of every joint in the model's own levels (siteOrigin's added
// back), by joint number; the first row of a joint number wins.
std::unordered_map<int32_t, int32_t> jointLevels(const Project& project)
{
    std::unordered_map<int32_t, int32_t> levels;
    const int count = usedJoints(project);
    for (int j = 1; j <= count; ++j)
        levels.emplace(project.jointCoord[j][joint::jointNo],
                       project.jointCoord[j][joint::y] + project.siteOrigin[joint::y]);
    return levels;
}

// The lower-joint level of every member entry of the column lines, in cm.
std::vector<int32_t> memberLevels(const Project& project)
{
    const std::vector<int32_t> levels = entryLevelsCm(project);
    std::vector<int32_t> found;
    // Entries of 0 hold no member. Their slot in levels is 0 too, and taking it would add a storey
    // at level 0 that may not exist.
    for (int k = 1; k <= usedColLineEntries(project); ++k)
        if (project.colLines[k] != 0)
            found.push_back(levels[static_cast<std::size_t>(k)]);
    return found;
}

// A break level in centimetres: 100 b freed of the binary noise of the
// product (100 x 1.1 is 110.00000000000001 in double), so that a break
// given at a storey level puts that storey's members above it.
double breakCm(double b)
{
    return std::nearbyint(100 * b * 1e6) / 1e6;
}

std::string cmAsMetres(int32_t levelCm)
{
    return metresText(levelCm / 100.0);
}

void checkEachBreak(const std::vector<double>& breaks, const std::vector<int32_t>& levels)
{
    if (breaks.size() + 1 > static_cast<std::size_t>(Project::maxZones))
        throw InputError(std::to_string(breaks.size()) + " zone breaks give "
                         + std::to_string(breaks.size() + 1) + " zones; the limit is "
                         + std::to_string(Project::maxZones) + " zones.");
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        if (!std::isfinite(breaks[i]))
            throw InputError("The zone break " + std::to_string(i + 1)
                             + " is not a level in metres.");
        // Equal breaks are refused as well: 3.5 twice would enclose a zone of no height.
        if (i > 0 && !(breaks[i] > breaks[i - 1]))
            throw InputError("The zone break " + metresText(breaks[i])
                             + " m does not lie above the break before it, "
                             + metresText(breaks[i - 1]) + " m.");
    }
    // This must come before minmax_element, whose results could not be dereferenced for an empty
    // list.
    if (levels.empty())
        throw InputError("Zone breaks need column lines, and the file has none.");
    const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
    // A break at the lowest level would leave nothing below it for zone 1. One at the highest
    // level is refused too, although the top storey would lie above it.
    for (const double b : breaks)
        if (!(breakCm(b) > *lowest && breakCm(b) < *highest))
            throw InputError("The zone break " + metresText(b)
                             + " m does not lie strictly between the lowest and the highest storey "
                               "level of the column lines, "
                             + cmAsMetres(*lowest) + " m and " + cmAsMetres(*highest) + " m.");
}

} // namespace

int16_t zoneCount(const Project& project)
{
    return static_cast<int16_t>(project.zoneBreaks.size() + 1);
}

// The zone is one more than the number of breaks at or below the level. With breaks 3 and 6, level
// 599 gives zone 2 and level 600 gives zone 3.
int16_t zoneOfLevel(const std::vector<double>& breaks, int32_t levelCm)
{
    int16_t zone = 1;
    for (const double b : breaks)
        if (breakCm(b) <= static_cast<double>(levelCm))
            ++zone;
    return zone;
}

// Zone z starts at break z - 2 of the zero-based list. siteOrigin is taken off to match the stored
// joint coordinates: a break of 7.5 with an origin of 200 gives 550. Zone 1, like a number outside
// the zones, has no lower bound, hence minus infinity.
double zoneStartCm(const Project& project, int16_t zone)
{
    if (zone < 2 || static_cast<std::size_t>(zone) > project.zoneBreaks.size() + 1)
        return -std::numeric_limits<double>::infinity();
    return breakCm(project.zoneBreaks[static_cast<std::size_t>(zone) - 2])
        - project.siteOrigin[joint::y];
}

// The result is indexed like colLines, from 1 with slot 0 unused; entries without a member keep
// zone 0, which is no real zone.
std::vector<int16_t> entryZones(const Project& project)
{
    const std::size_t size = static_cast<std::size_t>(usedColLineEntries(project)) + 1;
    // Without breaks every level is in zone 1, and the levels are not sought.
    const std::vector<int32_t> levels =
        project.zoneBreaks.empty() ? std::vector<int32_t>(size, 0) : entryLevelsCm(project);
    std::vector<int16_t> zones(size, 0);
    for (std::size_t k = 1; k < size; ++k)
        if (project.colLines[k] != 0)
            zones[k] = zoneOfLevel(project.zoneBreaks, levels[k]);
    return zones;
}

// Indexed like colLines, in the model's own levels. An entry without a member, or whose joint
// number has no row, keeps 0.
std::vector<int32_t> entryLevelsCm(const Project& project)
{
    std::vector<int32_t> found(static_cast<std::size_t>(usedColLineEntries(project)) + 1, 0);
    const std::unordered_map<int32_t, int32_t> levels = jointLevels(project);
    for (int k = 1; k <= usedColLineEntries(project); ++k) {
        const auto level = levels.find(project.colLineNode[k]);
        if (project.colLines[k] != 0 && level != levels.end())
            found[static_cast<std::size_t>(k)] = level->second;
    }
    return found;
}

// A column number out of range, or a stored zone below 1, counts as zone 1, so callers get a zone
// they can index with.
int16_t zoneOfColumn(const Project& project, int c)
{
    if (c < 1 || c > Project::maxCols)
        return 1;
    return std::max<int16_t>(1, project.colZone[c]);
}

// Every check throws before the assignment at the end, so refused breaks leave the project as it
// was. An empty list needs no column lines and brings back the single zone.
void setZoneBreaks(Project& project, const std::vector<double>& breaks)
{
    if (!breaks.empty()) {
        const std::vector<int32_t> levels = memberLevels(project);
        checkEachBreak(breaks, levels);
        // Zones run from 1 to breaks + 1 and index this directly, so two breaks need four slots,
        // the first unused.
        std::vector<int> members(breaks.size() + 2, 0);
        for (const int32_t level : levels)
            ++members[static_cast<std::size_t>(zoneOfLevel(breaks, level))];
        // Breaks within the height can still enclose no storey: with levels 0, 300 and 600, breaks
        // 3.5 and 4.5 leave zone 2 empty.
        for (std::size_t z = 1; z <= breaks.size() + 1; ++z)
            if (members[z] == 0)
                throw InputError("The zone breaks leave zone " + std::to_string(z) + " ("
                                 + zoneLevelsText(breaks, static_cast<int16_t>(z))
                                 + ") without a column-line member.");
    }
    project.zoneBreaks = breaks;
}

std::vector<double> zoneBreaksFromText(const std::string& text, ZoneListSeparators separators)
{
    std::vector<double> breaks;
    std::size_t at = 0;
    while (true) {
        // The stretch from at to stop holds the separators before the next level, or those left at
        // the end of the text. It is judged before the return below, or the trailing comma of
        // "7.9," would pass unseen.
        const std::size_t start = text.find_first_not_of(" \t,", at);
        const std::size_t stop = start == std::string::npos ? text.size() : start;
        if (separators == ZoneListSeparators::commas) {
            // One comma between two levels; none after the last ("7.9,").
            const auto commas = std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                           text.begin() + static_cast<std::ptrdiff_t>(stop), ',');
            if (!breaks.empty() && (commas > 1 || (start == std::string::npos && commas > 0)))
                throw InputError("The zone levels \"" + text
                                 + "\" leave a level out: a comma stands only between two.");
            if (!breaks.empty() && start != std::string::npos && commas == 0)
                throw InputError("The zone levels \"" + text
                                 + "\" stand apart by blanks, not by a comma.");
        }
        if (start == std::string::npos)
            return breaks;
        const std::size_t end = std::min(text.find_first_of(" \t,", start), text.size());
        const std::string piece = text.substr(start, end - start);
        double value = 0;
        // The fixed format stops at an exponent, so "1e3" leaves characters over and is refused by
        // the ptr test. "inf" does parse, which is why isfinite is asked too.
        const auto [ptr, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value,
                                                  std::chars_format::fixed);
        if (error != std::errc() || ptr != piece.data() + piece.size() || !std::isfinite(value))
            throw InputError("The zone level \"" + piece + "\" is not a number of metres.");
        breaks.push_back(value);
        at = end;
    }
}

std::string zoneBreaksText(const std::vector<double>& breaks)
{
    std::string text;
    for (const double b : breaks)
        text += (text.empty() ? "" : ", ") + metresText(b);
    return text;
}

std::vector<int32_t> storeyLevelsCm(const Project& project)
{
    std::vector<int32_t> levels = memberLevels(project);
    // unique removes only neighbouring duplicates, so the levels must be sorted first.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

std::vector<double> everyNStoreys(const Project& project, int n)
{
    const std::vector<int32_t> levels = storeyLevelsCm(project);
    std::vector<double> breaks;
    // Starting at n leaves out the lowest level, and i + 1 < size the highest, both of which
    // setZoneBreaks would refuse. Levels 0, 300, 600, 900 and 1200 with n = 2 give the one break
    // 6. An n below 1 counts as 1, since a step of 0 would never end.
    for (std::size_t i = static_cast<std::size_t>(std::max(n, 1)); i + 1 < levels.size();
         i += static_cast<std::size_t>(std::max(n, 1)))
        breaks.push_back(levels[i] / 100.0);
    return breaks;
}

// Only builds the error; throwing it is left to the caller.
InputError zoningOverflow(int16_t zone, const std::string& what, const std::string& limit)
{
    return InputError("The zoning gives zone " + std::to_string(zone) + " more than " + what
                      + " (the limit is " + limit + " per zone).");
}

std::string zoneLevelsText(const std::vector<double>& breaks, int16_t zone)
{
    // Zones below 1 are described as the first and those past the last as the top one, which keeps
    // the indexes below in range. With breaks 3 and 6, zone 2 reads breaks[0] and breaks[1].
    const auto zi = static_cast<std::size_t>(std::max<int16_t>(zone, 1));
    if (breaks.empty())
        return "the whole height";
    if (zi == 1)
        return "below " + metresText(breaks[0]) + " m";
    if (zi > breaks.size())
        return "from " + metresText(breaks.back()) + " m up";
    return "from " + metresText(breaks[zi - 2]) + " m to " + metresText(breaks[zi - 1]) + " m";
}

std::string metresText(double metres)
{
    return numberText(metres);
}
