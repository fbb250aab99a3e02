#pragma once

#include "grouping/tables.h"
#include "workbook/workbook.h"

// The name of the sheet of the detailing checks.
inline constexpr const char* checksSheetName = "Checks";

// Adds the "Checks" sheet after the workbook's last sheet: a title; one
// line per missed column, whatever the cause (row, column, member, levels,
// section, reason, figure and limit where a check gives them); one line per
// group whose scheduled tie or hoop differs from the file's (the file's and
// the scheduled figures); the storeys above 4 % steel; and the rules
// applied with their clauses. It prints on A4 landscape, one page wide.
// Gives the sheet's number.
int writeChecksSheet(Workbook& workbook, const Tables& tables);
