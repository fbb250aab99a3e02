#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "input/project.h"

#include <nlohmann/json.hpp>

// The steel quantities of the current grouping as one JSON object, numbers
// unrounded: "rows" (one object per size row in row order), "groups"
// (rectangular then circular, in label order) and "building" (both kinds of
// column). A premium without an assigned column is null.
nlohmann::json quantitiesSummary(const Project& project, const ColumnHeights& heights,
                                 const SizeRows& rows);
