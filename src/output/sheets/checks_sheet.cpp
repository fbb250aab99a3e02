/*
 * Lays out the detailing checks as sections down one sheet. A single CheckFindings result feeds
 * the figures of missed columns, the changed ties and hoops and the warnings, while the list of
 * missed columns itself comes from missedEntries. A running line number passes through writeMissed
 * and writeChanges, which return the next free line, so sections follow one another whatever their
 * length. Cells are written through Writer, whose finish comes after the last text.
 */
#include "output/sheets/checks_sheet.h"

#include "grouping/check_findings.h"
#include "grouping/missed_columns.h"
#include "output/sheets/sheet_pages.h"
#include "output/sheets/sized_texts.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

enum Col {
    colRow = 1,
    colColumn,
    colMember,
    colLevels,
    colSection,
    colReason,
    colFigure,
    colLimit
};

constexpr int lastCol = colLimit;

// Indexed by Col, which counts from 1 like the sheet's columns; the empty entry fills index 0. A
// new column needs its heading at the same place.
constexpr std::array<const char*, lastCol + 1> headings = {
    "", "Row", "Column", "Member", "Levels (m)", "Section", "Reason", "Figure", "Limit"};

// Adjacent literals join into one rule, and commas part the rules. A lost comma would merge two
// and leave a null pointer at the end, which the writing loop cannot turn into a string.
constexpr std::array<const char*, 6> rules = {
    "Every storey of a column (each member of its line, of its zone, with a design record) is "
    "held to its group's arrangement and the row's clear cover, the largest of its storeys'.",
    "Clear spacing of the bars on each face at least the larger of the minimum spacing and the "
    "largest bar: IS 456 cl. 26.3.2.",
    "Centre spacing of the bars along the periphery at most 300 mm: IS 456 cl. 26.5.3.1.",
    "Longitudinal steel at most 6 % of the section, above 4 % a warning where bars are lapped: "
    "IS 456 cl. 26.5.3.1.",
    "Ties of 8, 10 or 12 mm, at least a quarter of the largest bar, spaced at most the least "
    "lateral dimension, 16 x the smallest bar and 300 mm: IS 456 cl. 26.5.3.2.",
    "Confining hoops keeping every column's hoop steel per metre, spaced at most a quarter of the "
    "least dimension, 6 x the smallest bar and 100 mm (IS 13920); hoops closer than 50 mm are "
    "not placed. A storey STAAD did not design leaves its column in no group."};

std::string figureText(double value)
{
    char text[32];
    // Whole values drop their decimals: 300 gives "300", 4.256 gives "4.26".
    std::snprintf(text, sizeof text, value == static_cast<long long>(value) ? "%.0f" : "%.2f",
                  value);
    return text;
}

std::string tieText(int16_t dia, int16_t spacing)
{
    return std::to_string(dia) + " @ " + std::to_string(spacing);
}

// The levels of a row's column, "0.0-3.2".
std::string levelsText(const SizeRow& row, int c)
{
    // The storeys of column c run from firstStorey[c] to just before firstStorey[c + 1]. A column
    // outside the row or without storeys gets an empty text.
    if (c < 1 || c > usedColumns(row) || row.firstStorey[c] >= row.firstStorey[c + 1])
        return "";
    const StoreyFigures& first = row.storeys[static_cast<std::size_t>(row.firstStorey[c])];
    const StoreyFigures& last = row.storeys[static_cast<std::size_t>(row.firstStorey[c + 1] - 1)];
    char text[64];
    // Bottoms are in cm and lengths in mm, both brought to metres: a last storey with its bottom
    // at 320 and a length of 3200 ends at 3.2 + 3.2 = 6.4.
    std::snprintf(text, sizeof text, "%.1f\u2013%.1f", first.bottomCm / 100.0,
                  last.bottomCm / 100.0 + last.lengthMm / 1000.0);
    return text;
}

// The sheet's texts, each column as wide as its widest text or heading,
// 90 characters at most.
class Writer {
public:
    Writer(Workbook& workbook, int sheet)
        : m_texts(workbook, sheet, lastCol, 90)
    {
        for (int c = 1; c <= lastCol; ++c)
            m_texts.note(c, headings[static_cast<std::size_t>(c)]);
    }
    void text(int row, int col, const std::string& value, bool sized = true)
    {
        m_texts.text(row, col, value, sized);
    }
    void heading(int row)
    {
        for (int c = 1; c <= lastCol; ++c) {
            text(row, c, headings[static_cast<std::size_t>(c)]);
            m_texts.workbook().setBorder(m_texts.sheet(), row, c, 4);
        }
    }
    void finish() const { m_texts.finish(); }

private:
    SizedTexts m_texts;
};

int writeMissed(Writer& out, int line, const Tables& tables, const CheckFindings& findings)
{
    for (const MissedEntry& entry : missedEntries(tables.project, tables.rows)) {
        // An entry without a size row has no column data to look up, so those four cells stay
        // blank and the member and reason stand alone.
        if (entry.row > 0) {
            const SizeRow& row = tables.rows.sizeRow[entry.row];
            out.text(line, colRow, rowCaption(tables.rows, entry.row));
            out.text(line, colColumn, std::to_string(entry.column));
            out.text(line, colLevels, levelsText(row, entry.rowColumn));
            out.text(line, colSection, entry.size);
        }
        out.text(line, colMember, std::to_string(entry.member));
        out.text(line, colReason, entry.reason);
        for (const CheckMiss& miss : findings.missedForChecks)
            if (miss.row == entry.row && miss.column == entry.rowColumn && miss.limit > 0) {
                out.text(line, colFigure, figureText(miss.value));
                out.text(line, colLimit, figureText(miss.limit));
            }
        ++line;
    }
    return line;
}

int writeChanges(Writer& out, int line, const std::vector<ScheduledChange>& changes,
                 const char* what)
{
    for (const ScheduledChange& change : changes) {
        out.text(line, colRow, change.label);
        // Reads, for example, "tie 8 @ 300 in the file, scheduled 8 @ 200".
        out.text(line, colReason,
                 std::string(what) + " " + tieText(change.fileDia, change.fileSpacing)
                     + " in the file, scheduled " + tieText(change.dia, change.spacing));
        out.text(line, colFigure, tieText(change.fileDia, change.fileSpacing));
        out.text(line, colLimit, tieText(change.dia, change.spacing));
        ++line;
    }
    return line;
}

} // namespace

int writeChecksSheet(Workbook& workbook, const Tables& tables)
{
    const int sheet = workbook.addSheet(checksSheetName);
    Writer out(workbook, sheet);
    const CheckFindings findings = checkFindings(tables.project, tables.rows);
    out.text(1, 1, "Detailing checks of " + tables.project.anlPath, false);
    constexpr int headingRow = 3;
    out.heading(headingRow);
    int line = headingRow + 1;
    out.text(line++, colRow, "Missed columns", false);
    line = writeMissed(out, line, tables, findings) + 1;
    out.text(line++, colRow, "Scheduled ties and hoops that differ from the file's", false);
    // Ties and hoops share one section, so the blank line is added only after the hoops.
    line = writeChanges(out, line, findings.scheduledTies, "tie");
    line = writeChanges(out, line, findings.scheduledHoops, "hoop") + 1;
    out.text(line++, colRow, "Warnings", false);
    for (const SteelWarning& warning : findings.warnings) {
        out.text(line, colRow, warning.label);
        out.text(line, colMember, std::to_string(warning.member));
        out.text(line, colReason, "steel above 4 %, where bars are lapped");
        out.text(line, colFigure, figureText(warning.pct));
        // The step to the next line sits in the last cell written, so a cell added to a warning
        // must come before it.
        out.text(line++, colLimit, "4");
    }
    ++line;
    out.text(line++, colRow, "Rules applied", false);
    for (const char* rule : rules)
        out.text(line++, colRow, rule, false);
    out.finish();
    workbook.setColumnsAlignment(sheet, colColumn, colSection, HAlign::centre);
    workbook.setColumnsAlignment(sheet, colFigure, colLimit, HAlign::right);
    // Rows 1 to 3 are the title, a blank row and the column headings.
    printWithHeadingRows(workbook, sheet, 1, headingRow);
    return sheet;
}
