#include "grouping/grouping_choices.h"

#include "grouping/assign_columns.h"
#include "grouping/rezoning.h"
#include "grouping/row_columns.h"
#include "grouping/row_handlers.h"
#include "grouping/row_selection.h"
#include "input/input_error.h"
#include "input/zones.h"

#include <algorithm>

namespace {

bool validOptions(const RowChoice& choice)
{
    if (choice.spacingIdx < 0 || choice.spacingIdx >= static_cast<int>(spacingChoices.size()))
        return false;
    for (int d = 1; d <= 5; ++d)
        if (choice.allowDia[d] != 0 && choice.allowDia[d] != 1)
            return false;
    return true;
}

std::string plural(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

GroupingChoices currentChoices(const Tables& tables)
{
    GroupingChoices choices;
    choices.zoneBreaks = tables.project.zoneBreaks;
    const SizeRows& rows = tables.rows;
    for (int r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        RowChoice choice {row.zone,       row.sizeB, row.sizeD,      row.allowDia,
                          row.spacingIdx, {},        rowColumns(row)};
        for (int k = 1; k <= usedCandidates(row); ++k)
            if (row.candOn[k] == 1)
                choice.ticked.push_back(row.candArr[k]);
        choices.rows.push_back(std::move(choice));
    }
    return choices;
}

AppliedChoices applyChoices(Tables& tables, const GroupingChoices& choices)
{
    AppliedChoices applied;
    bool zonesRefused = false;
    if (choices.zoneBreaks != tables.project.zoneBreaks) {
        try {
            applied.redraw |= rezone(tables, choices.zoneBreaks).redraw;
            applied.zonesChanged = true;
        } catch (const InputError&) {
            zonesRefused = true;
        }
    }
    int rowsSkipped = 0;
    int rowsChanged = 0;
    int rowsOutOfRange = 0;
    int candidatesSkipped = 0;
    for (const RowChoice& choice : choices.rows) {
        const int16_t r = rowOfSize(tables.rows, choice.zone, choice.sizeB, choice.sizeD);
        if (r == 0) {
            ++rowsSkipped;
            continue;
        }
        if (rowColumns(tables.rows.sizeRow[r]) != choice.columns) {
            ++rowsChanged;
            continue;
        }
        if (!validOptions(choice)) {
            ++rowsOutOfRange;
            continue;
        }
        SizeRow& row = tables.rows.sizeRow[r];
        row.allowDia = choice.allowDia;
        row.allowDia[0] = 0;
        row.spacingIdx = choice.spacingIdx;
        selectRowArrangements(row, tables.catalogue);
        candidatesSkipped += tickByIndex(row, choice.ticked);
        applied.redraw |= assignColumns(tables.project, tables.rows, r, tables.view);
        ++applied.rowsApplied;
    }
    if (currentRow(tables.rows) != nullptr)
        applied.redraw |= onSelect(tables, tables.rows.curRow);

    std::vector<std::string> skipped;
    if (zonesRefused)
        skipped.push_back("the saved height zones " + zoneBreaksText(choices.zoneBreaks)
                          + " m, which this model cannot take");
    if (rowsSkipped > 0)
        skipped.push_back(plural(rowsSkipped, "saved size row that no longer exists",
                                 "saved size rows that no longer exist"));
    if (rowsChanged > 0)
        skipped.push_back(plural(rowsChanged, "saved size row whose columns or their steel changed",
                                 "saved size rows whose columns or their steel changed"));
    if (rowsOutOfRange > 0)
        skipped.push_back(plural(rowsOutOfRange,
                                 "saved size row whose diameters or spacing are out of range",
                                 "saved size rows whose diameters or spacing are out of range"));
    if (candidatesSkipped > 0)
        skipped.push_back(plural(candidatesSkipped, "ticked arrangement no longer offered",
                                 "ticked arrangements no longer offered"));
    if (!skipped.empty()) {
        applied.note = "Skipped from the saved grouping: ";
        for (std::size_t i = 0; i < skipped.size(); ++i)
            applied.note += (i > 0 ? "; " : "") + skipped[i];
        applied.note += ".";
    }
    return applied;
}
