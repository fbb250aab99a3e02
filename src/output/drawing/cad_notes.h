#pragma once

#include "grouping/bar_schedule.h"
#include "input/project.h"

#include <string>
#include <vector>

// The notes of the column drawing, in this order: "All dimensions in mm
// unless noted", the grades of the design blocks per height zone
// (gradesNote), the clear cover to the main bars, the bar schedule's lap,
// anchorage and hook rules (the notes of bars, the grouping's bar schedule,
// that start "Laps", "Anchorage" and "Cut length"), what the marks ND and M
// mean, and the sections' scale.
std::vector<std::string> drawingNotes(const Project& project, const BarSchedule& bars);

// The concrete and main steel grades of the design blocks of the column
// lines' members: "Concrete M25, main steel Fe415." for one zone or zones
// whose grades are alike, otherwise each zone's grades after its levels
// ("Zone 1 (below 9.5 m): concrete M30, main steel Fe500; zone 2 ..."),
// several grades of a zone joined with "and", lowest first.
std::string gradesNote(const Project& project);
