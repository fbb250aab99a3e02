/*
 * Turns the steel sums of the current grouping into JSON text. The sums come from rowSteel,
 * groupSteel and buildingSteel; the helpers here give them their keys and leave the values
 * unrounded, and quantitiesSummary joins the three parts and dumps them without indentation.
 */
#include "batch/quantities_json.h"

#include "grouping/steel_quantities.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

// An empty optional becomes null and not 0, so that a reader can tell a premium that does not
// exist from a premium of nothing.
nlohmann::json optionalJson(const std::optional<double>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json rowsJson(const Project& project, const ColumnHeights& heights, const SizeRows& rows)
{
    nlohmann::json list = nlohmann::json::array();
    // Size rows count from 1 and JSON arrays from 0: row 1 becomes element 0 of the list.
    for (int16_t r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const SteelSum steel = rowSteel(project, heights, rows, r);
        list.push_back({{"sizeB", row.sizeB},
                        {"sizeD", row.sizeD},
                        {"mainKg", steel.mainKg},
                        {"requiredKg", steel.requiredKg},
                        {"lightestKg", steel.lightestKg},
                        {"tieKg", steel.tieKg},
                        {"missedRequiredKg", steel.missedRequiredKg},
                        {"premiumOverLightestPct", optionalJson(steel.premiumOverLightestPct())},
                        {"premiumOverRequiredPct", optionalJson(steel.premiumOverRequiredPct())}});
        // The key is there only with more than one zone, so a reader of the JSON must not count on
        // it. list.back() is the object just pushed for this row.
        if (rows.nZones > 1)
            list.back()["zone"] = row.zone;
    }
    return list;
}

nlohmann::json groupsJson(const Project& project, const ColumnHeights& heights,
                          const SizeRows& rows)
{
    nlohmann::json list = nlohmann::json::array();
    for (const GroupSteel& group : groupSteel(project, heights, rows))
        list.push_back({{"label", group.label},
                        {"columnCount", group.steel.columns},
                        {"heightMm", group.steel.heightMm},
                        {"mainKg", group.steel.mainKg},
                        {"tieKg", group.steel.tieKg},
                        {"tieUnknown", group.steel.tieUnknown}});
    return list;
}

} // namespace

std::string quantitiesSummary(const Project& project, const ColumnHeights& heights,
                              const SizeRows& rows)
{
    // The building's sums take in the circular columns, which have no entry under "rows", so the
    // rows' figures need not add up to these.
    const SteelSum all = buildingSteel(project, heights, rows).all;
    const nlohmann::json summary = {
        {"rows", rowsJson(project, heights, rows)},
        {"groups", groupsJson(project, heights, rows)},
        {"building",
         {{"mainKg", all.mainKg},
          {"requiredKg", all.requiredKg},
          {"lightestKg", all.lightestKg},
          {"tieKg", all.tieKg},
          {"premiumOverLightestPct", optionalJson(all.premiumOverLightestPct())},
          {"premiumOverRequiredPct", optionalJson(all.premiumOverRequiredPct())}}}};
    return summary.dump();
}
