#pragma once

#include "grouping/size_rows.h"
#include "grouping/view_state.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"

#include <cstdint>

// Places every column c of size row r (1..nRows) by the covering rule
// (coveringCandidate among the ticked candidates): the lowest candidate k
// with candOn(k) = 1 and reqSteel(c) <= candArea(k), the column missed when
// it fails a storey check with k or has an undesigned storey; and brings up
// to date what depends on it:
// - designRec of the column's key record: rowNo = r, candNo = k,
//   arrangementNo = candArr(k); all three 0 when the column gets no candidate;
// - candCount(k), candCols(k) ("  " node " ( " reqSteel " )" per column),
//   candTie(k): the tie of the group's column with the smallest tie spacing
//   below 1000 (tie spacing 1000 and the old diameter when there is none);
//   candConf(k): the confining hoop of the group's column with the smallest
//   confining spacing and the longest confining length of its columns, over
//   the columns with confining figures (0, 0, 0 when there are none);
// - schedTie(k), schedHoop(k): the scheduled tie and hoop (scheduledTie,
//   scheduledHoop over the least width of the group's storeys and the
//   bars of candEntry(k));
// - missedCols ("   " member " ( " reqSteel " )" per missed column) and
//   missReason(c) (checkReason) of each column missed for a check;
// - candOn(k) = 0 for a candidate left without columns, unless a column is
//   missed there for a check: the engineer then sees it and unticks it;
// - in view: cells 1..nCand (count caption, label shown for a group, box
//   cleared otherwise), row r's group and missed figures (with how many are
//   missed for checks), and the blink
//   timer, which follows the row processed last; when the timer stops, the
//   "Missed Columns" heading shows steadily, red when some row has missed
//   columns.
// A row number outside 1..nRows changes nothing; a column whose key record
// lies outside the design table (makeSizeRows refuses such a file) is missed.
Redraw assignColumns(Project& project, SizeRows& rows, int16_t r, ViewState& view);

// The start-up work on the size rows: for every row, in order, the
// arrangement selection, every candidate ticked, then assignColumns.
Redraw assignAllRows(Project& project, SizeRows& rows, const Catalogue& catalogue, ViewState& view);
