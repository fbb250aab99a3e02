/*
 * Collects what the grouping leaves out and puts it into words. missedEntries walks the size rows
 * with their present ticks, then the column lines, and takes each reason from the helpers above
 * it; missedWarning condenses that list into one line. The entry itself tells the kinds apart: an
 * empty size marks a member, forChecks a column that fails a check.
 */
#include "grouping/missed_columns.h"

#include "grouping/column_names.h"
#include "grouping/count_text.h"
#include "grouping/covering_rule.h"
#include "input/member_records.h"
#include "input/zones.h"

namespace {

// Why column c of row is in no group: an undesigned storey or a storey
// check the candidate it is placed at fails (the assignment's reason), or
// no candidate covering it.
std::string missedReason(const SizeRow& row, int c)
{
    if (!missReasonOf(row, c).empty())
        return missReasonOf(row, c);
    const std::string steel = std::to_string(row.reqSteel[c]) + " mm\u00b2";
    // Tried with every candidate ticked: 0 means that no further tick can help, only other
    // diameters or spacing; otherwise an unticked candidate would cover the column.
    if (coveringCandidate(row, c, allCandidates(row)).candidate == 0)
        return "no arrangement within the row's diameters and spacing carries " + steel;
    return "no ticked arrangement carries " + steel;
}

// The reason of a member without a design record.
std::string noRecordReason(const Project& project, int32_t member)
{
    for (const UndesignedBlock& block : project.undesignedBlocks)
        if (block.memberNo == member)
            return "its design block was withdrawn: " + block.reason;
    return noDesignRecordReason;
}

} // namespace

std::vector<MissedEntry> missedEntries(const Project& project, const SizeRows& rows)
{
    std::vector<MissedEntry> entries;
    for (int r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const CandidateSet ticked = tickedCandidates(row);
        for (int c = 1; c <= usedColumns(row); ++c) {
            // Worked out here from the ticks, while a check's reason comes from the assignment, so
            // the rows must have been assigned with these same ticks before.
            const Placement placement = coveringCandidate(row, c, ticked);
            if (placement.assigned())
                continue;
            entries.push_back({row.zone, sizeText(row.sizeB, row.sizeD),
                               columnJoint(project, row, c), row.memberNo[c], missedReason(row, c),
                               !missReasonOf(row, c).empty(), static_cast<int16_t>(r), c});
        }
    }
    const MemberRecords records(project);
    const std::vector<int16_t> zones = entryZones(project);
    // The entry count is capped at the table's size, so a larger count cannot read past colLines.
    const int n = std::min<int>(project.nColLineEntries, Project::maxColLineEntries);
    for (int k = 1; k <= n; ++k) {
        const int32_t member = project.colLines[k];
        if (member == 0 || records.first(member) != 0)
            continue;
        // An entry beyond the end of the zone list falls to zone 1.
        const int16_t zone = static_cast<std::size_t>(k) < zones.size() ? zones[k] : 1;
        // The empty size is what missedWarning counts members by; row and rowColumn keep their 0.
        entries.push_back({zone, "", 0, member, noRecordReason(project, member)});
    }
    return entries;
}

std::string missedWarning(const std::vector<MissedEntry>& entries)
{
    int columns = 0;
    int checks = 0;
    int members = 0;
    // The size is tested first, because a member's forChecks is false and it would otherwise count
    // as a column.
    for (const MissedEntry& entry : entries)
        ++(entry.size.empty() ? members : entry.forChecks ? checks : columns);
    std::vector<std::string> parts;
    if (columns > 0)
        parts.push_back(countText(columns, "column is", "columns are")
                        + " in no group (no ticked arrangement carries "
                        + (columns == 1 ? "its" : "their") + " steel)");
    if (checks > 0)
        parts.push_back(countText(checks, "column fails", "columns fail") + " a storey check");
    if (members > 0)
        parts.push_back(
            countText(members, "member of a column line has", "members of column lines have")
            + " no design record");
    if (parts.empty())
        return "";
    std::string text = "warning: " + parts.front();
    // The last part is joined by "and", those between by a comma: with three parts, i = 1 gets ",
    // " and i = 2 gets " and ".
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}
