/*
 * Builds a new zoning in a copy of the tables and moves it into place only when it is complete, so
 * that an exception on the way leaves the caller's tables untouched. Rows that come out unchanged
 * get their options and ticks back from the old tables before row 1 is selected. The remaining
 * functions word the result and find a zone's rows.
 */
#include "grouping/rezoning.h"

#include "grouping/assign_columns.h"
#include "grouping/count_text.h"
#include "grouping/row_columns.h"
#include "grouping/row_handlers.h"
#include "grouping/row_selection.h"
#include "grouping/start_up.h"

#include <algorithm>
#include <memory>

namespace {

// The old row of the same zone, size and columns, or nullptr.
const SizeRow* sameRow(const SizeRows& old, const SizeRow& row)
{
    const SizeRow* same = rowAt(old, rowOfSize(old, row.zone, row.sizeB, row.sizeD));
    // Zone and size alone are not enough: a moved break can leave a row both and still change its
    // columns.
    return same != nullptr && rowColumns(*same) == rowColumns(row) ? same : nullptr;
}

// Every new row that has an unchanged old row takes its options and ticks
// and is assigned again; gives how many did.
int carryOver(const SizeRows& old, Tables& tables)
{
    int kept = 0;
    for (int16_t r = 1; r <= usedRows(tables.rows); ++r) {
        SizeRow& row = tables.rows.sizeRow[r];
        const SizeRow* before = sameRow(old, row);
        if (before == nullptr)
            continue;
        row.allowDia = before->allowDia;
        row.spacingIdx = before->spacingIdx;
        // Must come between the options and the ticks: the candidates follow from the options, and
        // candOn fits only the same candidate list.
        selectRowArrangements(row, tables.catalogue);
        row.candOn = before->candOn;
        assignColumns(tables.project, tables.rows, r, tables.view);
        ++kept;
    }
    return kept;
}

} // namespace

Rezoned rezone(Tables& tables, const std::vector<double>& breaks)
{
    auto fresh = std::make_unique<Tables>(tables);
    fresh->view = ViewState {};
    fresh->rows.curRow = 0;
    setStartOptions(*fresh);
    Redraw redraw = groupWithZones(*fresh, breaks);
    // The old rows are still needed here, so this comes before the move into tables.
    const int kept = carryOver(tables.rows, *fresh);
    redraw |= onSelect(*fresh, 1);
    tables = std::move(*fresh);
    redraw.rowFigures.set();
    redraw.rowDetail = true;
    redraw.options = true;
    redraw.timer = true;
    return {redraw, kept};
}

std::string rezonedText(const SizeRows& rows, int rowsKept)
{
    return "Grouped in " + countText(rows.nZones, "zone", "zones") + ", "
        + countText(rows.nRows, "size row", "size rows") + "; "
        + countText(rowsKept, "row kept its ticks", "rows kept their ticks");
}

int16_t firstRowOfZone(const SizeRows& rows, int16_t zone)
{
    for (int16_t r = 1; r <= usedRows(rows); ++r)
        if (rows.sizeRow[r].zone == zone)
            return r;
    return 0;
}

int rowSlot(const SizeRows& rows, int16_t r)
{
    const SizeRow* row = rowAt(rows, r);
    if (row == nullptr)
        return 0;
    // Counts on a zone's rows being consecutive: with the zone's first row at 6, row 8 gives 8 - 6
    // + 1 = 3.
    return r - firstRowOfZone(rows, row->zone) + 1;
}
