#pragma once

#include "grouping/bar_schedule.h"
#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"
#include "workbook/workbook.h"

// The name of the steel quantities sheet.
inline constexpr const char* quantitiesSheetName = "Quantities";

// Adds the "Quantities" sheet after the workbook's last sheet and fills it
// from the current grouping: a heading row, then per size row one line per
// group (its label as the groups are numbered, section, arrangement,
// columns, total height in m, main kg, the schedule's main kg with laps
// and anchorage (groupMainKg, summed on every subtotal and total line), and
// tie kg) and the row's subtotal with
// its missed columns, required and lightest steel and both premiums; the
// circular groups and their subtotal; with height zones one total per zone;
// the building's totals, with zones followed by what zoning saves in
// lightest steel (zoningSaving, or why it is not known); below the table, the rules behind the
// figures; then each row's curve (the least main steel for 1, 2, ... groups
// and its premium over the lightest) as a small table headed "Curve, row "
// and the row's caption, all in one native scatter chart above the tables.
// kg and percent show one decimal, a
// premium without an assigned column shows "–", an unknown tie "–". The sheet
// prints landscape, one page wide. Gives the sheet's number. Throws
// WorkbookError when the workbook refuses a cell.
int writeQuantitiesSheet(Workbook& workbook, const Project& project, const ColumnHeights& heights,
                         const SizeRows& rows, const Catalogue& catalogue,
                         const BarSchedule& schedule);
