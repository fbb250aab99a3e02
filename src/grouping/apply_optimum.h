#pragma once

#include "grouping/building_optimum.h"
#include "grouping/tables.h"
#include "grouping/view_state.h"

#include <cstdint>
#include <vector>

// Ticks exactly the candidates of ticked (numbers of row r, 1..nRows) and
// assigns the row again; another row number changes nothing.
Redraw applyRowSet(Tables& tables, int16_t r, const std::vector<int16_t>& ticked);

// Applies the optimum to every row: a row with a curve takes the set of its
// chosen number of groups, a row without one every candidate ticked; each
// row is assigned again. Then the current row is selected again, so the
// cells show its ticks and counts.
Redraw applyOptimum(Tables& tables, const BuildingOptimum& optimum);

// Point g (1..) of row r's curve applied to the row, then the row selected
// again when it is the current one; nothing for a point the curve lacks.
Redraw applyCurvePoint(Tables& tables, int16_t r, const RowCurve& curve, int g);
