#pragma once

#include "grouping/tables.h"
#include "grouping/view_state.h"
#include "input/line_source.h"

#include <cstdint>
#include <string>
#include <vector>

// The start-up choice of the minimum-spacing list: "50". The allowable
// diameters start all ticked, as ViewState holds them.
inline constexpr int16_t startSpacingIdx = 1;

// The spacing list takes its start-up choice while no row exists yet, so
// nothing else changes.
Redraw setStartOptions(Tables& tables);

// The start-up's first step: reads the ANL file at anlPath (from source,
// when given, the file named anlPath) into tables.project, then
// setStartOptions. Throws InputError for a file it cannot use.
Redraw openProject(Tables& tables, const std::string& anlPath);
Redraw openProject(Tables& tables, const std::string& anlPath, LineSource& source);

// The start-up from the condensed columns on: the size rows with the view's
// allowable diameters and spacing, the circular groups, the column heights,
// the catalogue, every row's candidates selected, all ticked and assigned,
// then row 1 selected.
// Throws InputError for columns the size rows or circular groups refuse.
Redraw groupColumns(Tables& tables);

// The start-up's second step, the one grouping of a project read: the zone
// breaks (metres; none gives one zone, see input/zones.h), condenseColumns
// zone by zone, then groupColumns. Throws InputError for breaks or a
// zoning it refuses and for columns the grouping refuses.
Redraw groupWithZones(Tables& tables, const std::vector<double>& zoneBreaks);

// The whole start-up without a window: openProject, then groupWithZones.
// Throws InputError for a file it cannot use and for breaks or a zoning it
// refuses.
void startUp(Tables& tables, const std::string& anlPath,
             const std::vector<double>& zoneBreaks = {});
