/*
 * Carries a chosen optimum, or one point of a row's curve, into the tables by setting the
 * candidates' ticks and assigning the row again. Both ways go through applyRowSet. The Redraw of
 * each step is merged, so the caller gets all that changed.
 */
#include "grouping/apply_optimum.h"

#include "grouping/assign_columns.h"
#include "grouping/row_handlers.h"

#include <algorithm>

namespace {

Redraw reselect(Tables& tables)
{
    if (currentRow(tables.rows) == nullptr)
        return {};
    return onSelect(tables, tables.rows.curRow);
}

} // namespace

Redraw applyRowSet(Tables& tables, int16_t r, const std::vector<int16_t>& ticked)
{
    SizeRow* row = rowAt(tables.rows, r);
    if (row == nullptr)
        return {};
    const int n = usedCandidates(*row);
    // Clearing every tick first makes ticked the whole set, not an addition to the old one.
    for (int k = 1; k <= n; ++k)
        row->candOn[k] = 0;
    for (const int16_t k : ticked)
        if (k >= 1 && k <= n)
            row->candOn[k] = 1;
    return assignColumns(tables.project, tables.rows, r, tables.view);
}

Redraw applyOptimum(Tables& tables, const BuildingOptimum& optimum)
{
    Redraw redraw;
    for (int16_t r = 1; r <= usedRows(tables.rows); ++r) {
        // Rows count from 1 and curves from 0: row 3 reads curves[2].
        const std::size_t at = static_cast<std::size_t>(r - 1);
        const RowCurve* curve = at < optimum.curves.size() ? &optimum.curves[at] : nullptr;
        const CurvePoint* point = curve != nullptr && at < optimum.rowGroups.size()
            ? curve->at(optimum.rowGroups[at])
            : nullptr;
        if (point != nullptr) {
            redraw |= applyRowSet(tables, r, point->ticked);
        } else {
            tickAllCandidates(tables.rows.sizeRow[r]);
            redraw |= assignColumns(tables.project, tables.rows, r, tables.view);
        }
    }
    // Selecting comes last, once the current row has its final ticks.
    redraw |= reselect(tables);
    return redraw;
}

Redraw applyCurvePoint(Tables& tables, int16_t r, const RowCurve& curve, int g)
{
    const CurvePoint* point = curve.at(g);
    // A point of 0 groups would untick the whole row, so it is refused.
    if (point == nullptr || point->groups == 0)
        return {};
    Redraw redraw = applyRowSet(tables, r, point->ticked);
    if (r == tables.rows.curRow)
        redraw |= reselect(tables);
    return redraw;
}
