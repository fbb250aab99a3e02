#pragma once

#include "grouping/size_rows.h"
#include "grouping/tables.h"
#include "input/project.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

// What the reader found, as one JSON object: the counts, unitFactor, the
// tables (rows 1 to their counts) and missedMembers. Floats are written so
// that they read back to the same 32-bit value.
nlohmann::json projectSummary(const Project& project);

// The height zones as a JSON array, one object per zone: "from" and "to",
// its break levels in metres as given (null at the open ends), "rows", the
// number of its size rows, and its "mainKg" and "lightestKg".
nlohmann::json zonesSummary(const Project& project, const ColumnHeights& heights, const SizeRows& rows);

// The size rows 1..nRows as a JSON array: each row's sizes, columns,
// steel limits, candidates with their counts, ticks, ties and group numbers,
// and its group and missed figures; with more than one zone also its
// "zone".
nlohmann::json sizeRowsSummary(const SizeRows& rows);

// Numbers the groups of the size rows, then prints the project summary with
// a "sizeRows" array, the "quantities" object and with zone breaks a
// "zones" array and the building's "zoningSavingKg" (null when the building
// without zones overflows a table) as one JSON object and a line end on out.
void writeSummary(Tables& tables, std::ostream& out);
