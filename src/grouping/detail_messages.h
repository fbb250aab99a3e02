#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"

#include <cstdint>
#include <string>

// A message box answering a click on a figure: shown only when its text is
// not empty, under the program's name as title, with a caption saying what
// the list is; a warning (missed columns) shows with a warning icon.
struct DetailMessage {
    bool shown = false;
    std::string caption;
    std::string text;
    bool warning = false;
};

// The captions of the two kinds of list. Both name a column as
// columnJoint does, so a column reads the same in every list.
inline constexpr const char* columnsCaption = "Columns (joint, required steel mm\u00b2)";
inline constexpr const char* missedCaption = "Missed columns (joint, required steel mm\u00b2)";

// The row's columns: columnEntryText for each column, by its columnJoint.
std::string columnListText(const Project& project, const SizeRow& row);

// Click on the count label of candidate k (1..156) of the current row: the
// columns the candidate carries, the group it makes (candCols, which the
// assignment writes with columnEntryText).
DetailMessage onCountLabelClick(const SizeRows& rows, int16_t k);

// Click on the missed figure of row r (0, the heading, shows nothing): the
// row's missed columns, then on a line each the reason of every column
// missed for an undesigned storey or a storey check.
DetailMessage onMissedFigureClick(const Project& project, const SizeRows& rows, int16_t r);

// Click on the column count of row r (0, the heading, shows nothing): all
// columns of the row.
DetailMessage onColumnCountClick(const Project& project, const SizeRows& rows, int16_t r);
