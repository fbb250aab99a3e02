/*
 * Sums reinforcement steel over one height zone, and finds what zoning saves by grouping the
 * building a second time with its zone breaks removed. zoningSaving takes that second figure from
 * steelWithoutZones, which works on its own heap copy of the project and leaves the caller's
 * tables as they were, then subtracts the zoned figure unless the two cover different columns.
 */
#include "grouping/zone_steel.h"

#include "grouping/row_selection.h"
#include "grouping/start_up.h"
#include "input/circ_groups.h"
#include "input/condensation.h"
#include "input/input_error.h"
#include "input/zones.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

SteelSum zoneSteel(const Project& project, const ColumnHeights& heights, const SizeRows& rows,
                   int16_t zone)
{
    SteelSum sum;
    const int nRows = std::clamp<int>(rows.nRows, 0, SizeRows::maxRows);
    for (int r = 1; r <= nRows; ++r)
        if (rows.sizeRow[r].zone == zone)
            sum.add(rowSteel(project, heights, rows, static_cast<int16_t>(r)));
    const int nCols = usedCols(project);
    for (int c = 1; c <= nCols; ++c)
        if (isCircular(project.colRec[c]) && zoneOfColumn(project, c) == zone)
            sum.add(circColumnSteel(project, heights, c));
    return sum;
}

std::optional<SteelSum> steelWithoutZones(const Project& project, const Catalogue& catalogue)
{
    const auto whole = std::make_unique<Project>(project);
    // The breaks must go before condenseColumns runs: heights, size rows and circular groups are
    // each made from the condensed copy.
    whole->zoneBreaks.clear();
    const auto rows = std::make_unique<SizeRows>();
    std::optional<ColumnHeights> heights;
    try {
        condenseColumns(*whole);
        heights.emplace(*whole);
        makeSizeRows(*whole, *heights, *rows, ViewState {}.diaBox, startSpacingIdx);
        buildCircGroups(*whole);
    } catch (const InputError&) {
        return std::nullopt;
    }
    // Arrangements are chosen only after the rows exist and before buildingSteel sums them.
    for (int r = 1; r <= rows->nRows; ++r)
        selectRowArrangements(rows->sizeRow[r], catalogue);
    return buildingSteel(*whole, *heights, *rows).all;
}

ZoningSaving zoningSaving(const Project& project, const ColumnHeights& heights,
                          const SizeRows& rows, const Catalogue& catalogue)
{
    const std::optional<SteelSum> whole = steelWithoutZones(project, catalogue);
    if (!whole)
        return {std::nullopt, "the building without zones overflows a table"};
    const SteelSum zoned = buildingSteel(project, heights, rows).all;
    // Positive when the building without zones leaves out more steel: 500 kg there against 200 kg
    // here gives 300, so no saving is reported, while 200.6 against 200 stays within the 1 kg
    // tolerance.
    const double leftOut = whole->unplaceableRequiredKg - zoned.unplaceableRequiredKg;
    if (leftOut > 1) {
        char reason[160];
        std::snprintf(reason, sizeof reason,
                      "without zones %.0f kg more required steel is in columns that no "
                      "arrangement covers and passes, so the lightest steel covers other columns",
                      leftOut);
        return {std::nullopt, reason};
    }
    return {whole->lightestKg - zoned.lightestKg, ""};
}
