/*
 * Lays out the steel table, its notes and the curve chart on one new sheet, moving a single line
 * counter downward. The list from groupSteel is walked once, by an iterator that the size-row loop
 * hands on to the circular block, so its order matters. SheetWriter turns each SteelSum into
 * cells, while subtotals and totals are asked for separately (rowSteel, zoneSteel, buildingSteel)
 * and not added up from the lines above them. The column with laps and anchorage comes from the
 * bar schedule instead, matched by group label.
 */
#include "output/sheets/quantities_sheet.h"

#include "draw/text_wrap.h"
#include "grouping/group_numbering.h"
#include "grouping/row_curve.h"
#include "grouping/steel_quantities.h"
#include "grouping/zone_steel.h"
#include "input/zones.h"
#include "reinforcement/arrangement_text.h"
#include "workbook/cell_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* oneDecimal = "0.0";
constexpr const char* twoDecimals = "0.00";
// Stands as text where a figure is not known, so that it cannot be read as a zero.
constexpr const char* noFigure = "\u2013";

// The table's columns.
enum Col {
    // Counted from 1 because the values are the sheet's own column numbers; they also index
    // headings and widths, so a new column needs an entry at the same position in both arrays.
    colGroup = 1,
    colSection,
    colArrangement,
    colColumns,
    colMissed,
    colHeight,
    colMain,
    colScheduled,
    colTie,
    colRequired,
    colMissedRequired,
    colLightest,
    colOverLightest,
    colOverRequired,
    lastCol = colOverRequired
};

// Entry 0 is only a filler that lets a column number be the index.
constexpr std::array<const char*, lastCol + 1> headings = {"",
                                                           "Group",
                                                           "Section",
                                                           "Arrangement",
                                                           "Columns",
                                                           "Missed",
                                                           "Height (m)",
                                                           "Main (kg)",
                                                           "With laps and anchorage (kg)",
                                                           "Ties (kg)",
                                                           "Required, in groups (kg)",
                                                           "Required, missed (kg)",
                                                           "Lightest (kg)",
                                                           "Over lightest (%)",
                                                           "Over required (%)"};

// Fixed widths, set from the headings where those are the longest text: "With laps and anchorage
// (kg)" has 28 characters and gets 29. Together they come to 230, which is what noteWidth is
// measured against.
constexpr std::array<double, lastCol + 1> widths = {0,  22, 12, 24, 9,  8,  11, 11,
                                                    29, 10, 24, 21, 14, 17, 18};

// The row of the table's headings, repeated on every printed page.
constexpr int headingRow = 3;
// The characters of a note's line: well within the table's width.
constexpr std::size_t noteWidth = 170;

// One entry per paragraph; literals without a comma between them join into one. The formulas are
// worked out elsewhere, so a change there needs its note changed too. Ties, for B = 300, D = 500,
// t = 10: c = 35 and one tie is 1600 - 280 + 240 = 1560 mm. Hoops, for h = 3000, L0 = 600, sc =
// 100, s = 200: L = 600, giving 2 x 7 = 14 hoops and 9 - 1 = 8 plain ties.
const std::array<const char*, 9> notes = {
    "How the figures are found",
    "Height of a column: the sum of the design lengths (LENGTH) of the first design record of "
    "each of its members; a member without a record counts nothing.",
    "Main steel: bar area (mm2) x height (mm) x 7.85e-6 kg (steel at 7850 kg/m3). Provided: the "
    "area of the column's group; required: the column's required area; lightest: every candidate "
    "ticked, each column at the lightest arrangement that covers it.",
    "Premiums are taken over the columns assigned in the grouping: over lightest = main / "
    "lightest - 1, over required = main / required in groups - 1. Missed columns count only in "
    "the missed column count and the required steel of the missed columns.",
    "Ties: floor(height / spacing) + 1 ties of 2(B + D) - 8c + 24t mm (a circle: pi(dia - 2c) + "
    "24t), c = 40 - t/2 with the group's tie of t mm; \u2013 where the group has no tie.",
    "Confining hoops of a ductile design (tc at sc over L0): each storey of height h counts "
    "2 x (floor(L / sc) + 1) hoops of tc, L = min(L0, h/2), and ceil((h - 2L) / s) - 1 plain "
    "ties; the ties column includes them.",
    "Ties are an estimate for take-off, not a bar bending schedule; overlapping hoops and "
    "crossties are not counted.",
    "Lengths are design lengths: no laps, no anchorage, no wastage.",
    "With laps and anchorage: the main bars of the sheet \"Bar bending schedule\", with their "
    "laps, "
    "their anchorage into the footing and the roof and the members without a design record; "
    "without wastage."};

// Keeps a reference to the workbook, which must outlive it, and the number of the one sheet it
// writes to. Rows and columns count from 1.
class SheetWriter {
public:
    SheetWriter(Workbook& workbook, int sheet)
        : m_workbook(workbook),
          m_sheet(sheet)
    {
    }

    void text(int row, int col, const std::string& value)
    {
        // An empty value pastes nothing, so the cell is left as it was.
        if (!value.empty())
            m_workbook.pasteText(m_sheet, row, col, value);
    }
    void number(int row, int col, double value, const char* format)
    {
        m_workbook.setNumber(m_sheet, row, col, value, format);
    }
    void count(int row, int col, int value) { m_workbook.setNumber(m_sheet, row, col, value, ""); }
    void percent(int row, int col, const std::optional<double>& value)
    {
        // No value means there was nothing to take the premium over; the dash keeps that apart
        // from a true 0.0.
        if (value)
            number(row, col, *value, oneDecimal);
        else
            text(row, col, noFigure);
    }

    // The figures every line has: columns, height, main and tie steel.
    void figures(int row, const SteelSum& steel)
    {
        count(row, colColumns, steel.columns);
        number(row, colHeight, steel.heightMm / 1000, twoDecimals);
        number(row, colMain, steel.mainKg, oneDecimal);
        // The dash appears only when no tie weight at all is known. A sum that is known in part is
        // shown as it stands: groups with 120 kg and an unknown weight give 120.0.
        if (steel.tieUnknown && steel.tieKg == 0)
            text(row, colTie, noFigure);
        else
            number(row, colTie, steel.tieKg, oneDecimal);
    }

    // A subtotal or total line: the figures with the missed columns, the
    // required and lightest steel and the premiums.
    void total(int row, const std::string& label, const SteelSum& steel)
    {
        // The scheduled weight is not part of SteelSum, so this leaves colScheduled alone and the
        // callers write it on the same line themselves.
        text(row, colGroup, label);
        figures(row, steel);
        // Columns without a group are the difference: 12 columns of which 10 are assigned give 2
        // missed.
        count(row, colMissed, steel.columns - steel.assignedColumns);
        number(row, colRequired, steel.assignedRequiredKg, oneDecimal);
        number(row, colMissedRequired, steel.missedRequiredKg, oneDecimal);
        number(row, colLightest, steel.lightestKg, oneDecimal);
        // Both premiums are percentages: 1080 kg of main steel against a lightest of 1000 kg shows
        // 8.0.
        percent(row, colOverLightest, steel.premiumOverLightestPct());
        percent(row, colOverRequired, steel.premiumOverRequiredPct());
        for (int c = colGroup; c <= lastCol; ++c)
            m_workbook.setBorder(m_sheet, row, c, 3);
    }

private:
    Workbook& m_workbook;
    int m_sheet;
};

// Puts bar count, diameter and area in the form the "Columns" sheet uses for a circular group, so
// the two sheets can be compared by eye.
std::string circularArrangement(const CircGroup& group)
{
    return std::to_string(group.nBars) + " - " + std::to_string(group.barDia) + " ("
        + std::to_string(group.area) + ")";
}

// Rows a chart of the default size (480 x 288 pixels) covers, at 20 pixels.
constexpr int chartRows = 16;

// From line on: a heading, the chart of every row's curve, then one table
// per row (groups, least main kg, premium over the lightest); gives the line
// after them.
int writeCurves(Workbook& workbook, int sheet, SheetWriter& out, int line,
                const ColumnHeights& heights, const SizeRows& rows)
{
    out.text(line++, colGroup,
             "The fewest groups for a premium over the lightest steel, row by row");
    Workbook::Chart chart;
    // The chart's place is fixed now, directly under the heading, although it is added only after
    // the tables that feed it.
    chart.row = line;
    chart.col = colGroup;
    chart.title = "Groups against steel";
    chart.xTitle = "groups";
    chart.yTitle = "% over lightest";
    chart.xMajorUnit = 1; // groups are whole
    // Skips the rows the chart will cover, or it would hide the first tables: 288 / 20 = 14.4
    // rows, so 16 leave a small gap below it.
    line += chartRows;
    const int nRows = usedRows(rows);
    for (int16_t r = 1; r <= nRows; ++r) {
        const std::string caption = rowCaption(rows, r);
        const RowCurve curve = rowCurve(heights, rows, r);
        // Such a row gets a line of explanation and a blank one, and no series in the chart.
        if (curve.points.empty()) {
            out.text(line, colGroup, "Curve, row " + caption + ": no candidate carries a column");
            line += 2;
            continue;
        }
        out.text(line++, colGroup, "Curve, row " + caption);
        // The small tables borrow the first three columns of the main table, so they also take on
        // its widths.
        for (const auto& [col, heading] : {std::pair<int, const char*> {colGroup, "Groups"},
                                           {colSection, "Main (kg)"},
                                           {colArrangement, "Over lightest (%)"}}) {
            out.text(line, col, heading);
            workbook.setBorder(sheet, line, col, 4);
        }
        ++line;
        const int first = line;
        for (int g = 1; g <= static_cast<int>(curve.points.size()); ++g) {
            // Points are counted from 1 here, and g stays within the curve's size, so there is a
            // point for each g.
            const CurvePoint& point = *curve.at(g);
            if (point.groups == 0)
                continue; // the checks leave no grouping of so few groups
            out.count(line, colGroup, g);
            out.number(line, colSection, point.kg, oneDecimal);
            // The line moves on in this last call of the three; the other two cells must be
            // written before it.
            out.number(line++, colArrangement, curve.premiumPct(point.kg), oneDecimal);
        }
        chart.series.push_back({caption, first, line - 1, colGroup, colArrangement});
        ++line;
    }
    // Only now are the rows of each series known. Without a single series no chart is added, and
    // the space kept for it stays empty.
    if (!chart.series.empty())
        workbook.addScatterChart(sheet, chart);
    return line;
}

} // namespace

// The schedule must be built from the same project and rows as the other arguments, since its
// weights are found by group label alone.
int writeQuantitiesSheet(Workbook& workbook, const Project& project, const ColumnHeights& heights,
                         const SizeRows& rows, const Catalogue& catalogue,
                         const BarSchedule& schedule)
{
    const int sheet = workbook.addSheet(quantitiesSheetName);
    SheetWriter out(workbook, sheet);
    // The path goes through oneCellText first, as it has to fit in a single cell.
    out.text(1, 1, "Steel quantities of " + oneCellText(project.anlPath));
    int line = headingRow;
    for (int c = colGroup; c <= lastCol; ++c) {
        out.text(line, c, headings[c]);
        workbook.setBorder(sheet, line, c, 4);
    }
    ++line;

    // Must list the groups in the order of their size rows, with the circular ones (row 0) at the
    // end; the loops below rely on it.
    const std::vector<GroupSteel> groups = groupSteel(project, heights, rows);
    // The schedule's main steel of the groups that pass the test.
    const auto scheduled = [&](const auto& inTotal) {
        double kg = 0;
        for (const GroupSteel& g : groups)
            if (inTotal(g))
                kg += groupMainKg(schedule, g.label);
        return kg;
    };
    // A group's candidate means two things: for a size row it is an index into that row's
    // candidates, for row 0 an index into project.circGroup. Test row before using it.
    const auto zoneOf = [&](const GroupSteel& g) {
        return g.row > 0 ? rows.sizeRow[g.row].zone : project.circGroup[g.candidate].zone;
    };
    // Declared outside the loop because each size row takes up where the one before stopped.
    auto group = groups.begin();
    const int nRows = usedRows(rows);
    for (int16_t r = 1; r <= nRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        const std::string section = sizeText(row.sizeB, row.sizeD);
        // Stops at the first group of another row. A group out of order would hold the iterator
        // there, and the groups after it would be missing from their rows. A row without groups
        // still gets its subtotal.
        for (; group != groups.end() && group->row == r; ++group, ++line) {
            out.text(line, colGroup, group->label);
            out.text(line, colSection, section);
            // The candidate is a position in the row's own list; candArr turns it into the
            // arrangement's number in the catalogue.
            const int16_t arrangement = row.candArr[group->candidate];
            out.text(line, colArrangement, trimmedArrangementText(catalogue, arrangement, false));
            out.figures(line, group->steel);
            out.number(line, colScheduled, groupMainKg(schedule, group->label), oneDecimal);
        }
        // Written before the subtotal because that call moves the line on.
        out.number(line, colScheduled, scheduled([r](const GroupSteel& g) { return g.row == r; }),
                   oneDecimal);
        out.total(line++, "Row " + rowCaption(rows, r), rowSteel(project, heights, rows, r));
        ++line;
    }

    const BuildingSteel building = buildingSteel(project, heights, rows);
    // Asks for circular columns, not circular groups, so the subtotal also appears when all of
    // them are missed.
    if (building.circular.columns > 0) {
        // What the size rows left over is taken as circular, without another test of row.
        for (; group != groups.end(); ++group, ++line) {
            const CircGroup& circ = project.circGroup[group->candidate];
            out.text(line, colGroup, group->label);
            out.text(line, colSection, std::to_string(circ.dia) + " dia");
            out.text(line, colArrangement, circularArrangement(circ));
            out.figures(line, group->steel);
            out.number(line, colScheduled, groupMainKg(schedule, group->label), oneDecimal);
        }
        out.number(line, colScheduled, scheduled([](const GroupSteel& g) { return g.row == 0; }),
                   oneDecimal);
        out.total(line++, "Circular columns", building.circular);
        ++line;
    }
    // With a single zone the loop ends at once, since its line would only repeat the building's.
    for (int16_t zone = 1; rows.nZones > 1 && zone <= zoneCount(project); ++zone) {
        // Covers the zone's rectangular and circular groups alike, through zoneOf.
        out.number(line, colScheduled,
                   scheduled([&](const GroupSteel& g) { return zoneOf(g) == zone; }), oneDecimal);
        out.total(line++,
                  "Zone " + std::to_string(zone) + ", " + zoneLevelsText(project.zoneBreaks, zone),
                  zoneSteel(project, heights, rows, zone));
    }
    // A blank line is needed only after zone totals; otherwise the last subtotal has already left
    // one.
    line += rows.nZones > 1 ? 1 : 0;
    // Here the schedule's own total is used, not a sum over the groups.
    out.number(line, colScheduled, schedule.mainKg, oneDecimal);
    out.total(line++, "Building, " + std::to_string(building.groups) + " groups", building.all);
    if (rows.nZones > 1) {
        out.text(line, colGroup, "Zoning saves (lightest steel)");
        const ZoningSaving saving = zoningSaving(project, heights, rows, catalogue);
        if (saving.kg) {
            out.number(line, colLightest, *saving.kg, oneDecimal);
        } else {
            out.text(line, colLightest, noFigure);
            // The reason goes one column to the right, beside the dash.
            out.text(line, colLightest + 1, "not known: " + saving.unknown);
        }
        ++line;
    }

    line += 2;
    // Each note in lines that stay within the table's printed width.
    for (const char* note : notes)
        for (const std::string& piece : wrapText(note, noteWidth, false))
            out.text(line++, 1, piece);
    // Comes after the notes because their number of lines depends on the wrapping. The line it
    // gives back is not needed, as nothing is written below.
    writeCurves(workbook, sheet, out, line + 1, heights, rows);

    for (int c = colGroup; c <= lastCol; ++c)
        workbook.setColumnWidth(sheet, c, c, widths[c]);
    // Headings and dashes in these columns line up with the figures too.
    workbook.setColumnsAlignment(sheet, colColumns, lastCol, HAlign::right);
    // exportWorkbook later adds to this setup and keeps the repeated heading row.
    Workbook::PageSetup page;
    page.landscape = true;
    page.fitPagesWide = 1;
    page.repeatFirstRow = headingRow;
    page.repeatLastRow = headingRow;
    workbook.setPageSetup(sheet, page);
    return sheet;
}
