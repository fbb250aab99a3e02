#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "grouping/steel_quantities.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"

#include <cstdint>
#include <optional>

// What the height zones cost and save in steel.

// The steel of height zone z: its size rows' columns in row order, then its
// circular columns in colRec order. Without zones zone 1 is the building.
SteelSum zoneSteel(const Project& project, const ColumnHeights& heights, const SizeRows& rows,
                   int16_t zone);

// The lightest main steel of the building grouped without zones, as the
// start-up groups it (every diameter allowed, the start-up spacing): the
// same column lines condensed over their whole height, on a copy of the
// project. Nothing when the building without zones overflows a table.
std::optional<double> lightestWithoutZonesKg(const Project& project, const Catalogue& catalogue);

// What zoning saves: lightestWithoutZonesKg less the building's lightest
// main steel with its zones. Nothing as lightestWithoutZonesKg.
std::optional<double> zoningSavingKg(const Project& project, const ColumnHeights& heights,
                                     const SizeRows& rows, const Catalogue& catalogue);
