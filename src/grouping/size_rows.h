#pragma once

#include "grouping/column_heights.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"
#include "reinforcement/selection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One storey of a row's column as the checks read it: a member of the
// column's line (of its zone) with a design record, bottom to top.
struct StoreyFigures {
    int record = 0; // the member's first design record
    int16_t sizeB = 0; // its section, sides ordered and rounded half to even, mm
    int16_t sizeD = 0;
    float cover = 40; // the block's clear cover, 40 where it prints none, mm
    int32_t bottomCm = 0; // level of its lower joint, as stored
    float lengthMm = 0;
};

// One size row: the rectangular columns of one cross-section, its candidate
// arrangements, their assignment and the row's own options. Arrays are
// 1-based: columns 1..colCount, candidates 1..nCand.
struct SizeRow {
    static constexpr int maxColumns = 156;
    static constexpr int maxCandidates = Selection::maxCandidates;

    std::array<int16_t, maxColumns + 1> designIdx {}; // key design record of column k
    std::array<int16_t, maxColumns + 1> memberNo {};
    std::string missedCols;
    int16_t firstFit = 0; // first candidate whose area exceeds maxSteel, 0 if none
    int16_t sizeB = 0; // smaller side, mm
    int16_t sizeD = 0; // larger side, mm
    std::array<int16_t, maxColumns + 1> reqSteel {};
    int16_t colCount = 0;
    int16_t maxSteel = 0;
    int16_t minSteel = 0;
    std::array<int16_t, maxCandidates + 1> groupNo {};
    std::array<int16_t, maxCandidates + 1> candArea {};
    int16_t nCand = 0;
    std::array<int16_t, maxCandidates + 1> candArr {}; // catalogue index
    std::array<int16_t, maxCandidates + 1> candSpacing {}; // clear spacing, mm
    std::array<int16_t, maxCandidates + 1> candCount {};
    std::array<std::string, maxCandidates + 1> candCols;
    std::array<int16_t, maxCandidates + 1> candOn {};
    std::array<std::array<int16_t, maxCandidates + 1>, 2> candTie {}; // [0] diameter, [1] spacing
    // The confining hoop of candidate k: [0] diameter, [1] spacing, [2] length,
    // mm; all 0 when none of its columns has confining figures.
    std::array<std::array<int16_t, maxCandidates + 1>, 3> candConf {};
    std::array<int16_t, 6> allowDia {}; // 1..5: 12, 16, 20, 25, 32 mm allowed
    int16_t spacingIdx = 0; // 0..7 of the minimum-spacing list
    int16_t zone = 1; // height zone of the row's columns

    // The storeys of column c: storeys[firstStorey(c) .. firstStorey(c + 1) - 1].
    std::vector<StoreyFigures> storeys;
    std::array<int32_t, maxColumns + 2> firstStorey {};
    std::array<int16_t, maxColumns + 1> leastB {}; // smallest sizeB of column c's storeys
    // Column c's confining hoop, on its own, comes out closer than 50 mm.
    std::array<bool, maxColumns + 1> hoopTooClose {};
    // Why column c has an undesigned storey, "member 128: " and the reason
    // the file gives; empty when every member of its line has a design.
    // Holds columns 0..colCount once the storeys are attached: read it
    // through notDesignedOf.
    std::vector<std::string> notDesigned;
    float cover = 40; // the largest clear cover of the columns' storeys, mm
    // The checks of every candidate k (1..nCand) in every storey of every
    // column c (1..colCount), made when the candidates change: element
    // k x (colCount + 1) + c holds the first check the column fails with k
    // (a DetailCheck), 0 when all hold. Empty before the first selection,
    // when every check counts as holding.
    std::vector<uint8_t> candCheck;
    // The catalogue's entry candArr(k), for candidates 0..nCand once their
    // checks are made: read it through candEntryOf.
    std::vector<Arrangement> candEntry;
    // The scheduled tie ([0] diameter, [1] spacing) and confining hoop ([0]
    // diameter, [1] spacing, [2] length) of candidate k's group, derived
    // from candTie and the columns' hoops; all 0 for a candidate without
    // columns, and a hoop of 0 when none of its columns has one.
    std::array<std::array<int16_t, maxCandidates + 1>, 2> schedTie {};
    std::array<std::array<int16_t, maxCandidates + 1>, 3> schedHoop {};
    // The reason each missed column c is missed for; empty for a column
    // that no ticked candidate covers. Holds columns 0..colCount once the
    // row is assigned: read it through missReasonOf.
    std::vector<std::string> missReason;
};

// Column c's notDesigned and missReason texts, and candidate k's catalogue
// entry; empty where the row holds none for c or k.
const std::string& notDesignedOf(const SizeRow& row, int c);
const std::string& missReasonOf(const SizeRow& row, int c);
const Arrangement& candEntryOf(const SizeRow& row, int k);

// The tie spacing, mm, that stands for no tie: candTie(1, k) of a group
// none of whose columns has a tie below it.
inline constexpr int16_t noTieSpacing = 1000;

// True when a tie spacing, mm, stands for a tie: above 0 and not the "no tie"
// value.
inline constexpr bool tieSpacingKnown(int16_t spacing)
{
    return spacing > 0 && spacing != noTieSpacing;
}

// True when candidate k of row has a confining hoop.
inline bool hasCandConf(const SizeRow& row, int k)
{
    return row.candConf[0][k] != 0 || row.candConf[1][k] != 0 || row.candConf[2][k] != 0;
}

// The size rows of every zone, zone 1's first. Without zone breaks there is
// one zone and every row has zone 1.
struct SizeRows {
    static constexpr int maxRowsPerZone = 15;
    static constexpr int maxRows = maxRowsPerZone * Project::maxZones;
    std::array<SizeRow, maxRows + 1> sizeRow;
    int16_t nRows = 0;
    int16_t curRow = 0;
    int16_t nZones = 1;
};

// The counts as far as the tables hold them: rows 1..usedRows, a row's
// candidates 1..usedCandidates and columns 1..usedColumns, each count
// clamped to 0..its capacity.
inline int usedRows(const SizeRows& rows)
{
    return std::clamp<int>(rows.nRows, 0, SizeRows::maxRows);
}

inline int usedCandidates(const SizeRow& row)
{
    return std::clamp<int>(row.nCand, 0, SizeRow::maxCandidates);
}

inline int usedColumns(const SizeRow& row)
{
    return std::clamp<int>(row.colCount, 0, SizeRow::maxColumns);
}

// Ticks every candidate 1..usedCandidates of row (candOn).
void tickAllCandidates(SizeRow& row);

// Row r of rows, or nullptr when r is outside 1..usedRows.
inline const SizeRow* rowAt(const SizeRows& rows, int r)
{
    return r >= 1 && r <= usedRows(rows) ? &rows.sizeRow[r] : nullptr;
}

inline SizeRow* rowAt(SizeRows& rows, int r)
{
    return r >= 1 && r <= usedRows(rows) ? &rows.sizeRow[r] : nullptr;
}

// The selected row (curRow), or nullptr before a row is selected.
inline const SizeRow* currentRow(const SizeRows& rows)
{
    return rowAt(rows, rows.curRow);
}

// The row of a zone and size (sizeB <= sizeD), or 0 when the rows have none.
int16_t rowOfSize(const SizeRows& rows, int16_t zone, int16_t sizeB, int16_t sizeD);

// The minimum-spacing list, indexes 0..7.
inline constexpr std::array<const char*, 8> spacingChoices = {"25", "50",  "65",  "75",
                                                              "90", "100", "125", "150"};

// The caption of a size: sizeB " X " sizeD, as "230 X 450".
std::string sizeText(int16_t sizeB, int16_t sizeD);

// The caption of row r: its sizeText, after "Z" and its zone and two blanks
// when the rows have more than one zone ("Z2  300 X 450").
std::string rowCaption(const SizeRows& rows, int r);

// Builds the size rows from the rectangular columns of colRec (sizeD above 0):
// each column's figures rounded half to even, its two sides ordered so that
// sizeB <= sizeD, the columns sorted by (zone, sizeB, sizeD) keeping their
// colRec order within one zone and size, one row per zone and size with
// maxSteel and minSteel, the storeys of its columns (from columns, made
// from project) and its clear cover (attachStoreys), and every row given allowDia(1..5) and
// spacingIdx, the values the window's option controls hold. rows is reset first (curRow 0, nZones
// from the project's breaks). No rectangular column gives nRows = 0. Throws InputError naming
// project.anlPath for more than 15 sizes, more than 156 columns of one size, a figure outside the
// 16-bit range, or a key design record outside the design table; with zones, the first two limits
// hold per zone and their message names the zone.
void makeSizeRows(const Project& project, const ColumnHeights& columns, SizeRows& rows,
                  const std::array<int16_t, 6>& allowDia, int16_t spacingIdx);
