/*
 * Gathers what the detailing checks have to report on the current grouping and words it for the
 * report and the status line. checkFindings goes row by row: first the candidates that carry
 * columns, whose own tie and hoop figures are compared with the scheduled ones, then the columns,
 * placed again by coveringCandidate to give either a miss or steel warnings. Circular groups
 * follow and add tie and hoop changes alone. candCount, groupNo and the rows' storeys are read as
 * they stand, so assignment, numbering and storey attachment must come first. The two text
 * functions work from the finished CheckFindings.
 */
#include "grouping/check_findings.h"

#include "grouping/count_text.h"
#include "grouping/covering_rule.h"
#include "grouping/group_numbering.h"
#include "grouping/schedule_details.h"
#include "grouping/scheduled_ties.h"
#include "grouping/storey_checks.h"

namespace {

// The strings that CheckMiss::rule holds. A check without a case here gives an empty rule, so a
// new check needs its own case.
const char* ruleName(DetailCheck check)
{
    switch (check) {
    case DetailCheck::steelRatio:
        return "steelRatio";
    case DetailCheck::spacingOnB:
        return "spacingOnB";
    case DetailCheck::spacingOnD:
        return "spacingOnD";
    case DetailCheck::hoopSpacing:
        return "hoopSpacing";
    case DetailCheck::notDesigned:
        return "notDesigned";
    default:
        return "";
    }
}

// Describes one missed column. An undesigned storey takes precedence over a failed check: the rule
// becomes notDesigned, the member stays the row's own for the column and value stays 0.
CheckMiss missOf(const Project& project, const SizeRow& row, int16_t r, int c,
                 const Placement& placement)
{
    CheckMiss miss;
    miss.row = r;
    miss.column = c;
    miss.member = row.memberNo[c];
    miss.reason = missReasonOf(row, c);
    miss.rule =
        ruleName(notDesignedOf(row, c).empty() ? placement.failed : DetailCheck::notDesigned);
    const StoreyFinding found = firstFailingStorey(row, placement.candidate, c);
    // The figures come from the first storey that fails with the placed candidate, and its member
    // replaces the one set above. A hoop failure without such a storey still reports its limit,
    // with value left at 0.
    if (notDesignedOf(row, c).empty() && found.storey >= 0) {
        const int record = row.storeys[static_cast<std::size_t>(found.storey)].record;
        miss.member = static_cast<int32_t>(project.designRec[record][rec::memberNo]);
        const StoreyFigures& storey = row.storeys[static_cast<std::size_t>(found.storey)];
        // One differing side is enough: a 300 X 400 storey in a 300 X 450 row sets the flag.
        miss.sectionChanges = storey.sizeB != row.sizeB || storey.sizeD != row.sizeD;
        miss.value = found.finding.value;
        miss.limit = found.finding.limit;
    } else if (placement.failed == DetailCheck::hoopSpacing) {
        miss.limit = leastHoopSpacing;
    }
    // The search covers unticked candidates too. If candidate 4 failed and 6 is the lowest that
    // covers and passes, the flag is set; if none passes, the result is 0, which is never above
    // the placed candidate.
    const int16_t lightest = lightestCandidate(row, c);
    miss.heavierPasses = lightest > placement.candidate;
    return miss;
}

void addChange(std::vector<ScheduledChange>& list, const std::string& label, int16_t fileDia,
               int16_t fileSpacing, int16_t dia, int16_t spacing)
{
    // A difference in diameter or in spacing alone makes an entry: 8 at 200 against 8 at 150 is
    // listed, equal pairs are not.
    if (fileDia != dia || fileSpacing != spacing)
        list.push_back({label, fileDia, fileSpacing, dia, spacing});
}

} // namespace

int CheckFindings::heavierCount() const
{
    int n = 0;
    for (const CheckMiss& miss : missedForChecks)
        n += miss.heavierPasses ? 1 : 0;
    return n;
}

CheckFindings checkFindings(const Project& project, const SizeRows& rows)
{
    CheckFindings findings;
    findings.notDesigned = project.undesignedBlocks;
    for (int16_t r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const CandidateSet ticked = tickedCandidates(row);
        for (int k = 1; k <= usedCandidates(row); ++k) {
            // A candidate without columns makes no group, and its groupNo may be left over from an
            // earlier numbering, so it must not be labelled.
            if (row.candCount[k] <= 0)
                continue;
            const std::string label = groupLabel('C', row.groupNo[k]);
            const GroupTie tie = rectGroupTie(row, k);
            addChange(findings.scheduledTies, label, row.candTie[0][k], row.candTie[1][k], tie.dia,
                      tie.spacing);
            if (hasCandConf(row, k))
                addChange(findings.scheduledHoops, label, row.candConf[0][k], row.candConf[1][k],
                          tie.hoop.dia, tie.hoop.spacing);
        }
        for (int c = 1; c <= usedColumns(row); ++c) {
            const Placement placement = coveringCandidate(row, c, ticked);
            if (!placement.assigned()) {
                // A column can be unassigned with an empty reason, and is then left out, so this
                // list can be shorter than the row's missed columns.
                if (!missReasonOf(row, c).empty())
                    findings.missedForChecks.push_back(missOf(project, row, r, c, placement));
                continue;
            }
            const int k = placement.candidate;
            // firstStorey has a closing entry after the last column, so c + 1 is valid for that
            // column too. Equal bounds mean no storeys and no warning.
            for (int s = row.firstStorey[c]; s < row.firstStorey[c + 1]; ++s) {
                const StoreyFigures& storey = row.storeys[static_cast<std::size_t>(s)];
                // The steel area is the group's, but the section is the storey's own, so one
                // column can be warned in a smaller storey and not in the others, or several times
                // under one label.
                if (steelRatioWarned(row.candArea[k], storey.sizeB, storey.sizeD))
                    findings.warnings.push_back(
                        {groupLabel('C', row.groupNo[k]),
                         static_cast<int32_t>(project.designRec[storey.record][rec::memberNo]),
                         steelRatioPct(row.candArea[k], storey.sizeB, storey.sizeD)});
            }
        }
    }
    // A circular group's number is its index in circGroup, so these labels do not continue the C
    // numbers.
    for (int g = 1; g <= usedCircGroups(project); ++g) {
        const CircGroup& group = project.circGroup[g];
        const GroupTie tie = circGroupTie(group);
        const std::string label = groupLabel('O', g);
        addChange(findings.scheduledTies, label, group.tieDia, group.tieSpacing, tie.dia,
                  tie.spacing);
        if (group.hasConfining())
            addChange(findings.scheduledHoops, label, group.confDia, group.confSpacing,
                      tie.hoop.dia, tie.hoop.spacing);
    }
    return findings;
}

// Counts of zero are written out; only the part in brackets is dropped when no column has a
// heavier candidate that passes.
std::string checkCountsText(const CheckFindings& findings)
{
    std::string text = "checks: " + countText(findings.notDesigned.size(), "member", "members")
        + " not designed, " + countText(findings.missedForChecks.size(), "column", "columns")
        + " missed for detailing";
    if (const int heavier = findings.heavierCount(); heavier > 0)
        text += " (" + std::to_string(heavier) + " would take a heavier candidate)";
    text += ", " + countText(findings.scheduledTies.size(), "group's tie", "groups' ties") + " and "
        + countText(findings.scheduledHoops.size(), "hoop", "hoops")
        + " scheduled apart from the file's, "
        + countText(findings.warnings.size(), "storey", "storeys") + " above 4 % steel";
    return text;
}

// Only missedForChecks decides between the two forms. Steel warnings and changed ties or hoops do
// not alter this line.
std::string checksStatusText(const CheckFindings& findings)
{
    if (findings.missedForChecks.empty())
        return "checks: all pass";
    std::string text = "checks: " + countText(findings.missedForChecks.size(), "column", "columns")
        + " missed for detailing \u2014 see the missed list";
    bool sections = false;
    for (const CheckMiss& miss : findings.missedForChecks)
        sections = sections || miss.sectionChanges;
    if (sections)
        text += "; zones at section changes may cure it";
    if (const int heavier = findings.heavierCount(); heavier > 0)
        text += ". " + countText(static_cast<std::size_t>(heavier), "column", "columns")
            + " would take a heavier candidate: Optimise at 0 % or untick the failing one";
    return text;
}
