#pragma once

#include "grouping/size_rows.h"

#include <compare>
#include <cstdint>
#include <vector>

// One column of a size row as the grouping knows it: its key member and
// the steel it requires, mm².
struct RowColumn {
    int16_t member = 0;
    int16_t reqSteel = 0;
    auto operator<=>(const RowColumn&) const = default;
};

// The columns of row, ordered by member then steel. Two rows of the same
// zone and size with the same columns get the same candidates and the same
// assignment from the same ticks: only such a row may take another's ticks
// and options (a new zoning, a saved grouping).
std::vector<RowColumn> rowColumns(const SizeRow& row);
