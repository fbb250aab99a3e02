/*
 * Counts and numbers the groups, which are the candidates that carry columns, and finds a group's
 * number from a design record. The counts rest on candCount, so the assignment must come first,
 * and recordGroupNo needs numberGroups to have run since.
 */
#include "grouping/group_numbering.h"

#include "input/numeric_range.h"

#include <algorithm>

int groupCount(const SizeRow& row)
{
    int groups = 0;
    for (int k = 1; k <= usedCandidates(row); ++k)
        groups += row.candCount[k] > 0 ? 1 : 0;
    return groups;
}

int missedCount(const SizeRow& row)
{
    int assigned = 0;
    for (int k = 1; k <= usedCandidates(row); ++k)
        assigned += row.candCount[k];
    return row.colCount - assigned;
}

int16_t numberGroups(SizeRows& rows)
{
    // Runs on across rows: two groups in row 1 and three in row 2 get 1 to 2 and 3 to 5.
    int16_t g = 0;
    for (int r = 1; r <= usedRows(rows); ++r) {
        SizeRow& row = rows.sizeRow[r];
        for (int k = 1; k <= usedCandidates(row); ++k) {
            if (row.candCount[k] > 0) {
                ++g;
                row.groupNo[k] = g;
            }
        }
    }
    return g;
}

int16_t recordGroupNo(const DesignRow& record, const SizeRows& rows)
{
    // An unusable figure becomes 0, which the range test refuses.
    const int16_t r = roundedInt16(record[rec::rowNo]).value_or(0);
    const int16_t k = roundedInt16(record[rec::candNo]).value_or(0);
    if (r < 1 || r > SizeRows::maxRows || k < 1 || k > SizeRow::maxCandidates)
        return 0;
    return rows.sizeRow[r].groupNo[k];
}

std::string groupLabel(char kind, int number)
{
    std::string label(1, kind);
    label += std::to_string(number);
    return label;
}
