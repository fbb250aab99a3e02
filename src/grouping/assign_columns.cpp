#include "grouping/assign_columns.h"

#include "grouping/covering_rule.h"
#include "grouping/detail_messages.h"
#include "grouping/group_numbering.h"
#include "grouping/key_column.h"
#include "grouping/row_selection.h"
#include "input/numeric_range.h"

#include <algorithm>

namespace {

void setGroupCells(DesignRow& design, int16_t r, int16_t k, int16_t arrangement)
{
    design[rec::rowNo] = r;
    design[rec::candNo] = k;
    design[rec::arrangementNo] = arrangement;
}

// Takes the column's tie for the group when its spacing is the smallest yet.
void updateTie(const Project& project, const KeyColumns& keyColumns, SizeRow& row, int c, int16_t k)
{
    const int i = keyColumns.of(row.designIdx[c]);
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
void updateConf(const Project& project, const KeyColumns& keyColumns, SizeRow& row, int c,
                int16_t k)
{
    const int i = keyColumns.of(row.designIdx[c]);
    if (i == 0 || !hasConfining(project.colRec[i]))
        return;
    const DesignRow& column = project.colRec[i];
    // The size rows refuse confining figures beyond 16 bits.
    const int16_t dia = roundedInt16(column[rec::confDia]).value_or(0);
    const int16_t spacing = roundedInt16(column[rec::confSpacing]).value_or(0);
    const int16_t length = roundedInt16(column[rec::confLength]).value_or(0);
    if (!hasCandConf(row, k) || spacing < row.candConf[1][k]) {
        row.candConf[0][k] = dia;
        row.candConf[1][k] = spacing;
    }
    row.candConf[2][k] = std::max(row.candConf[2][k], length);
}

// Assigns the row's columns; returns the missed-columns text.
std::string assignEach(Project& project, SizeRow& row, int16_t r)
{
    const KeyColumns keyColumns(project);
    const CandidateSet ticked = tickedCandidates(row);
    std::string missed;
    for (int c = 1; c <= usedColumns(row); ++c) {
        const int16_t idx = row.designIdx[c];
        const bool hasRecord = idx >= 1 && idx <= Project::maxDesign;
        const int16_t k = coveringCandidate(row, c, ticked);
        if (k == 0) {
            // A missed column belongs to no group: clear what an earlier
            // assignment left in its record.
            if (hasRecord)
                setGroupCells(project.designRec[idx], 0, 0, 0);
            missed += "   " + std::to_string(row.memberNo[c]) + " ( "
                + std::to_string(row.reqSteel[c]) + " )";
            continue;
        }
        DesignRow& design = project.designRec[idx];
        setGroupCells(design, r, k, row.candArr[k]);
        updateTie(project, keyColumns, row, c, k);
        updateConf(project, keyColumns, row, c, k);
        ++row.candCount[k];
        row.candCols[k] += columnEntryText(design[rec::node], row.reqSteel[c]);
    }
    return missed;
}

bool anyRowMissed(const SizeRows& rows)
{
    for (int r = 1; r <= usedRows(rows); ++r)
        if (missedCount(rows.sizeRow[r]) > 0)
            return true;
    return false;
}

} // namespace

Redraw assignColumns(Project& project, SizeRows& rows, int16_t r, ViewState& view)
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
    row.missedCols = assignEach(project, row, r);

    for (int k = 1; k <= usedCandidates(row); ++k) {
        CandidateCell& cell = view.cell[k];
        cell.countCaption = std::to_string(row.candCount[k]);
        cell.labelShown = row.candCount[k] > 0;
        if (!cell.labelShown) {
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
    figure.missedShown = missed > 0;
    figure.groupCaption = std::to_string(groupCount(row));
    figure.groupShown = true;
    redraw.timer = true;
    redraw.rowFigures.set(r);
    return redraw;
}

Redraw assignAllRows(Project& project, SizeRows& rows, const Catalogue& catalogue, ViewState& view)
{
    Redraw redraw;
    const int16_t nRows = rows.nRows;
    for (int16_t r = 1; r <= nRows; ++r) {
        SizeRow& row = rows.sizeRow[r];
        selectRowArrangements(row, catalogue);
        for (int k = 1; k <= row.nCand; ++k)
            row.candOn[k] = 1;
        redraw |= assignColumns(project, rows, r, view);
    }
    return redraw;
}
