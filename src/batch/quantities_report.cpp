/*
 * Lays out the steel quantities as fixed-width text. quantitiesReport builds the table from top to
 * bottom, passing each set of figures through line(), then adds the totals sentence and, with
 * zones and a catalogue, the zoning saving. scheduleReportLine stands apart and words a bar
 * schedule's weights as one line. The kg and percent figures are rounded only as they are printed.
 */
#include "batch/quantities_report.h"

#include "grouping/group_numbering.h"
#include "grouping/steel_quantities.h"
#include "grouping/zone_steel.h"
#include "input/zones.h"
#include "output/pictures/steel_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// The label column's width: room for "Z2  300 X 450" with zones.
int labelWidth(const SizeRows& rows)
{
    // "Z2  300 X 450" is 2 + 2 + 9 = 13 characters. The width is a minimum: a longer label is not
    // cut but pushes the rest of its line to the right.
    return rows.nZones > 1 ? 13 : 12;
}

std::string line(int width, const std::string& label, int columns, int groups, int missed,
                 const SteelSum& steel)
{
    // With a label of 13 and figures within their widths a line takes 81 characters, line end
    // included. snprintf cuts what goes past the array, and the line end would be lost first.
    char text[160];
    std::snprintf(text, sizeof text, "%-*s %7d %7d %7d %12.1f %14s %14s\n", width, label.c_str(),
                  columns, groups, missed, steel.mainKg,
                  premiumText(steel.premiumOverLightestPct(), "-").c_str(),
                  premiumText(steel.premiumOverRequiredPct(), "-").c_str());
    return text;
}

// The groups of a height zone: its rows' groups and its circular groups.
int zoneGroups(const Project& project, const SizeRows& rows, int16_t zone)
{
    int groups = 0;
    for (int r = 1; r <= usedRows(rows); ++r)
        if (rows.sizeRow[r].zone == zone)
            groups += groupCount(rows.sizeRow[r]);
    for (int g = 1; g <= usedCircGroups(project); ++g)
        groups += project.circGroup[g].zone == zone ? 1 : 0;
    return groups;
}

} // namespace

std::string quantitiesReport(const Project& project, const ColumnHeights& heights,
                             const SizeRows& rows, const Catalogue* catalogue)
{
    char head[160];
    const int width = labelWidth(rows);
    // These widths must stay the same as those in line(), or the headings no longer stand over
    // their figures.
    std::snprintf(head, sizeof head, "%-*s %7s %7s %7s %12s %14s %14s\n", width, "size", "columns",
                  "groups", "missed", "main kg", "over lightest", "over required");
    std::string text = head;
    const int nRows = usedRows(rows);
    for (int16_t r = 1; r <= nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const SteelSum steel = rowSteel(project, heights, rows, r);
        text += line(width, rowCaption(rows, r), row.colCount, groupCount(row), missedCount(row),
                     steel);
    }
    const BuildingSteel building = buildingSteel(project, heights, rows);
    // The circular line always shows 0 missed columns, and it is left out when the building has no
    // circular column.
    if (building.circular.columns > 0)
        text += line(width, "circular", building.circular.columns, project.nCircGroups, 0,
                     building.circular);
    // The test on nZones is part of the loop's condition, so a single zone prints no zone line.
    // Missed columns are those without an assignment: 40 columns with 37 assigned show 3.
    for (int16_t zone = 1; rows.nZones > 1 && zone <= zoneCount(project); ++zone) {
        const SteelSum steel = zoneSteel(project, heights, rows, zone);
        text += line(width, "zone " + std::to_string(zone), steel.columns,
                     zoneGroups(project, rows, zone), steel.columns - steel.assignedColumns, steel);
    }
    text += line(width, "building", building.all.columns, building.groups, building.missed,
                 building.all);
    // The missed count is worked out from the building's sums, and only a count of exactly 1 takes
    // the singular: "1 missed column", but "0 missed columns".
    char totals[480];
    std::snprintf(totals, sizeof totals,
                  "required %.1f kg: %.1f kg in groups, %.1f kg of the %d missed column%s; "
                  "lightest %.1f kg and the premiums over the columns in groups; ties %.1f kg "
                  "(an estimate for take-off, without overlapping hoops and crossties); design "
                  "lengths: no laps, no anchorage, no wastage\n",
                  building.all.requiredKg, building.all.assignedRequiredKg,
                  building.all.missedRequiredKg,
                  building.all.columns - building.all.assignedColumns,
                  building.all.columns - building.all.assignedColumns == 1 ? "" : "s",
                  building.all.lightestKg, building.all.tieKg);
    text += totals;
    if (rows.nZones > 1 && catalogue != nullptr) {
        const ZoningSaving saving = zoningSaving(project, heights, rows, *catalogue);
        // This tests whether a saving is known, not its size, so a known saving of 0 still prints
        // "saves 0 kg". nearbyint follows the current rounding mode, by default halves to even:
        // 1234.5 prints as 1234.
        if (saving.kg)
            text += "zoning saves "
                + std::to_string(static_cast<long long>(std::nearbyint(*saving.kg)))
                + " kg of lightest steel against one zone\n";
        else
            text += "zoning saving against one zone not known: " + saving.unknown + "\n";
    }
    return text;
}

std::string scheduleReportLine(const BarSchedule& schedule)
{
    char text[480];
    // The weight of ties, hoops and crossties is the total less the main bars: 1000.0 kg in all
    // with 800.0 kg of main bars gives 200.0 kg.
    std::snprintf(text, sizeof text,
                  "bar bending schedule %.1f kg: main bars %.1f kg with laps %.1f kg, anchorage "
                  "%.1f kg and members without a design record %.1f kg (net %.1f kg, as the "
                  "quantities); ties, hoops and crossties %.1f kg; wastage 3 %% %.1f kg apart",
                  schedule.totalKg, schedule.mainKg, schedule.lapKg, schedule.anchorageKg,
                  schedule.gapKg, schedule.netMainKg(), schedule.totalKg - schedule.mainKg,
                  schedule.wastageKg());
    // No line end yet, because the missed columns may follow on the same line; the return adds it
    // in both cases.
    std::string line = text;
    if (schedule.missedColumns > 0)
        line += "; " + std::to_string(schedule.missedColumns)
            + (schedule.missedColumns == 1 ? " column" : " columns") + " in no group not in it";
    return line + "\n";
}
