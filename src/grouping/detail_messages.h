#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"

#include <cstdint>
#include <string>

// A message box answering a click on a figure: shown only when its text is
// not empty. An empty title means the toolkit's default title.
struct DetailMessage {
    bool shown = false;
    std::string text;
    std::string title;
};

// The title of the candidate and missed-column messages.
inline constexpr const char* detailTitle = "    by ZENTAK";

// One column of a column list: "  " node " ( " reqSteel " )".
std::string columnEntryText(float node, int16_t reqSteel);

// The row's columns: columnEntryText for each column, the node being the
// lower joint in designRec of the column's key record (0 for a key record
// outside the design table).
std::string columnListText(const Project& project, const SizeRow& row);

// Click on the count label of candidate k (1..156) of the current row: the
// columns the candidate carries.
DetailMessage onCountLabelClick(const SizeRows& rows, int16_t k);

// Click on the missed figure of row r (0, the heading, shows nothing): the
// row's missed columns.
DetailMessage onMissedFigureClick(const SizeRows& rows, int16_t r);

// Click on the column count of row r (0, the heading, shows nothing): all
// columns of the row, under the toolkit's default title.
DetailMessage onColumnCountClick(const Project& project, const SizeRows& rows, int16_t r);
