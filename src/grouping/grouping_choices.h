#pragma once

#include "grouping/row_columns.h"
#include "grouping/tables.h"
#include "grouping/view_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The engineer's choices for one size row: which row (zone, size and its
// columns), its
// allowed diameters, its minimum spacing and the candidates ticked, named
// by catalogue index so that they survive a new analysis run whose rows
// offer other candidates.
struct RowChoice {
    int16_t zone = 1;
    int16_t sizeB = 0;
    int16_t sizeD = 0;
    std::array<int16_t, 6> allowDia {0, 1, 1, 1, 1, 1}; // 1..5, 1 allowed
    int16_t spacingIdx = 1;
    std::vector<int16_t> ticked; // catalogue indexes of the ticked candidates
    std::vector<RowColumn> columns; // the row's columns when the choices were made
    bool operator==(const RowChoice&) const = default;
};

// The choices of a whole grouping: the height-zone breaks (metres, none
// for one zone) and every size row's choices.
struct GroupingChoices {
    std::vector<double> zoneBreaks;
    std::vector<RowChoice> rows;
    bool operator==(const GroupingChoices&) const = default;
};

// The choices the tables hold now, rows in table order.
GroupingChoices currentChoices(const Tables& tables);

// What applying choices did.
struct AppliedChoices {
    Redraw redraw;
    bool zonesChanged = false; // the saved zones replaced the tables' rows
    int rowsApplied = 0;
    // One line naming what was skipped, "" when everything matched.
    std::string note;
};

// Applies choices to the tables, whose rows start-up has made: saved
// height zones other than the tables' group the model again with them
// first (rezone; zones the model refuses are skipped and named in the
// note); then each saved row goes to the row of the same zone and size, which takes its allowed
// diameters and spacing, has its arrangements selected again, gets exactly
// the saved catalogue indexes ticked among its candidates, and is assigned;
// only a row whose columns are the saved ones (rowColumns) takes them.
// Saved rows without such a row, saved indexes the row no longer offers
// and values out of range are skipped and counted in the note; rows the
// choices do not name stay as they are. The current row is then selected
// again, so that the window shows its new state.
AppliedChoices applyChoices(Tables& tables, const GroupingChoices& choices);
