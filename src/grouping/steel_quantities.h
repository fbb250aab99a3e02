#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "input/project.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a grouping costs in steel. Lengths are design lengths: no laps, no
// anchorage, no wastage. Ties are an estimate for take-off, not a bar
// bending schedule.

// Steel at 7850 kg/m3, in kg per mm3.
inline constexpr double steelKgPerMm3 = 7.85e-6;

// The kg of a bar area (mm2) over a height (mm): area x height x 7.85e-6.
double mainSteelKg(double areaMm2, double heightMm);

// The section a tie wraps: sizeB x sizeD of a rectangle, or a circle of
// diameter sizeB when sizeD is 0.
struct TieSection {
    int16_t sizeB = 0;
    int16_t sizeD = 0;
};

// The length of one tie of diameter t (mm) round the section, its centre
// line c = 40 - t/2 inside the concrete face (the ties wrap the main bars at
// the 40 mm clear cover), with 24 t for the two hooks: 2(B + D) - 8c + 24t,
// or pi(dia - 2c) + 24t for a circle.
double tieLength(TieSection section, double t);

// The ties of one column of the given height with the tie t at s: n =
// floor(height / s) + 1 ties, each n x length x (pi t^2 / 4) x 7.85e-6 kg.
// A spacing of 0 or less and the 1000 mm "no tie" value give 0 kg and an
// unknown tie.
struct TieSteel {
    double kg = 0;
    bool unknown = false;
};
TieSteel columnTieSteel(TieSection section, double heightMm, int16_t tieDia, int16_t tieSpacing);

// A group's confining hoop of a ductile design: tc mm at sc mm over L0 mm
// from each joint; none when its diameter or spacing is not above 0.
struct Hoop {
    int16_t dia = 0;
    int16_t spacing = 0;
    int16_t length = 0;
    bool present() const { return dia > 0 && spacing > 0; }
};

// The ties of a column with a confining hoop: each storey of height h, with
// L = min(L0, h/2), counts 2 x (floor(L / sc) + 1) hoops of tc and
// max(0, ceil((h - 2L) / s) - 1) plain ties of t, a hoop weighing as a tie
// of tc. Without a hoop, columnTieSteel over the storeys' height. The tie's
// unknown values give 0 kg and an unknown tie, hoop or not.
TieSteel hoopedTieSteel(TieSection section, std::span<const float> storeys, double heightMm,
                        int16_t tieDia, int16_t tieSpacing, Hoop hoop);

// The steel of one column in the current grouping.
struct ColumnSteel {
    double heightMm = 0;
    double mainKg = 0; // provided: the group's area over the height; 0 when missed
    double requiredKg = 0; // the column's required area over the height
    double lightestKg = 0; // at the lightest candidate that covers and passes it; 0 when none does
    double tieKg = 0;
    bool assigned = false; // in a group of the current grouping
    bool tieUnknown = false; // missed, or its group has no tie
};

// Figures summed over columns, in the order they are added, with the
// premiums of the grouping over the columns that are assigned.
struct SteelSum {
    int columns = 0;
    int assignedColumns = 0;
    double heightMm = 0;
    double mainKg = 0;
    double requiredKg = 0;
    double lightestKg = 0;
    double tieKg = 0;
    double missedRequiredKg = 0; // the required steel of the columns not assigned
    double assignedLightestKg = 0; // the lightest steel of the assigned columns
    double assignedRequiredKg = 0; // the required steel of the assigned columns
    double unplaceableRequiredKg =
        0; // the required steel of columns no candidate covers and passes
    bool tieUnknown = false; // some column's tie is unknown

    void add(const ColumnSteel& column);
    void add(const SteelSum& other);

    // mainKg / assignedLightestKg - 1 and mainKg / assignedRequiredKg - 1 in
    // percent; nothing without an assigned column (or with nothing to
    // divide by).
    std::optional<double> premiumOverLightestPct() const;
    std::optional<double> premiumOverRequiredPct() const;
};

// The candidate k that column c of size row r (its key design record's
// rowNo and candNo) is assigned to, when k is one of the row's groups
// (candCount(k) > 0); 0 otherwise.
int16_t assignedCandidate(const Project& project, const SizeRow& row, int16_t r, int c);

// Column c (1..colCount) of size row r: its candidate is the one its key
// design record names (rowNo r, candNo k of a candidate that carries
// columns); required at reqSteel(c); lightest at its lightestCandidate; ties with its group's
// candTie round the row's B x D, with the candidate's confining hoop (candConf) counted storey by
// storey.
ColumnSteel rectColumnSteel(const Project& project, const ColumnHeights& heights,
                            const SizeRows& rows, int16_t r, int c);

// True for a circular condensed column: one whose sizeD is 0.
bool isCircular(const DesignRow& column);

// The circular column of colRec row c: provided and lightest at the area of
// its circular group (the record whose area is the column's provided area),
// required at its reqSteel rounded, ties with the group's tie and hoop round
// its own diameter rounded. A column whose group is not in the table is missed.
ColumnSteel circColumnSteel(const Project& project, const ColumnHeights& heights, int c);

// Size row r (1..nRows), its columns in order; an empty sum for another r.
SteelSum rowSteel(const Project& project, const ColumnHeights& heights, const SizeRows& rows,
                  int16_t r);

// One group of the current grouping: a candidate of a size row that carries
// columns, labelled "C" and its number as the groups are numbered (in row
// and candidate order), or a circular group "O" and its record number.
struct GroupSteel {
    std::string label;
    int16_t row = 0; // the size row; 0 for a circular group
    int16_t candidate = 0; // the candidate, or the circGroup record
    SteelSum steel;
};

// The groups: rectangular in label order, then circular.
std::vector<GroupSteel> groupSteel(const Project& project, const ColumnHeights& heights,
                                   const SizeRows& rows);

// The whole building.
struct BuildingSteel {
    SteelSum rectangular; // rows 1..nRows
    SteelSum circular; // the circular columns in colRec order
    SteelSum all; // both kinds
    int groups = 0; // rectangular groups plus circular groups
    int missed = 0; // the rows' missed columns
};
BuildingSteel buildingSteel(const Project& project, const ColumnHeights& heights,
                            const SizeRows& rows);
