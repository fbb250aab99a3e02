#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "input/project.h"

#include <string>

// The steel quantities of the current grouping as a short table for a
// reader: one line per size row (size, columns, groups, missed columns,
// main steel in kg, premiums over the lightest and the required steel), one
// for the circular columns when there are any, then the building's totals
// and a line with its required, lightest and tie steel. kg and percent show
// one decimal; a premium without an assigned column shows "-". Lines end in
// LF.
std::string quantitiesReport(const Project& project, const ColumnHeights& heights,
                             const SizeRows& rows);
