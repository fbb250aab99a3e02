/*
 * Fills a size row's candidate list from the arrangement selection and sets its ticks.
 * selectRowArrangements selects from the row's own figures, stores the result and only then makes
 * the checks, which need the stored candidates.
 */
#include "grouping/row_selection.h"

#include "grouping/storey_checks.h"

#include <algorithm>

std::string spacingText(int16_t spacingIdx)
{
    if (spacingIdx < 0 || spacingIdx >= static_cast<int>(spacingChoices.size()))
        return "";
    return spacingChoices[spacingIdx];
}

void storeSelection(SizeRow& row, const Selection& selection)
{
    row.nCand = selection.nCand;
    row.firstFit = selection.firstFit;
    // Positions beyond the new nCand keep what a longer selection left there, so readers must stop
    // at nCand.
    for (int k = 1; k <= selection.nCand; ++k) {
        row.candArea[k] = selection.candArea[k];
        row.candArr[k] = selection.candArr[k];
        row.candSpacing[k] = selection.candSpacing[k];
    }
}

void selectRowArrangements(SizeRow& row, const Catalogue& catalogue)
{
    storeSelection(row,
                   selectArrangements(row.sizeB, row.sizeD, row.minSteel, row.maxSteel,
                                      row.allowDia, spacingText(row.spacingIdx), row.cover,
                                      catalogue));
    precomputeChecks(row, catalogue);
}

int tickByIndex(SizeRow& row, const std::vector<int16_t>& ticked)
{
    const int n = usedCandidates(row);
    const auto holds = [](auto begin, auto end, int16_t index) {
        return std::find(begin, end, index) != end;
    };
    for (int k = 1; k <= n; ++k)
        row.candOn[k] = holds(ticked.begin(), ticked.end(), row.candArr[k]) ? 1 : 0;
    // Positions count from 1. With candArr 4, 7, 9 and ticked 7, 20, the ticks become 0, 1, 0 and
    // the result is 1.
    const auto offered = row.candArr.begin() + 1;
    int missing = 0;
    for (const int16_t index : ticked)
        missing += holds(offered, offered + n, index) ? 0 : 1;
    return missing;
}
