/*
 * Lists a size row's columns in sorted order, so that two rows compare equal whatever order their
 * columns stand in.
 */
#include "grouping/row_columns.h"

#include <algorithm>

std::vector<RowColumn> rowColumns(const SizeRow& row)
{
    std::vector<RowColumn> columns;
    for (int c = 1; c <= usedColumns(row); ++c)
        columns.push_back({row.memberNo[c], row.reqSteel[c]});
    std::sort(columns.begin(), columns.end());
    return columns;
}
