#include "grouping/assign_columns.h"

#include "grouping/column_names.h"
#include "grouping/column_storeys.h"
#include "grouping/covering_rule.h"
#include "grouping/group_numbering.h"
#include "grouping/key_column.h"
#include "grouping/row_selection.h"
#include "grouping/scheduled_ties.h"
#include "grouping/storey_checks.h"
#include "input/numeric_range.h"

#include <algorithm>
#include <vector>

namespace {

void setGroupCells(DesignRow& design, int16_t r, int16_t k, int16_t arrangement)
{
    design[rec::rowNo] = r;
    design[rec::candNo] = k;
    design[rec::arrangementNo] = arrangement;
}

// Takes the tie of column i (its condensed record, 0 for none) for the group
// when its spacing is the smallest yet.
void updateTie(const Project& project, int i, SizeRow& row, int16_t k)
{
    if (i == 0)
        return;
    const float spacing = project.colRec[i][rec::tieSpacing];
    if (spacing < static_cast<float>(row.candTie[1][k])) {
        // The size rows refuse tie figures beyond 16 bits.
        row.candTie[1][k] = roundedInt16(spacing).value_or(0);
        row.candTie[0][k] = roundedInt16(project.colRec[i][rec::tieDia]).value_or(0);
    }
}

// Takes the column's confining hoop for the group when its spacing is the
// smallest yet, and its confining length when it is the longest yet.
void updateConf(const Hoop& hoop, SizeRow& row, int16_t k)
{
    if (hoop.dia == 0 && hoop.spacing == 0 && hoop.length == 0)
        return;
    if (!hasCandConf(row, k) || hoop.spacing < row.candConf[1][k]) {
        row.candConf[0][k] = hoop.dia;
        row.candConf[1][k] = hoop.spacing;
    }
    row.candConf[2][k] = std::max(row.candConf[2][k], hoop.length);
}

// What the groups of a row gather while their columns are assigned: the
// least width and the hoops of each candidate's columns.
struct GroupGather {
    std::array<int16_t, SizeRow::maxCandidates + 1> leastB {};
    std::array<std::vector<Hoop>, SizeRow::maxCandidates + 1> hoops;
};

// The scheduled tie and hoop of every candidate that carries columns.
void scheduleTies(SizeRow& row, const GroupGather& gather)
{
    for (int k = 1; k <= usedCandidates(row); ++k) {
        const Arrangement& entry = candEntryOf(row, k);
        const int16_t smallest = smallestBar(entry);
        const TieFigures tie = row.candCount[k] > 0
            ? scheduledTie({row.candTie[0][k], row.candTie[1][k]}, gather.leastB[k], smallest,
                           largestBar(entry))
            : TieFigures {};
        const Hoop hoop = row.candCount[k] > 0
            ? scheduledHoop(gather.hoops[k], gather.leastB[k], smallest)
            : Hoop {};
        row.schedTie[0][k] = tie.dia;
        row.schedTie[1][k] = tie.spacing;
        row.schedHoop[0][k] = hoop.dia;
        row.schedHoop[1][k] = hoop.spacing;
        row.schedHoop[2][k] = hoop.length;
    }
}

// Assigns the row's columns; returns the missed-columns text. placed(k) is
// set for every candidate the rule places a column at, assigned or missed
// for a check.
std::string assignEach(Project& project, const KeyColumns& keyColumns, SizeRow& row, int16_t r,
                       CandidateSet& placed)
{
    const CandidateSet ticked = tickedCandidates(row);
    GroupGather gather;
    std::string missed;
    row.missReason.assign(static_cast<std::size_t>(usedColumns(row) + 1), {});
    for (int c = 1; c <= usedColumns(row); ++c) {
        const int16_t idx = row.designIdx[c];
        const bool hasRecord = idx >= 1 && idx <= Project::maxDesign;
        const Placement placement = coveringCandidate(row, c, ticked);
        const int16_t k = placement.candidate;
        placed.set(static_cast<std::size_t>(k));
        if (!placement.assigned()) {
            // A missed column belongs to no group: clear what an earlier
            // assignment left in its record.
            if (hasRecord)
                setGroupCells(project.designRec[idx], 0, 0, 0);
            missed += "   " + std::to_string(row.memberNo[c]) + " ( "
                + std::to_string(row.reqSteel[c]) + " )";
            if (k > 0 || !notDesignedOf(row, c).empty())
                row.missReason[c] = checkReason(project, row, k, c);
            continue;
        }
        DesignRow& design = project.designRec[idx];
        setGroupCells(design, r, k, row.candArr[k]);
        const int i = keyColumns.of(idx);
        const Hoop hoop = columnHoop(project, i);
        updateTie(project, i, row, k);
        updateConf(hoop, row, k);
        gather.leastB[k] =
            row.candCount[k] == 0 ? row.leastB[c] : std::min(gather.leastB[k], row.leastB[c]);
        gather.hoops[k].push_back(hoop);
        ++row.candCount[k];
        row.candCols[k] += columnEntryText(columnJoint(project, row, c), row.reqSteel[c]);
    }
    scheduleTies(row, gather);
    return missed;
}

bool anyRowMissed(const SizeRows& rows)
{
    for (int r = 1; r <= usedRows(rows); ++r)
        if (missedCount(rows.sizeRow[r]) > 0)
            return true;
    return false;
}

// assignColumns with the key columns of project made by the caller; the
// assignment writes no colRec figure they are made from.
Redraw assignRow(Project& project, const KeyColumns& keyColumns, SizeRows& rows, int16_t r,
                 ViewState& view)
{
    Redraw redraw;
    if (rowAt(rows, r) == nullptr)
        return redraw;
    SizeRow& row = rows.sizeRow[r];

    for (int k = 1; k <= usedCandidates(row); ++k) {
        row.candCount[k] = 0;
        row.candCols[k].clear();
        row.candTie[1][k] = noTieSpacing;
        for (auto& figure : row.candConf)
            figure[k] = 0;
    }
    CandidateSet placed;
    row.missedCols = assignEach(project, keyColumns, row, r, placed);

    for (int k = 1; k <= usedCandidates(row); ++k) {
        CandidateCell& cell = view.cell[k];
        cell.countCaption = std::to_string(row.candCount[k]);
        cell.labelShown = row.candCount[k] > 0;
        // A candidate that misses a column for a check stays ticked: the
        // engineer sees the column missed and unticks it.
        if (!cell.labelShown && !placed[static_cast<std::size_t>(k)]) {
            cell.boxTicked = false;
            row.candOn[k] = 0;
        }
        redraw.cells.set(k);
    }

    RowFigures& figure = view.figure[r];
    const int missed = missedCount(row);
    view.timerEnabled = missed > 0;
    view.missedHeadingRed = anyRowMissed(rows);
    if (!view.timerEnabled) {
        // The blinking stops on a steady heading.
        view.missedHeadingShown = true;
        redraw.missedHeading = true;
    }
    figure.missedCaption = missed > 0 ? std::to_string(missed) : "";
    figure.missedForChecks = 0;
    for (int c = 1; c <= usedColumns(row); ++c)
        figure.missedForChecks += missReasonOf(row, c).empty() ? 0 : 1;
    figure.missedShown = missed > 0;
    figure.groupCaption = std::to_string(groupCount(row));
    figure.groupShown = true;
    redraw.timer = true;
    redraw.rowFigures.set(r);
    return redraw;
}

} // namespace

Redraw assignColumns(Project& project, SizeRows& rows, int16_t r, ViewState& view)
{
    return assignRow(project, KeyColumns(project), rows, r, view);
}

Redraw assignAllRows(Project& project, SizeRows& rows, const Catalogue& catalogue, ViewState& view)
{
    Redraw redraw;
    const KeyColumns keyColumns(project);
    const int16_t nRows = rows.nRows;
    for (int16_t r = 1; r <= nRows; ++r) {
        SizeRow& row = rows.sizeRow[r];
        selectRowArrangements(row, catalogue);
        tickAllCandidates(row);
        redraw |= assignRow(project, keyColumns, rows, r, view);
    }
    return redraw;
}
