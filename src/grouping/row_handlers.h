#pragma once

#include "grouping/key_code.h"
#include "grouping/tables.h"
#include "grouping/view_state.h"

#include <cstdint>

// The reactions to the window's events on the size rows. Each handler
// changes the size rows and the view state and reports what the window must
// draw again; the window forwards its events and draws, nothing more.
// Handlers that work on the current row do nothing while there is none
// (curRow outside 1..nRows).
//
// Wiring: a user's click on diameter box d calls onDiameterChanged(d, new
// value) and then, on the mouse release, onDiameterMouseUp(d); a new choice
// in the spacing list calls onSpacingChanged; the release over candidate box
// k calls onCandidateTick(k, its new value). Values the program sets go
// through setDiameterBox and setSpacingIndex, never straight into the view.
// Start-up: grouping/start_up.h.

// "Select" of row i (1..nRows; another index changes nothing): frames the
// row's group figure, copies the row's diameters and spacing into the option
// controls (their change handlers run and, inSelect being true, do nothing),
// lays out the row's cells and shows its ticks and count labels.
Redraw onSelect(Tables& ctx, int16_t i);

// The value of diameter box d (1..5) became value (1 ticked, 0 clear), by the
// user or by code. Unless inSelect or without a current row: the row takes
// it, its arrangements are selected again, all ticked, and assigned.
Redraw onDiameterChanged(Tables& ctx, int16_t d, int16_t value);

// Mouse released over diameter box d: select the current row again, then
// Auto Select.
Redraw onDiameterMouseUp(Tables& ctx, int16_t d);

// The spacing list's index became index, by the user or by code. Unless
// inSelect or without a current row: as onDiameterChanged, for the row's
// spacingIdx.
Redraw onSpacingChanged(Tables& ctx, int16_t index);

// "Auto Select": every candidate of the current row ticked, then assigned.
Redraw onAutoSelect(Tables& ctx);

// "Apply to all rows": every other row takes the current row's allowed
// diameters and minimum spacing; a row whose options change has its
// arrangements selected again, all ticked, and is assigned, as a change of
// its own options would; rows that have them already stay as they are.
Redraw onApplyOptionsToAllRows(Tables& ctx);

// "Clear ": every candidate of the current row switched off, then assigned,
// so every column is missed.
Redraw onClear(Tables& ctx);

// Mouse released over the box of candidate k (1..156), whose value the click
// has made value: unless inSelect, the current row's candOn(k) takes it and
// the row is assigned again.
Redraw onCandidateTick(Tables& ctx, int16_t k, bool value);

// Key pressed in the drawing area: arrow up and arrow down lay out the
// current row's cells again (which hides their count labels); any other key
// does nothing.
Redraw onKeyPressed(Tables& ctx, KeyCode key);

// Left or right arrow key (step -1 or +1): the neighbouring row is selected
// as its "Select" button would; nothing at either end of the row table.
Redraw onRowStep(Tables& ctx, int step);

// Timer tick: the "Missed Columns" heading is shown on odd ticks and hidden
// on even ones.
Redraw onTimerTick(ViewState& view);

// Set by code, as the window would: a change of value raises the control's
// change handler at once (onDiameterChanged, onSpacingChanged); setting the
// value it already has raises nothing.
Redraw setDiameterBox(Tables& ctx, int16_t d, int16_t value);
Redraw setSpacingIndex(Tables& ctx, int16_t index);

// What laying out the row detail view does to the cells: every cell's box
// and label hidden, then the boxes of candidates 1..nCand shown with the
// value candOn(k). Their count labels stay hidden until a caller shows them.
Redraw layOutRowCells(ViewState& view, const SizeRow& row);

// Shows the count label of every candidate k (1..nCand) of the row that
// carries columns, with candCount(k) as its caption; other labels are left
// as they are.
Redraw showCountLabels(ViewState& view, const SizeRow& row);
