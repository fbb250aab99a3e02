#pragma once

#include "grouping/bar_schedule.h"
#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"

#include <string>

// The steel quantities of the current grouping as a short table for a
// reader: one line per size row (size, columns, groups, missed columns,
// main steel in kg, premiums over the lightest and the required steel), one
// for the circular columns when there are any, then the building's totals
// and a line with its required, lightest and tie steel. With height zones
// the rows carry their zone ("Z2  300 X 450"), one line per zone stands
// before the building's, and, given the catalogue, a last line says what
// zoning saves in lightest steel (zoningSavingKg). kg and percent show one
// decimal; a premium without an assigned column shows "-". Lines end in LF.
std::string quantitiesReport(const Project& project, const ColumnHeights& heights,
                             const SizeRows& rows, const Catalogue* catalogue = nullptr);

// The report's line on the bar bending schedule: its total, its main bars
// with the parts due to laps, anchorage and members without a design
// record, the net main steel, the ties, the wastage apart and, when there
// are any, the columns in no group it leaves out; kg with one decimal. Ends
// in LF.
std::string scheduleReportLine(const BarSchedule& schedule);
