#pragma once

#include "grouping/building_optimum.h"
#include "grouping/tables.h"
#include "input/project.h"

#include <iosfwd>
#include <string>

// What the reader found, as the text of one JSON object: analysisVersion
// (the banner's version of the analysis program, null when it names none), the counts,
// unitFactor, designCode, the tables (rows 1 to their counts: designRec and
// colRec columns 0 to 13, colLevel columns 1 to 3) and missedMembers. Only
// when some design record has confining figures: designConf and colConf
// (columns 14 to 16 of each row), colConfLevel (colLevel columns 4 to 6) and
// each circular group's confDia, confSpacing and confLength; every circular
// group's scheduled tie and hoop (schedTie [dia, spacing], schedHoop [dia,
// spacing, length]). Floats are
// written so that they read back to the same 32-bit value.
std::string projectSummaryJson(const Project& project);

// Prints the project summary with a "sizeRows" array (the group numbers as
// numbering left them), the "quantities" object, the bar bending schedule's
// "bbs" object (scheduleSummary), the detailing checks' "checks" object
// (checkFindings: notDesigned, missedForChecks, scheduledTies,
// scheduledHoops, warnings), with zone breaks a "zones"
// array and the building's "zoningSavingKg" (null when it is not known,
// with the reason as "zoningSavingUnknown"), and, when an optimum was applied, the "optimal"
// object as one JSON object and a line end on out.
void writeSummary(const Tables& tables, std::ostream& out,
                  const BuildingOptimum* optimal = nullptr);
