#pragma once

#include "grouping/bar_schedule.h"
#include "input/project.h"
#include "workbook/workbook.h"

// The name of the bar bending schedule's sheet.
inline constexpr const char* scheduleSheetName = "Bar bending schedule";

// Adds the "Bar bending schedule" sheet after the workbook's last sheet: a
// title, one heading row (group, storey, mark, diameter, shape, A, B, C,
// number per column, columns, number, cut length, length, kg), one line per
// mark in the schedule's order, the group and storey on the first line of
// each storey, a line above each new group, every figure a number; then the totals
// by diameter, the building's total with its laps, anchorage and members
// without a record, the net main steel, the wastage on its own line, the
// count of columns left out, and the notes. Columns are as wide as their
// widest entry; it prints on A4 landscape, one page wide, its title and
// heading rows on every page. Gives the sheet's number.
int writeScheduleSheet(Workbook& workbook, const Project& project, const BarSchedule& schedule);

// text broken at blanks into lines of at most width characters (a longer
// word stands alone on its line): wrapText at every blank.
std::vector<std::string> wrappedLines(const std::string& text, std::size_t width);
