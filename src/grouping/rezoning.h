#pragma once

#include "grouping/tables.h"
#include "grouping/view_state.h"

#include <cstdint>
#include <vector>

// The window's work on height zones: a new zoning of the same model, and
// where a zone's rows stand in the row table.

// Groups the model again with new zone breaks (metres; none gives one
// zone): the breaks checked, the column lines condensed zone by zone and
// the rows built and assigned as at start-up; then every new row whose
// zone and size an old row had takes that row's options and, for each
// candidate whose catalogue index the old row listed, the old tick (new
// indexes start ticked, as at start-up), and is assigned again; row 1 is
// selected. Throws InputError for breaks or a zoning it refuses and leaves
// tables as they were. Reports every row figure and the row detail.
Redraw rezone(Tables& tables, const std::vector<double>& breaks);

// The first row of zone z (rows stand zone after zone), or 0 when the
// zone has none.
int16_t firstRowOfZone(const SizeRows& rows, int16_t zone);

// Row r's place in its zone's part of the row table: 1 for the zone's
// first row.
int rowSlot(const SizeRows& rows, int16_t r);
