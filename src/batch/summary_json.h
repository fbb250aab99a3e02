#pragma once

#include "grouping/building_optimum.h"
#include "grouping/size_rows.h"
#include "grouping/tables.h"
#include "input/project.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

// What the reader found, as one JSON object: the counts, unitFactor,
// designCode, the tables (rows 1 to their counts: designRec and colRec
// columns 0 to 13, colLevel columns 1 to 3) and missedMembers. Only when some
// design record has confining figures: designConf and colConf (columns 14 to
// 16 of each row), colConfLevel (colLevel columns 4 to 6) and each circular
// group's confDia, confSpacing and confLength. Floats are written so that
// they read back to the same 32-bit value.
nlohmann::json projectSummary(const Project& project);

// The height zones as a JSON array, one object per zone: "from" and "to",
// its break levels in metres as given (null at the open ends), "rows", the
// number of its size rows, and its "mainKg" and "lightestKg".
nlohmann::json zonesSummary(const Project& project, const ColumnHeights& heights,
                            const SizeRows& rows);

// The size rows 1..nRows as a JSON array: each row's sizes, columns,
// steel limits, candidates with their counts, ticks, ties and group numbers,
// and its group and missed figures; with more than one zone also its
// "zone"; with withConfining also candConf, the [diameter, spacing, length]
// of each candidate's confining hoop.
nlohmann::json sizeRowsSummary(const SizeRows& rows, bool withConfining);

// The building optimum as the summary gives it: "premium" (P), "groups"
// (over the rectangular rows), "rowGroups" (per row), "mainKg", "budgetKg"
// and "curves" (per row, the least kg for 1, 2, ... groups; [] for a row
// without a curve).
nlohmann::json optimalSummary(const BuildingOptimum& optimum);

// Numbers the groups of the size rows, then prints the project summary with
// a "sizeRows" array, the "quantities" object, with zone breaks a "zones"
// array and the building's "zoningSavingKg" (null when the building without
// zones overflows a table), and, when an optimum was applied, the "optimal"
// object as one JSON object and a line end on out.
void writeSummary(Tables& tables, std::ostream& out, const BuildingOptimum* optimal = nullptr);
