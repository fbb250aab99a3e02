#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "input/project.h"

#include <string>

// The steel quantities of the current grouping as the text of one JSON object, numbers
// unrounded: "rows" (one object per size row in row order), "groups"
// (rectangular then circular, in label order) and "building" (both kinds of
// column). A premium without an assigned column is null.
std::string quantitiesSummary(const Project& project, const ColumnHeights& heights,
                              const SizeRows& rows);
