#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "grouping/steel_quantities.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"

#include <cstdint>
#include <optional>
#include <string>

// What the height zones cost and save in steel.

// The steel of height zone z: its size rows' columns in row order, then its
// circular columns in colRec order. Without zones zone 1 is the building.
SteelSum zoneSteel(const Project& project, const ColumnHeights& heights, const SizeRows& rows,
                   int16_t zone);

// The steel figures of the building grouped without zones, as the
// start-up groups it (every diameter allowed, the start-up spacing): the
// same column lines condensed over their whole height, on a copy of the
// project. Nothing when the building without zones overflows a table.
std::optional<SteelSum> steelWithoutZones(const Project& project, const Catalogue& catalogue);

// What zoning saves in lightest steel, or why it is not known.
struct ZoningSaving {
    std::optional<double> kg;
    std::string unknown; // why kg is not known; empty when it is
};

// What zoning saves: the lightest main steel of the building without zones
// less the building's with its zones. The lightest steel leaves out the
// columns that no candidate covers and passes, so the two are compared
// only when both leave out the same required steel (to 1 kg): not known
// when the building without zones leaves out more or overflows a table.
ZoningSaving zoningSaving(const Project& project, const ColumnHeights& heights,
                          const SizeRows& rows, const Catalogue& catalogue);
