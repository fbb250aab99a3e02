#include "grouping/grouping_choices.h"

#include "grouping/assign_columns.h"
#include "grouping/count_text.h"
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
    // spacingIdx counts from 0 into spacingChoices. Slot 0 of allowDia is not tested here, as
    // applyChoices overwrites it with 0.
    if (choice.spacingIdx < 0 || choice.spacingIdx >= static_cast<int>(spacingChoices.size()))
        return false;
    for (int d = 1; d <= 5; ++d)
        if (choice.allowDia[d] != 0 && choice.allowDia[d] != 1)
            return false;
    return true;
}

// What applying saved choices skipped, by reason.
struct Skipped {
    bool zones = false; // the saved zones, which the model refuses
    int rows = 0; // saved rows without a row of their zone and size
    int changed = 0; // saved rows whose row's columns changed
    int outOfRange = 0; // saved rows with options out of range
    int candidates = 0; // saved ticks no candidate offers
};

// The saved zones, when they differ from the tables': the model grouped
// again with them (rezone), or skipped when it refuses them.
void applyZones(Tables& tables, const GroupingChoices& choices, AppliedChoices& applied,
                Skipped& skipped)
{
    if (choices.zoneBreaks == tables.project.zoneBreaks)
        return;
    try {
        applied.redraw |= rezone(tables, choices.zoneBreaks).redraw;
        applied.zonesChanged = true;
    } catch (const InputError&) {
        skipped.zones = true;
    }
}

// Each saved row on the row of its zone and size, when that row's columns
// are the saved ones and its options are in range: the options, the
// arrangements selected again, the saved ticks, the assignment.
void applyRows(Tables& tables, const std::vector<RowChoice>& rows, AppliedChoices& applied,
               Skipped& skipped)
{
    for (const RowChoice& choice : rows) {
        const int16_t r = rowOfSize(tables.rows, choice.zone, choice.sizeB, choice.sizeD);
        if (r == 0) {
            ++skipped.rows;
            continue;
        }
        SizeRow& row = tables.rows.sizeRow[r];
        if (rowColumns(row) != choice.columns) {
            ++skipped.changed;
            continue;
        }
        if (!validOptions(choice)) {
            ++skipped.outOfRange;
            continue;
        }
        row.allowDia = choice.allowDia;
        row.allowDia[0] = 0;
        row.spacingIdx = choice.spacingIdx;
        selectRowArrangements(row, tables.catalogue);
        skipped.candidates += tickByIndex(row, choice.ticked);
        applied.redraw |= assignColumns(tables.project, tables.rows, r, tables.view);
        ++applied.rowsApplied;
    }
}

// The note on what was skipped: "Skipped from the saved grouping: ...";
// "" when nothing was.
std::string skippedNote(const Skipped& skipped, const GroupingChoices& choices)
{
    std::vector<std::string> parts;
    if (skipped.zones)
        parts.push_back("the saved height zones " + zoneBreaksText(choices.zoneBreaks)
                        + " m, which this model cannot take");
    if (skipped.rows > 0)
        parts.push_back(countText(skipped.rows, "saved size row that no longer exists",
                                  "saved size rows that no longer exist"));
    if (skipped.changed > 0)
        parts.push_back(countText(skipped.changed,
                                  "saved size row whose columns or their steel changed",
                                  "saved size rows whose columns or their steel changed"));
    if (skipped.outOfRange > 0)
        parts.push_back(countText(skipped.outOfRange,
                                  "saved size row whose diameters or spacing are out of range",
                                  "saved size rows whose diameters or spacing are out of range"));
    if (skipped.candidates > 0)
        parts.push_back(countText(skipped.candidates, "ticked arrangement no longer offered",
                                  "ticked arrangements no longer offered"));
    if (parts.empty())
        return {};
    std::string note = "Skipped from the saved grouping: ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        note += (i > 0 ? "; " : "") + parts[i];
    return note + ".";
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
    Skipped skipped;
    applyZones(tables, choices, applied, skipped);
    applyRows(tables, choices.rows, applied, skipped);
    if (currentRow(tables.rows) != nullptr)
        applied.redraw |= onSelect(tables, tables.rows.curRow);
    applied.note = skippedNote(skipped, choices);
    return applied;
}
