#pragma once

#include "input/project.h"

#include <string>
#include <vector>

// The zoning that breaks the building at every level where some column's
// section changes, so that each zone's columns keep one section.
struct SectionZones {
    std::vector<double> breaks; // metres, rising
    // One sentence for each level left out because the zoning it makes is
    // refused (too many zones, sizes or circular columns in a zone):
    // "The break at 7.9 m at a section change is left out: " and the refusal.
    std::vector<std::string> dropped;
};

// The breaks of a project as read (its columns not yet condensed): the
// lower-joint levels of the column-line members whose section (sides
// ordered) differs from the member below them with a record, taken from the
// bottom up, each kept when the zoning with the breaks kept so far and it
// condenses and groups (setZoneBreaks, condenseColumns, makeSizeRows,
// buildCircGroups on a copy), dropped otherwise. The project is not changed.
SectionZones zonesAtSectionChanges(const Project& project);
