/*
 * Builds the table of size rows from the project's rectangular columns and answers lookups on it.
 * The columns are checked, rounded to 16 bits, sorted by zone and size and then walked once, a new
 * row opening wherever zone or size changes. Steel limits, options and storeys follow when the
 * rows are complete. Rows, columns and candidates count from 1, and a table limit is enforced by
 * an exception before anything is written beyond it.
 */
#include "grouping/size_rows.h"

#include "grouping/column_storeys.h"
#include "input/input_error.h"
#include "input/number_text.h"
#include "input/numeric_range.h"
#include "input/zones.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// One rectangular column as the size rows take it.
struct SizeEntry {
    int16_t designIdx = 0;
    int16_t memberNo = 0;
    int16_t sizeB = 0;
    int16_t sizeD = 0;
    int16_t reqSteel = 0;
    // Replaced in sortedEntries, which knows the column's index.
    int16_t zone = 1;
};

// A colRec figure rounded half to even; refused when outside 16 bits.
int16_t figure16(const Project& project, const DesignRow& col, int column, const char* name)
{
    const float value = col[column];
    const std::optional<int16_t> rounded = roundedInt16(value);
    // Refused and not narrowed: 40000 would turn into -25536 and go on into the sorting and the
    // steel limits.
    if (!rounded)
        throw InputError(project.anlPath + ": member " + floatText(col[rec::memberNo]) + " has a "
                         + name + " of " + floatText(value)
                         + ", outside the 16-bit range -32768 to 32767.");
    return *rounded;
}

SizeEntry collectEntry(const Project& project, const DesignRow& col)
{
    SizeEntry entry;
    entry.designIdx = figure16(project, col, rec::designIdx, "key design record");
    entry.memberNo = figure16(project, col, rec::memberNo, "member number");
    entry.sizeB = figure16(project, col, rec::sizeB, "section width");
    entry.sizeD = figure16(project, col, rec::sizeD, "section depth");
    entry.reqSteel = figure16(project, col, rec::reqSteel, "required steel area");
    // The ties and hoops are read when the column is assigned to a group.
    figure16(project, col, rec::tieDia, "tie diameter");
    // The results are dropped; these calls only refuse a figure beyond 16 bits before any row is
    // filled.
    figure16(project, col, rec::tieSpacing, "tie spacing");
    figure16(project, col, rec::confDia, "confining diameter");
    figure16(project, col, rec::confSpacing, "confining spacing");
    figure16(project, col, rec::confLength, "confining length");
    // Tested after rounding, so a figure of 0.4, which becomes 0, is refused as well.
    if (entry.designIdx < 1 || entry.designIdx > Project::maxDesign)
        throw InputError(project.anlPath + ": member " + floatText(col[rec::memberNo])
                         + " has the key design record " + std::to_string(entry.designIdx)
                         + ", outside the design table 1 to " + std::to_string(Project::maxDesign)
                         + ".");
    // The smaller side becomes sizeB, so 450 x 230 and 230 x 450 share a row. A caller of
    // rowOfSize must give the sides in this order.
    if (entry.sizeB > entry.sizeD)
        std::swap(entry.sizeB, entry.sizeD);
    return entry;
}

// The rectangular columns in colRec order, then sorted by (sizeB, sizeD);
// columns of one size keep their colRec order.
std::vector<SizeEntry> sortedEntries(const Project& project)
{
    std::vector<SizeEntry> entries;
    const int nCols = usedCols(project);
    for (int i = 1; i <= nCols; ++i) {
        // A column whose sizeD is 0 or less gets no place in the size rows.
        if (project.colRec[i][rec::sizeD] > 0) {
            entries.push_back(collectEntry(project, project.colRec[i]));
            entries.back().zone = zoneOfColumn(project, i);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const SizeEntry& a, const SizeEntry& b) {
        // The zone is compared first, which keeps a zone's rows together for the count in
        // makeSizeRows; one size in two zones gives two rows.
        if (a.zone != b.zone)
            return a.zone < b.zone;
        return a.sizeB != b.sizeB ? a.sizeB < b.sizeB : a.sizeD < b.sizeD;
    });
    return entries;
}

// Appends the entry as the next column of the row.
void addColumn(const Project& project, SizeRow& row, const SizeEntry& entry)
{
    // One limit has two refusals: with zone breaks set the message names the zone, otherwise it
    // speaks of the whole file. Both come before colCount grows, so the row's arrays are not
    // written past maxColumns.
    if (row.colCount >= SizeRow::maxColumns && !project.zoneBreaks.empty())
        throw zoningOverflow(entry.zone,
                             std::to_string(SizeRow::maxColumns) + " rectangular columns of size "
                                 + sizeText(entry.sizeB, entry.sizeD),
                             std::to_string(SizeRow::maxColumns) + " columns of one size");
    if (row.colCount >= SizeRow::maxColumns)
        throw InputError(project.anlPath + ": the file has more than "
                         + std::to_string(SizeRow::maxColumns) + " rectangular columns of size "
                         + sizeText(entry.sizeB, entry.sizeD) + " (the limit is "
                         + std::to_string(SizeRow::maxColumns) + " columns of one size).");
    // Raised before the writes because the first column sits at position 1. The same position in
    // the three arrays belongs to one column.
    ++row.colCount;
    row.designIdx[row.colCount] = entry.designIdx;
    row.memberNo[row.colCount] = entry.memberNo;
    row.reqSteel[row.colCount] = entry.reqSteel;
}

void setRowFigures(SizeRow& row, const std::array<int16_t, 6>& allowDia, int16_t spacingIdx)
{
    row.maxSteel = 0;
    // The start values also bound the result: minSteel is at most 30000 and maxSteel at least 0.
    // Columns needing 1200, 2600 and 1800 give 1200 and 2600.
    row.minSteel = 30000;
    for (int k = 1; k <= row.colCount; ++k) {
        row.maxSteel = std::max(row.maxSteel, row.reqSteel[k]);
        row.minSteel = std::min(row.minSteel, row.reqSteel[k]);
    }
    for (int d = 1; d <= 5; ++d)
        row.allowDia[d] = allowDia[d];
    row.spacingIdx = spacingIdx;
}

// Element i of a row's table, or a default value when it holds no element i.
template <typename T>
const T& elementOr(const std::vector<T>& table, int i, const T& none)
{
    // An empty table gives none for any i, so callers need not know whether the table has been
    // filled.
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)]
                                                                : none;
}

// elementOr returns a reference, so its defaults must outlive the call; a temporary in their place
// would leave callers with a dangling reference.
const std::string noText;
const Arrangement noEntry {};

} // namespace

std::string sizeText(int16_t sizeB, int16_t sizeD)
{
    return std::to_string(sizeB) + " X " + std::to_string(sizeD);
}

std::string rowCaption(const SizeRows& rows, int r)
{
    // An r outside 0..maxRows is drawn to the nearer end instead of reading past the table, so -1
    // reads row 0.
    const SizeRow& row = rows.sizeRow[std::clamp(r, 0, SizeRows::maxRows)];
    const std::string size = sizeText(row.sizeB, row.sizeD);
    // With two zones, a row of zone 2 reads "Z2  300 X 450"; with one zone, "300 X 450".
    return rows.nZones > 1 ? "Z" + std::to_string(row.zone) + "  " + size : size;
}

void makeSizeRows(const Project& project, const ColumnHeights& columns, SizeRows& rows,
                  const std::array<int16_t, 6>& allowDia, int16_t spacingIdx)
{
    // All rows are reset, not just those in use, so nothing remains from an earlier table that had
    // more rows.
    for (SizeRow& row : rows.sizeRow)
        row = SizeRow {};
    rows.nRows = 0;
    rows.curRow = 0;
    rows.nZones = zoneCount(project);

    const std::vector<SizeEntry> entries = sortedEntries(project);
    int zoneRows = 0;
    for (std::size_t p = 0; p < entries.size(); ++p) {
        const SizeEntry& entry = entries[p];
        // The entries are sorted, so a look at the one before is enough. The test of p == 0 comes
        // first and keeps p - 1 from wrapping round.
        const bool newZone = p == 0 || entry.zone != entries[p - 1].zone;
        const bool newSize =
            newZone || entry.sizeB != entries[p - 1].sizeB || entry.sizeD != entries[p - 1].sizeD;
        // zoneRows starts again in each zone, while nRows runs on: 3 sizes in zone 1 and 2 in zone
        // 2 end with zoneRows 2 and nRows 5. The limit therefore holds for each zone by itself.
        zoneRows = newZone ? 0 : zoneRows;
        if (newSize) {
            if (zoneRows >= SizeRows::maxRowsPerZone && !project.zoneBreaks.empty())
                throw zoningOverflow(entry.zone,
                                     std::to_string(SizeRows::maxRowsPerZone)
                                         + " sizes of rectangular column",
                                     std::to_string(SizeRows::maxRowsPerZone) + " sizes");
            if (zoneRows >= SizeRows::maxRowsPerZone)
                throw InputError(project.anlPath + ": the file has more than "
                                 + std::to_string(SizeRows::maxRowsPerZone)
                                 + " sizes of rectangular column (the limit is "
                                 + std::to_string(SizeRows::maxRowsPerZone) + ").");
            ++zoneRows;
            ++rows.nRows;
            rows.sizeRow[rows.nRows].sizeB = entry.sizeB;
            rows.sizeRow[rows.nRows].sizeD = entry.sizeD;
            rows.sizeRow[rows.nRows].zone = entry.zone;
        }
        addColumn(project, rows.sizeRow[rows.nRows], entry);
    }
    const KeyColumns keyColumns(project);
    // A second pass, because the steel limits need every column of the row. keyColumns is made
    // once and serves all rows.
    for (int r = 1; r <= rows.nRows; ++r) {
        setRowFigures(rows.sizeRow[r], allowDia, spacingIdx);
        attachStoreys(project, columns, keyColumns, rows.sizeRow[r]);
    }
}

const std::string& notDesignedOf(const SizeRow& row, int c)
{
    return elementOr(row.notDesigned, c, noText);
}

const std::string& missReasonOf(const SizeRow& row, int c)
{
    return elementOr(row.missReason, c, noText);
}

const Arrangement& candEntryOf(const SizeRow& row, int k)
{
    return elementOr(row.candEntry, k, noEntry);
}

void tickAllCandidates(SizeRow& row)
{
    for (int k = 1; k <= usedCandidates(row); ++k)
        row.candOn[k] = 1;
}

int16_t rowOfSize(const SizeRows& rows, int16_t zone, int16_t sizeB, int16_t sizeD)
{
    for (int16_t r = 1; r <= usedRows(rows); ++r) {
        const SizeRow& row = rows.sizeRow[r];
        // makeSizeRows opens one row for each size in a zone, so the first match is the only one.
        // A result of 0 means that there is no such row.
        if (row.zone == zone && row.sizeB == sizeB && row.sizeD == sizeD)
            return r;
    }
    return 0;
}
