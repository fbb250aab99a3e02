#pragma once

#include "grouping/size_rows.h"

#include <array>
#include <cstdint>
#include <string>

// The row's "No of Groups" figure: its candidates 1..nCand that carry
// columns (candCount(k) > 0).
int groupCount(const SizeRow& row);

// The row's "Missed Columns" figure: colCount less the columns its
// candidates 1..nCand carry.
int missedCount(const SizeRow& row);

// Numbers the groups: every candidate k (1..nCand) of rows 1..nRows that
// carries columns (candCount(k) > 0), in row and candidate order, gets
// groupNo(k) = 1, 2, 3 ...; other candidates keep their groupNo. Returns the
// number of groups.
int16_t numberGroups(SizeRows& rows);

// A group's label: kind ('C' rectangular, 'O' circular, 'c' on a Groups
// cell) and its number, as "C3".
std::string groupLabel(char kind, int number);

// The group number of the candidate that a design record's rowNo and candNo
// name (assignColumns writes them on a column's key record), or 0 when they
// name none.
int16_t recordGroupNo(const DesignRow& record, const SizeRows& rows);
