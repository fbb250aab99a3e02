#include "grouping/row_selection.h"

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
