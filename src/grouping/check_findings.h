#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"

#include <cstdint>
#include <string>
#include <vector>

// What the detailing checks found in the current grouping, for the outputs
// that report them. Group labels are those of the current numbering.

// A column missed for a check: the member of its first failing storey (or
// of the storey not designed), the check and its figure against the limit.
struct CheckMiss {
    int16_t row = 0;
    int column = 0; // in the row
    int32_t member = 0;
    std::string rule; // "notDesigned", "steelRatio", "spacingOnB", "spacingOnD", "hoopSpacing"
    double value = 0; // %, mm; 0 for an undesigned storey
    double limit = 0;
    std::string reason; // the missed list's line
    bool heavierPasses = false; // a heavier candidate of the row would pass
    bool sectionChanges = false; // the failing storey's section is not the row's
};

// A group whose scheduled tie or hoop differs from the file's.
struct ScheduledChange {
    std::string label;
    int16_t fileDia = 0;
    int16_t fileSpacing = 0;
    int16_t dia = 0;
    int16_t spacing = 0;
};

// An assigned column's storey above 4 % steel: a warning, where bars are
// lapped.
struct SteelWarning {
    std::string label;
    int32_t member = 0; // the storey's member
    double pct = 0;
};

struct CheckFindings {
    std::vector<UndesignedBlock> notDesigned; // the file's, in its order
    std::vector<CheckMiss> missedForChecks; // row by row, in column order
    std::vector<ScheduledChange> scheduledTies; // rectangular groups, then circular
    std::vector<ScheduledChange> scheduledHoops;
    std::vector<SteelWarning> warnings;

    // The columns missed for a check that a heavier candidate would pass.
    int heavierCount() const;
};

CheckFindings checkFindings(const Project& project, const SizeRows& rows);

// The check counts in one line, as the report ends: "checks: 3 members not
// designed, 16 columns missed for detailing (2 would take a heavier
// candidate), 5 scheduled ties and 2 hoops closer than the file's, 4
// storeys above 4 % steel".
std::string checkCountsText(const CheckFindings& findings);

// What the window's status line says of the checks: "checks: all pass", or
// "checks: 16 columns missed for detailing \u2014 see the missed list", with
// "; zones at section changes may cure it" when a failing storey's section
// is not its row's, and ". 2 columns would take a heavier candidate:
// Optimise at 0 % or untick the failing one" when some would.
std::string checksStatusText(const CheckFindings& findings);
