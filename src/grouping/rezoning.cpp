#include "grouping/rezoning.h"

#include "grouping/assign_columns.h"
#include "grouping/row_handlers.h"
#include "grouping/row_selection.h"
#include "grouping/start_up.h"

#include <algorithm>
#include <memory>

namespace {

// The old row of the same zone and size, or nullptr.
const SizeRow* sameRow(const SizeRows& old, const SizeRow& row)
{
    for (int r = 1; r <= old.nRows; ++r) {
        const SizeRow& o = old.sizeRow[static_cast<std::size_t>(r)];
        if (o.zone == row.zone && o.sizeB == row.sizeB && o.sizeD == row.sizeD)
            return &o;
    }
    return nullptr;
}

// The old row's tick of catalogue index arrangement, 1 when it listed none.
int16_t oldTick(const SizeRow& old, int16_t arrangement)
{
    for (int k = 1; k <= old.nCand; ++k)
        if (old.candArr[static_cast<std::size_t>(k)] == arrangement)
            return old.candOn[static_cast<std::size_t>(k)] == 1 ? 1 : 0;
    return 1;
}

void carryOver(const SizeRows& old, Tables& tables)
{
    for (int16_t r = 1; r <= tables.rows.nRows; ++r) {
        SizeRow& row = tables.rows.sizeRow[static_cast<std::size_t>(r)];
        const SizeRow* before = sameRow(old, row);
        if (before == nullptr)
            continue;
        row.allowDia = before->allowDia;
        row.spacingIdx = before->spacingIdx;
        selectRowArrangements(row, tables.catalogue);
        for (int k = 1; k <= row.nCand; ++k)
            row.candOn[static_cast<std::size_t>(k)] =
                oldTick(*before, row.candArr[static_cast<std::size_t>(k)]);
        assignColumns(tables.project, tables.rows, r, tables.view);
    }
}

} // namespace

Redraw rezone(Tables& tables, const std::vector<double>& breaks)
{
    auto fresh = std::make_unique<Tables>(tables);
    fresh->view = ViewState {};
    fresh->rows.curRow = 0;
    setStartOptions(*fresh);
    Redraw redraw = groupWithZones(*fresh, breaks);
    carryOver(tables.rows, *fresh);
    redraw |= onSelect(*fresh, 1);
    tables = std::move(*fresh);
    redraw.rowFigures.set();
    redraw.rowDetail = true;
    redraw.options = true;
    redraw.timer = true;
    return redraw;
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
    return r - firstRowOfZone(rows, row->zone) + 1;
}
