#include "grouping/row_selection.h"

#include <algorithm>

std::string spacingText(int16_t spacingIdx)
{
    if (spacingIdx < 0 || spacingIdx >= static_cast<int>(spacingChoices.size()))
        return "";
    return spacingChoices[static_cast<std::size_t>(spacingIdx)];
}

void storeSelection(SizeRow& row, const Selection& selection)
{
    row.nCand = selection.nCand;
    row.firstFit = selection.firstFit;
    for (int k = 1; k <= selection.nCand; ++k) {
        row.candArea[k] = selection.candArea[k];
        row.candArr[k] = selection.candArr[k];
        row.candSpacing[k] = selection.candSpacing[k];
    }
}

void selectRowArrangements(SizeRow& row, const Catalogue& catalogue)
{
    storeSelection(row,
                   selectArrangements(row.sizeB, row.minSteel, row.maxSteel, row.allowDia,
                                      spacingText(row.spacingIdx), clearCover, catalogue));
}

int tickByIndex(SizeRow& row, const std::vector<int16_t>& ticked, const std::vector<int16_t>& known,
                int16_t unknownTick)
{
    const auto holds = [](const std::vector<int16_t>& list, int16_t index) {
        return std::find(list.begin(), list.end(), index) != list.end();
    };
    const int n = usedCandidates(row);
    for (int k = 1; k <= n; ++k) {
        const int16_t index = row.candArr[k];
        row.candOn[k] = holds(ticked, index) ? 1 : holds(known, index) ? 0 : unknownTick;
    }
    int missing = 0;
    for (const int16_t index : ticked) {
        bool offered = false;
        for (int k = 1; k <= n && !offered; ++k)
            offered = row.candArr[k] == index;
        missing += offered ? 0 : 1;
    }
    return missing;
}
