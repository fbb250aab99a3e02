/*
 * Sets out the steel of the grouping as fixed-width text. The size lines take their sums from
 * rowSteel, the circular and building lines from a single buildingSteel result, and all of them
 * pass through line. Its column widths are those of the heading, so the two format strings must
 * change together.
 */
#include "output/quantities_report.h"

#include "grouping/group_numbering.h"
#include "grouping/steel_quantities.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

std::string percentText(const std::optional<double>& value)
{
    if (!value)
        return "-";
    char text[32];
    // The plus flag writes the sign of a gain as well: 12.34 gives "+12.3 %".
    std::snprintf(text, sizeof text, "%+.1f %%", *value);
    return text;
}

std::string line(const std::string& label, int columns, int groups, int missed,
                 const SteelSum& steel)
{
    char text[160];
    std::snprintf(text, sizeof text, "%-12s %7d %7d %7d %12.1f %14s %14s\n", label.c_str(), columns,
                  groups, missed, steel.mainKg, percentText(steel.premiumOverLightestPct()).c_str(),
                  percentText(steel.premiumOverRequiredPct()).c_str());
    return text;
}

} // namespace

std::string quantitiesReport(const Project& project, const ColumnHeights& heights,
                             const SizeRows& rows)
{
    char head[160];
    std::snprintf(head, sizeof head, "%-12s %7s %7s %7s %12s %14s %14s\n", "size", "columns",
                  "groups", "missed", "main kg", "over lightest", "over required");
    std::string text = head;
    // Holds the count to the table's bounds: a negative one gives no size lines, and one that is
    // too large stops at maxRows.
    const int nRows = std::clamp<int>(rows.nRows, 0, SizeRows::maxRows);
    for (int16_t r = 1; r <= nRows; ++r) {
        const SizeRow& row = rows.sizeRow[static_cast<std::size_t>(r)];
        const SteelSum steel = rowSteel(project, heights, rows, r);
        text += line(sizeText(row.sizeB, row.sizeD), row.colCount, groupCount(row),
                     missedCount(row), steel);
    }
    const BuildingSteel building = buildingSteel(project, heights, rows);
    if (building.circular.columns > 0)
        text += line("circular", building.circular.columns, project.nCircGroups, 0,
                     building.circular);
    text += line("building", building.all.columns, building.groups, building.missed, building.all);
    char totals[200];
    std::snprintf(totals, sizeof totals,
                  "required %.1f kg, lightest %.1f kg, ties %.1f kg (an estimate); design "
                  "lengths: no laps, no anchorage, no wastage\n",
                  building.all.requiredKg, building.all.lightestKg, building.all.tieKg);
    return text + totals;
}
