/*
 * Turns the window's events into changes of the size rows and the view state, and gathers in a
 * Redraw what must be drawn again. A change of option reaches its change handler, which writes it
 * to the current row, selects the arrangements again, lays out the cells, ticks every candidate
 * and assigns the columns. Selecting a row runs the other way, from the row into the controls, and
 * inSelect then keeps the change handlers from writing back. The handlers share curRow and
 * inSelect, and test for a current row before they edit it.
 */
#include "grouping/row_handlers.h"

#include "grouping/assign_columns.h"
#include "grouping/row_selection.h"

namespace {

bool hasCurrentRow(const Tables& ctx)
{
    return currentRow(ctx.rows) != nullptr;
}

// The selected row, to change; the caller has made sure there is one.
SizeRow& editedRow(Tables& ctx)
{
    return ctx.rows.sizeRow[ctx.rows.curRow];
}

// Ticks every candidate of the current row, box and flag.
Redraw tickAll(Tables& ctx)
{
    Redraw redraw;
    SizeRow& row = editedRow(ctx);
    tickAllCandidates(row);
    // The boxes are set directly and not through onCandidateTick, which would assign the columns
    // once per candidate; the callers assign once afterwards.
    for (int k = 1; k <= row.nCand; ++k) {
        ctx.view.cell[k].boxTicked = true;
        redraw.cells.set(k);
    }
    return redraw;
}

// After a change of the current row's options: select its arrangements
// again, lay out its cells, tick every candidate and assign the columns.
Redraw reselectCurrentRow(Tables& ctx)
{
    SizeRow& row = editedRow(ctx);
    // The selection comes first because it renews nCand, which the layout and the ticking run
    // over. storeSelection leaves candOn alone, so the layout shows old ticks until tickAll
    // overwrites them. The assignment is last, to meet the new candidates and ticks.
    selectRowArrangements(row, ctx.catalogue);
    Redraw redraw = layOutRowCells(ctx.view, row);
    redraw |= tickAll(ctx);
    redraw |= assignColumns(ctx.project, ctx.rows, ctx.rows.curRow, ctx.view);
    return redraw;
}

} // namespace

Redraw layOutRowCells(ViewState& view, const SizeRow& row)
{
    Redraw redraw;
    redraw.rowDetail = true;
    for (int n = 1; n <= ViewState::nCells; ++n) {
        view.cell[n].boxShown = false;
        view.cell[n].labelShown = false;
    }
    for (int k = 1; k <= row.nCand; ++k) {
        view.cell[k].boxShown = true;
        view.cell[k].boxTicked = row.candOn[k] != 0;
    }
    redraw.cells.set();
    // set() also raised bit 0, but cells count from 1.
    redraw.cells.reset(0);
    return redraw;
}

Redraw showCountLabels(ViewState& view, const SizeRow& row)
{
    Redraw redraw;
    for (int k = 1; k <= row.nCand; ++k) {
        // A candidate with a count of 0 is skipped, not hidden, so layOutRowCells has to run first
        // to hide old labels.
        if (row.candCount[k] > 0) {
            view.cell[k].countCaption = std::to_string(row.candCount[k]);
            view.cell[k].labelShown = true;
            redraw.cells.set(k);
        }
    }
    return redraw;
}

Redraw setDiameterBox(Tables& ctx, int16_t d, int16_t value)
{
    if (d < 1 || d > 5 || ctx.view.diaBox[d] == value)
        return {};
    ctx.view.diaBox[d] = value;
    Redraw redraw;
    redraw.options = true;
    redraw |= onDiameterChanged(ctx, d, value);
    return redraw;
}

Redraw setSpacingIndex(Tables& ctx, int16_t index)
{
    if (ctx.view.spacingIndex == index)
        return {};
    ctx.view.spacingIndex = index;
    Redraw redraw;
    redraw.options = true;
    redraw |= onSpacingChanged(ctx, index);
    return redraw;
}

Redraw onSelect(Tables& ctx, int16_t i)
{
    Redraw redraw;
    if (rowAt(ctx.rows, i) == nullptr)
        return redraw;
    ViewState& view = ctx.view;
    // Without this flag the first control that differs would select the row's arrangements again
    // and tick them all, and the row's stored ticks would be lost.
    view.inSelect = true;

    // Before the first selection curRow is 0, which stands for the heading.
    view.figure[ctx.rows.curRow].groupFramed = false;
    redraw.rowFigures.set(ctx.rows.curRow);
    ctx.rows.curRow = i;
    // Set after the old frame is cleared, so selecting the row that is already current leaves it
    // framed.
    view.figure[i].groupFramed = true;
    redraw.rowFigures.set(i);

    const SizeRow& row = ctx.rows.sizeRow[i];
    for (int16_t d = 1; d <= 5; ++d)
        redraw |= setDiameterBox(ctx, d, row.allowDia[d]);
    redraw |= setSpacingIndex(ctx, row.spacingIdx);

    redraw |= layOutRowCells(view, row);
    redraw |= showCountLabels(view, row);
    view.inSelect = false;
    return redraw;
}

Redraw onDiameterChanged(Tables& ctx, int16_t d, int16_t value)
{
    if (d < 1 || d > 5)
        return {};
    // Stored here as well as in setDiameterBox, because a user's click calls this handler
    // directly. The view takes the value even when the row does not.
    ctx.view.diaBox[d] = value;
    if (ctx.view.inSelect || !hasCurrentRow(ctx))
        return {};
    editedRow(ctx).allowDia[d] = value;
    return reselectCurrentRow(ctx);
}

Redraw onDiameterMouseUp(Tables& ctx, int16_t /*d*/)
{
    Redraw redraw = onSelect(ctx, ctx.rows.curRow);
    // Ticks set by hand do not outlive this call, even if the release changed no option.
    redraw |= onAutoSelect(ctx);
    return redraw;
}

Redraw onSpacingChanged(Tables& ctx, int16_t index)
{
    ctx.view.spacingIndex = index;
    if (ctx.view.inSelect || !hasCurrentRow(ctx))
        return {};
    editedRow(ctx).spacingIdx = index;
    return reselectCurrentRow(ctx);
}

Redraw onAutoSelect(Tables& ctx)
{
    if (!hasCurrentRow(ctx))
        return {};
    Redraw redraw = tickAll(ctx);
    redraw |= assignColumns(ctx.project, ctx.rows, ctx.rows.curRow, ctx.view);
    return redraw;
}

Redraw onApplyOptionsToAllRows(Tables& ctx)
{
    if (!hasCurrentRow(ctx))
        return {};
    const int16_t current = ctx.rows.curRow;
    const SizeRow& source = ctx.rows.sizeRow[current];
    Redraw redraw;
    for (int16_t r = 1; r <= usedRows(ctx.rows); ++r) {
        SizeRow& row = ctx.rows.sizeRow[r];
        // The current row is the source and must not change during the loop. A row with equal
        // options is passed over to keep its ticks.
        if (r == current
            || (row.allowDia == source.allowDia && row.spacingIdx == source.spacingIdx))
            continue;
        row.allowDia = source.allowDia;
        row.spacingIdx = source.spacingIdx;
        selectRowArrangements(row, ctx.catalogue);
        tickAllCandidates(row);
        redraw |= assignColumns(ctx.project, ctx.rows, r, ctx.view);
    }
    // The view's cells and blinking are the current row's again.
    redraw |= assignColumns(ctx.project, ctx.rows, current, ctx.view);
    redraw |= onSelect(ctx, current);
    return redraw;
}

Redraw onClear(Tables& ctx)
{
    if (!hasCurrentRow(ctx))
        return {};
    SizeRow& row = editedRow(ctx);
    // Only the ticks go; the candidates stay, so onAutoSelect can tick them again without a new
    // selection.
    for (int k = 1; k <= row.nCand; ++k)
        row.candOn[k] = 0;
    return assignColumns(ctx.project, ctx.rows, ctx.rows.curRow, ctx.view);
}

Redraw onCandidateTick(Tables& ctx, int16_t k, bool value)
{
    Redraw redraw;
    if (k < 1 || k > ViewState::nCells)
        return redraw;
    ctx.view.cell[k].boxTicked = value;
    redraw.cells.set(k);
    if (ctx.view.inSelect || !hasCurrentRow(ctx))
        return redraw;
    editedRow(ctx).candOn[k] = value ? 1 : 0;
    redraw |= assignColumns(ctx.project, ctx.rows, ctx.rows.curRow, ctx.view);
    return redraw;
}

Redraw onKeyPressed(Tables& ctx, KeyCode key)
{
    if ((key != KeyCode::up && key != KeyCode::down) || !hasCurrentRow(ctx))
        return {};
    return layOutRowCells(ctx.view, editedRow(ctx));
}

Redraw onRowStep(Tables& ctx, int step)
{
    const int next = ctx.rows.curRow + step;
    // With no current row curRow may be 0, and a step of +1 would reach row 1; the first test
    // stops an arrow key from making the first selection.
    if (!hasCurrentRow(ctx) || rowAt(ctx.rows, next) == nullptr)
        return {};
    return onSelect(ctx, static_cast<int16_t>(next));
}

Redraw onTimerTick(ViewState& view)
{
    view.blinkOn = !view.blinkOn;
    // The heading copies blinkOn instead of being toggled itself, so the two cannot drift apart.
    view.missedHeadingShown = view.blinkOn;
    Redraw redraw;
    redraw.missedHeading = true;
    return redraw;
}
