#pragma once

#include "grouping/tables.h"
#include "grouping/view_state.h"

#include <cstdint>
#include <string>
#include <vector>

// The window's work on height zones: a new zoning of the same model, and
// where a zone's rows stand in the row table.

// What a new zoning did: what to draw, and how many rows kept their ticks.
struct Rezoned {
    Redraw redraw;
    int rowsKept = 0;
};

// Groups the model again with new zone breaks (metres; none gives one
// zone) exactly as the start-up does (groupWithZones, from the start-up's
// options); then every new row whose zone, size and columns (rowColumns)
// an old row had takes that old row's options and ticks and is assigned
// again, so that no row gets ticks its columns did not earn; row 1 is
// selected. Throws InputError for breaks or a zoning it refuses and leaves
// tables as they were. Reports every row figure and the row detail.
Rezoned rezone(Tables& tables, const std::vector<double>& breaks);

// What a new zoning says: "Grouped in 3 zones, 13 size rows; 5 rows kept
// their ticks" (singular where the count is 1).
std::string rezonedText(const SizeRows& rows, int rowsKept);

// The first row of zone z (rows stand zone after zone), or 0 when the
// zone has none.
int16_t firstRowOfZone(const SizeRows& rows, int16_t zone);

// Row r's place in its zone's part of the row table: 1 for the zone's
// first row.
int rowSlot(const SizeRows& rows, int16_t r);
