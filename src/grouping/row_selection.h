#pragma once

#include "grouping/size_rows.h"
#include "reinforcement/catalogue.h"
#include "reinforcement/selection.h"

#include <cstdint>
#include <string>
#include <vector>

// The text of entry spacingIdx (0..7) of the minimum-spacing list; the empty
// text (no minimum) for an index outside the list.
std::string spacingText(int16_t spacingIdx);

// Makes the selection the row's candidate list: nCand, firstFit and
// positions 1..nCand of candArea, candArr and candSpacing. The row's other
// fields (ticks, assignment, group numbers) are not touched.
void storeSelection(SizeRow& row, const Selection& selection);

// Runs the arrangement selection for the row from its sizeB, sizeD,
// minSteel, maxSteel, allowDia, spacingIdx and cover, stores it, and makes
// the checks of its candidates in its columns' storeys (precomputeChecks).
void selectRowArrangements(SizeRow& row, const Catalogue& catalogue);

// Ticks exactly the row's candidates whose catalogue index (candArr) ticked
// holds; gives how many indexes of ticked no candidate has.
int tickByIndex(SizeRow& row, const std::vector<int16_t>& ticked);
