#pragma once

#include "input/input_error.h"
#include "input/project.h"

#include <cstdint>
#include <string>
#include <vector>

// Height zones: the engineer splits the building's height at break levels
// (metres, whatever the file's unit, in the model's own levels: siteOrigin
// is added back to the stored levels before they are compared) and each zone of each column line is
// grouped on its own. Without breaks there is one zone, zone 1.

// The number of zones the project's breaks give: one more than the breaks.
int16_t zoneCount(const Project& project);

// The zone of a member whose lower joint stands at levelCm (a model level,
// whole centimetres): 1 plus the number of breaks b with
// 100 b <= levelCm, compared in double after 100 b is rounded to a
// millionth of a centimetre (so that 1.1 m is 110 cm, not a hair above).
int16_t zoneOfLevel(const std::vector<double>& breaks, int32_t levelCm);

// The level at which zone z starts, as a stored jointCoord y in centimetres
// (100 b of its lower break, rounded as zoneOfLevel rounds it, less
// siteOrigin's y); minus infinity for zone 1 and
// for a zone the breaks do not give.
double zoneStartCm(const Project& project, int16_t zone);

// The zone of every colLines entry 1..nColLineEntries from the level of its
// lower joint (colLineNode); separators and index 0 hold 0. Without breaks
// every member entry is in zone 1.
std::vector<int16_t> entryZones(const Project& project);

// The level of the lower joint (colLineNode) of every colLines entry
// 1..nColLineEntries, in cm in the model's own levels (the stored jointCoord
// y with siteOrigin's y added back, as zoneOfLevel takes them); separators,
// index 0 and a joint not in jointCoord hold 0.
std::vector<int32_t> entryLevelsCm(const Project& project);

// The zone of colRec row c: colZone(c), where 0 (a table filled without
// zones) counts as zone 1.
int16_t zoneOfColumn(const Project& project, int c);

// Checks the breaks against the column lines and stores them in
// project.zoneBreaks. Refused, with one sentence and the project left as
// it was: more than maxZones zones, a break that is not a finite number, a
// break not above the one before it, a break not strictly between the
// lowest and the highest lower-joint level of the column-line members, and
// a zone that holds no column-line member. Throws InputError.
void setZoneBreaks(Project& project, const std::vector<double>& breaks);

// How the levels of a zone list stand apart: in the window's box by commas
// or blanks ("9.5, 18", "9.5 18"); on the command line by commas, so that a
// list reads the same quoted or not (blanks beside a comma are allowed).
enum class ZoneListSeparators {
    commasOrBlanks,
    commas
};

// The one reading of a zone list: the break levels of a text of numbers in
// metres standing apart as separators says (an empty text gives none).
// Throws InputError for a piece that is not a finite decimal number: "The
// zone level "abc" is not a number of metres."; and, with commas, for two
// levels that stand apart by blanks alone: "The zone levels "9.5 18" stand
// apart by blanks, not by a comma."
std::vector<double>
zoneBreaksFromText(const std::string& text,
                   ZoneListSeparators separators = ZoneListSeparators::commasOrBlanks);

// The break levels as a text that zoneBreaksFromText reads back:
// "9.5, 18".
std::string zoneBreaksText(const std::vector<double>& breaks);

// The storey levels of the column lines: the distinct lower-joint levels
// of their members, cm in the model's own levels (siteOrigin's y added
// back), lowest first.
std::vector<int32_t> storeyLevelsCm(const Project& project);

// Breaks every n storeys (n >= 1): the storey levels n, 2n, ... above the
// lowest, in metres, each below the highest storey level (which no break
// may reach). None when the model has no more than n storeys.
std::vector<double> everyNStoreys(const Project& project, int n);

// The refusal of a zoning that overflows a table in one zone, as "The
// zoning gives zone 2 more than " what " (the limit is " limit " per zone)."
InputError zoningOverflow(int16_t zone, const std::string& what, const std::string& limit);

// The levels of zone z as captions and messages give them: "below 9.5 m",
// "from 9.5 m to 18 m", "from 18 m up"; "the whole height" without breaks.
std::string zoneLevelsText(const std::vector<double>& breaks, int16_t zone);

// A level in metres as messages and captions show it ("9.5", "18").
std::string metresText(double metres);
