#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"

#include <cstdint>
#include <string>
#include <vector>

// One column, or one member of a column line, that the grouping puts in no
// group, and why.
struct MissedEntry {
    int16_t zone = 1;
    std::string size; // "300 X 450"; "" for a member without a design record
    int32_t column = 0; // the column's columnJoint, as the column lists name it; 0 for none
    int32_t member = 0; // the column's key member, or the member without a record
    std::string reason;
    bool forChecks = false; // missed for an undesigned storey or a storey check
    int16_t row = 0; // the size row and the column's place in it; 0 for a member
    int rowColumn = 0;
};

// The reason of a member of a column line without a design record: the
// analysis designed no column there, so no group can take it.
inline constexpr const char* noDesignRecordReason = "no design record: not designed as a column";

// Every missed column of the size rows, row by row in column order, with
// the reason the assignment gave (a check its covering candidate fails in
// one of its storeys), or, for a column no ticked candidate covers, "no
// ticked arrangement carries 2345 mm²" ("no arrangement within the row's
// diameters and spacing carries 2345 mm²" when no candidate of the row
// would); then every member
// of the column lines without a design record, in line order (the reason of
// its withdrawn block when it had one, noDesignRecordReason otherwise).
std::vector<MissedEntry> missedEntries(const Project& project, const SizeRows& rows);

// One line for the batch outputs, "" when nothing is missed: "warning: 8
// columns are in no group (no ticked arrangement carries their steel), 16
// columns fail a storey check and 2 members of column lines have no design
// record", each part only when its count is not 0.
std::string missedWarning(const std::vector<MissedEntry>& entries);
