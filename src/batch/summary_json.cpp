#include "batch/summary_json.h"

#include "grouping/check_findings.h"
#include "grouping/schedule_details.h"

#include "batch/quantities_json.h"
#include "batch/schedule_json.h"
#include "grouping/bar_schedule.h"
#include "grouping/group_numbering.h"
#include "grouping/zone_steel.h"
#include "input/zones.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

namespace {

// A float as the double of its shortest decimal form, so that the JSON text
// reads back to the same float.
nlohmann::json floatJson(float value)
{
    std::array<char, 32> buffer {};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double shortest = 0;
    std::from_chars(buffer.data(), written.ptr, shortest);
    return shortest;
}

// Columns first to last of rows 1..count.
template <size_t N>
nlohmann::json floatRows(const std::array<DesignRow, N>& table, int count, int first, int last)
{
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= count; ++i) {
        nlohmann::json row = nlohmann::json::array();
        for (int column = first; column <= last; ++column)
            row.push_back(floatJson(table[i][column]));
        rows.push_back(std::move(row));
    }
    return rows;
}

template <typename Table>
nlohmann::json intList(const Table& table, int count)
{
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(table[i]);
    return list;
}

// colLevel columns first to last of every column.
nlohmann::json colLevelJson(const Project& project, int first, int last)
{
    nlohmann::json rows = nlohmann::json::array();
    for (int c = 1; c <= usedCols(project); ++c) {
        nlohmann::json row = nlohmann::json::array();
        for (int column = first; column <= last; ++column)
            row.push_back(project.colLevel[c][column]);
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::json circGroupJson(const Project& project, bool withConfining)
{
    nlohmann::json groups = nlohmann::json::array();
    for (int g = 1; g <= usedCircGroups(project); ++g) {
        const CircGroup& c = project.circGroup[g];
        nlohmann::json group = {{"dia", c.dia},       {"area", c.area},
                                {"barDia", c.barDia}, {"nBars", c.nBars},
                                {"tieDia", c.tieDia}, {"tieSpacing", c.tieSpacing},
                                {"cols", c.cols}};
        const GroupTie tie = circGroupTie(c);
        group["schedTie"] = {tie.dia, tie.spacing};
        group["schedHoop"] = {tie.hoop.dia, tie.hoop.spacing, tie.hoop.length};
        if (withConfining) {
            group["confDia"] = c.confDia;
            group["confSpacing"] = c.confSpacing;
            group["confLength"] = c.confLength;
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// What the reader found, as one JSON object: analysisVersion (null when the
// banner names none), the counts, unitFactor,
// designCode, the tables (rows 1 to their counts: designRec and colRec
// columns 0 to 13, colLevel columns 1 to 3) and missedMembers. Only when some
// design record has confining figures: designConf and colConf (columns 14 to
// 16 of each row), colConfLevel (colLevel columns 4 to 6) and each circular
// group's confDia, confSpacing and confLength. Floats are written so that
// they read back to the same 32-bit value.
nlohmann::json projectSummary(const Project& project)
{
    nlohmann::json j;
    j["analysisVersion"] = project.analysisVersion.empty()
        ? nlohmann::json()
        : nlohmann::json(project.analysisVersion);
    j["unitFactor"] = floatJson(project.unitFactor);
    j["nJoints"] = project.nJoints;
    j["nMembers"] = project.nMembers;
    j["nBeta90"] = project.nBeta90;
    j["nDesign"] = project.nDesign;
    j["nColLineEntries"] = project.nColLineEntries;
    j["nCols"] = project.nCols;
    j["nCircGroups"] = project.nCircGroups;
    j["beta90List"] = intList(project.beta90List, usedBeta90(project));
    j["colLines"] = intList(project.colLines, usedColLineEntries(project));
    j["colLineNode"] = intList(project.colLineNode, usedColLineEntries(project));
    j["designCode"] = project.designCode;
    j["designRec"] = floatRows(project.designRec, usedDesign(project), 0, rec::arrangementNo);
    j["colRec"] = floatRows(project.colRec, usedCols(project), 0, rec::arrangementNo);
    j["colLevel"] = colLevelJson(project, level::rowSteel, level::rowTieSpacing);
    const bool withConfining = hasConfiningData(project);
    if (withConfining) {
        j["designConf"] =
            floatRows(project.designRec, usedDesign(project), rec::confDia, rec::confLength);
        j["colConf"] = floatRows(project.colRec, usedCols(project), rec::confDia, rec::confLength);
        j["colConfLevel"] = colLevelJson(project, level::rowConfDia, level::rowConfLength);
    }
    j["circGroup"] = circGroupJson(project, withConfining);
    j["missedMembers"] = project.missedMembers;
    return j;
}

// The height zones as a JSON array, one object per zone: "from" and "to",
// its break levels in metres as given (null at the open ends), "rows", the
// number of its size rows, and its "mainKg" and "lightestKg".
nlohmann::json zonesSummary(const Project& project, const ColumnHeights& heights,
                            const SizeRows& rows)
{
    nlohmann::json zones = nlohmann::json::array();
    const std::vector<double>& breaks = project.zoneBreaks;
    for (int16_t z = 1; z <= zoneCount(project); ++z) {
        const auto zi = static_cast<std::size_t>(z);
        int zoneRows = 0;
        for (int r = 1; r <= usedRows(rows); ++r)
            zoneRows += rows.sizeRow[r].zone == z ? 1 : 0;
        zones.push_back(
            {{"from", z == 1 ? nlohmann::json() : nlohmann::json(breaks[zi - 2])},
             {"to", zi > breaks.size() ? nlohmann::json() : nlohmann::json(breaks[zi - 1])},
             {"rows", zoneRows}});
        const SteelSum steel = zoneSteel(project, heights, rows, z);
        zones.back()["mainKg"] = steel.mainKg;
        zones.back()["lightestKg"] = steel.lightestKg;
    }
    return zones;
}

// The size rows 1..nRows as a JSON array: each row's sizes, columns,
// steel limits, candidates with their counts, ticks, ties and group numbers,
// and its group and missed figures; with more than one zone also its
// "zone"; with withConfining also candConf, the [diameter, spacing, length]
// of each candidate's confining hoop.
nlohmann::json sizeRowsSummary(const SizeRows& rows, bool withConfining)
{
    nlohmann::json list = nlohmann::json::array();
    for (int r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const int nCols = usedColumns(row);
        const int nCand = usedCandidates(row);
        nlohmann::json candTie = nlohmann::json::array();
        nlohmann::json schedTie = nlohmann::json::array();
        nlohmann::json schedHoop = nlohmann::json::array();
        for (int k = 1; k <= nCand; ++k) {
            candTie.push_back({row.candTie[0][k], row.candTie[1][k]});
            const GroupTie tie = rectGroupTie(row, k);
            schedTie.push_back({tie.dia, tie.spacing});
            schedHoop.push_back({tie.hoop.dia, tie.hoop.spacing, tie.hoop.length});
        }
        nlohmann::json entry = {{"sizeB", row.sizeB},
                                {"sizeD", row.sizeD},
                                {"colCount", row.colCount},
                                {"memberNo", intList(row.memberNo, nCols)},
                                {"reqSteel", intList(row.reqSteel, nCols)},
                                {"maxSteel", row.maxSteel},
                                {"minSteel", row.minSteel},
                                {"nCand", row.nCand},
                                {"firstFit", row.firstFit},
                                {"candArr", intList(row.candArr, nCand)},
                                {"candArea", intList(row.candArea, nCand)},
                                {"candSpacing", intList(row.candSpacing, nCand)},
                                {"candCount", intList(row.candCount, nCand)},
                                {"candOn", intList(row.candOn, nCand)},
                                {"candTie", candTie},
                                {"schedTie", schedTie},
                                {"schedHoop", schedHoop},
                                {"groups", groupCount(row)},
                                {"missed", missedCount(row)},
                                {"missedCols", row.missedCols},
                                {"groupNo", intList(row.groupNo, nCand)}};
        if (withConfining) {
            nlohmann::json candConf = nlohmann::json::array();
            for (int k = 1; k <= nCand; ++k)
                candConf.push_back({row.candConf[0][k], row.candConf[1][k], row.candConf[2][k]});
            entry["candConf"] = std::move(candConf);
        }
        if (rows.nZones > 1)
            entry["zone"] = row.zone;
        list.push_back(std::move(entry));
    }
    return list;
}

// The detailing checks as the summary gives them: "notDesigned" [{member,
// reason}], "missedForChecks" [{member, rule, value, limit}],
// "scheduledTies" and "scheduledHoops" [{label, fileDia, fileSpacing, dia,
// spacing}] and "warnings" [{label, member, pct}].
nlohmann::json checksSummary(const CheckFindings& findings)
{
    nlohmann::json notDesigned = nlohmann::json::array();
    for (const UndesignedBlock& block : findings.notDesigned)
        notDesigned.push_back({{"member", block.memberNo}, {"reason", block.reason}});
    nlohmann::json missed = nlohmann::json::array();
    for (const CheckMiss& miss : findings.missedForChecks)
        missed.push_back({{"member", miss.member},
                          {"rule", miss.rule},
                          {"value", miss.value},
                          {"limit", miss.limit}});
    const auto changes = [](const std::vector<ScheduledChange>& list) {
        nlohmann::json out = nlohmann::json::array();
        for (const ScheduledChange& c : list)
            out.push_back({{"label", c.label},
                           {"fileDia", c.fileDia},
                           {"fileSpacing", c.fileSpacing},
                           {"dia", c.dia},
                           {"spacing", c.spacing}});
        return out;
    };
    nlohmann::json warnings = nlohmann::json::array();
    for (const SteelWarning& w : findings.warnings)
        warnings.push_back({{"label", w.label}, {"member", w.member}, {"pct", w.pct}});
    return {{"notDesigned", std::move(notDesigned)},
            {"missedForChecks", std::move(missed)},
            {"scheduledTies", changes(findings.scheduledTies)},
            {"scheduledHoops", changes(findings.scheduledHoops)},
            {"warnings", std::move(warnings)}};
}

// The building optimum as the summary gives it: "premium" (P), "groups"
// (over the rectangular rows), "rowGroups" (per row), "mainKg", "budgetKg"
// and "curves" (per row, the least kg for 1, 2, ... groups; [] for a row
// without a curve).
nlohmann::json optimalSummary(const BuildingOptimum& optimum)
{
    nlohmann::json curves = nlohmann::json::array();
    for (const RowCurve& curve : optimum.curves) {
        nlohmann::json kg = nlohmann::json::array();
        for (const CurvePoint& point : curve.points)
            kg.push_back(point.kg);
        curves.push_back(std::move(kg));
    }
    return {{"premium", optimum.premium.percent()}, {"groups", optimum.groups},
            {"rowGroups", optimum.rowGroups},       {"mainKg", optimum.mainKg},
            {"budgetKg", optimum.budgetKg},         {"curves", std::move(curves)}};
}

} // namespace

std::string projectSummaryJson(const Project& project)
{
    return projectSummary(project).dump();
}

void writeSummary(const Tables& tables, std::ostream& out, const BuildingOptimum* optimal)
{
    nlohmann::json summary = projectSummary(tables.project);
    summary["sizeRows"] = sizeRowsSummary(tables.rows, hasConfiningData(tables.project));
    summary["quantities"] =
        nlohmann::json::parse(quantitiesSummary(tables.project, tables.heights, tables.rows));
    if (!tables.project.zoneBreaks.empty()) {
        summary["zones"] = zonesSummary(tables.project, tables.heights, tables.rows);
        const ZoningSaving saving =
            zoningSaving(tables.project, tables.heights, tables.rows, tables.catalogue);
        nlohmann::json& building = summary["quantities"]["building"];
        building["zoningSavingKg"] = saving.kg ? nlohmann::json(*saving.kg) : nlohmann::json();
        if (!saving.kg)
            building["zoningSavingUnknown"] = saving.unknown;
    }
    summary["bbs"] = scheduleSummary(barSchedule(tables.project, tables.rows, tables.catalogue));
    summary["checks"] = checksSummary(checkFindings(tables.project, tables.rows));
    if (optimal != nullptr)
        summary["optimal"] = optimalSummary(*optimal);
    out << summary.dump() << "\n";
}
