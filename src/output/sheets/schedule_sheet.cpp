/*
 * Writes the marks, the totals and the notes one below the other on a new sheet.
 * ScheduleSheetWriter passes each cell to the workbook and also notes its text in m_texts, which
 * sets the column widths in finish, so finish must come after the last entry. The marks must
 * arrive sorted by group and storey, because only a change from one mark to the next decides where
 * names are shown and heavy lines drawn.
 */
#include "output/sheets/schedule_sheet.h"

#include "draw/text_wrap.h"
#include "output/sheets/sheet_pages.h"
#include "output/sheets/sized_texts.h"

#include <array>
#include <sstream>
#include <string>

namespace {

constexpr const char* threeDecimals = "0.000";

// colA, colB and colC must stay next to each other: writeMark reaches them as colA plus the
// dimension's index. The values also index headings.
enum Col {
    colGroup = 1,
    colStorey,
    colMark,
    colDia,
    colShape,
    colA,
    colB,
    colC,
    colPerColumn,
    colColumns,
    colNumber,
    colCut,
    colLength,
    colKg,
    lastCol = colKg
};

constexpr std::array<const char*, lastCol + 1> headings = {
    "",        "Group",  "Storey",          "Mark",       "Dia (mm)",
    "Shape",   "A (mm)", "B (mm)",          "C (mm)",     "Per column",
    "Columns", "Number", "Cut length (mm)", "Length (m)", "kg"};

constexpr int headingRow = 3;
constexpr std::size_t noteWidth = 150;

// The sheet's texts and numbers, each column as wide as its widest entry
// or heading.
class ScheduleSheetWriter {
public:
    ScheduleSheetWriter(Workbook& workbook, int sheet)
        : m_workbook(workbook),
          m_sheet(sheet),
          m_texts(workbook, sheet, lastCol)
    {
        for (int c = 1; c <= lastCol; ++c)
            m_texts.note(c, headings[c]);
    }

    // Pass sized as false for a title or note that runs on over the cells beside it; otherwise its
    // length would widen the whole column.
    void text(int row, int col, const std::string& value, bool sized = true)
    {
        m_texts.text(row, col, value, sized);
    }
    void number(int row, int col, double value, const char* format = "")
    {
        m_workbook.setNumber(m_sheet, row, col, value, format);
        std::ostringstream shown;
        // The width is measured on a text made here to resemble the cell. Without a format only
        // the whole part counts; any format is taken to mean three decimals, so 1234.5 is measured
        // as "1234.500".
        shown.precision(format[0] == '\0' ? 6 : 3);
        shown << std::fixed << value;
        m_texts.note(
            col, format[0] == '\0' ? std::to_string(static_cast<long long>(value)) : shown.str());
    }
    void rule(int row, bool heavy)
    {
        // Runs over all columns, also those left blank in the row, so that the line has no gaps.
        for (int c = colGroup; c <= lastCol; ++c) {
            if (heavy)
                m_workbook.setHeavyBorder(m_sheet, row, c, 3);
            else
                m_workbook.setBorder(m_sheet, row, c, 3);
        }
    }
    void finish() const { m_texts.finish(); }

private:
    Workbook& m_workbook;
    int m_sheet;
    SizedTexts m_texts;
};

// first is true on the opening line of a group's storey. The lines after it leave group and storey
// blank, so three marks of one storey show them once.
void writeMark(ScheduleSheetWriter& out, int line, const ScheduleMark& mark, bool first)
{
    if (first) {
        out.text(line, colGroup, mark.group);
        out.number(line, colStorey, mark.storey);
    }
    out.text(line, colMark, mark.mark);
    out.number(line, colDia, mark.dia);
    out.text(line, colShape, std::string(shapeName(mark.shape)));
    // A shape with fewer than three dimensions leaves the rest of its cells blank; more than three
    // would run into the column after C, hence the limit.
    for (std::size_t i = 0; i < mark.dims.size() && i < 3; ++i)
        out.number(line, colA + static_cast<int>(i), mark.dims[i]);
    out.number(line, colPerColumn, mark.perColumn);
    out.number(line, colColumns, mark.columns);
    out.number(line, colNumber, mark.number());
    out.number(line, colCut, mark.cutLength);
    out.number(line, colLength, mark.lengthM(), threeDecimals);
    out.number(line, colKg, mark.kg(), threeDecimals);
}

// From line on: the totals by diameter and the building's; gives the line
// after them.
int writeTotals(ScheduleSheetWriter& out, int line, const BarSchedule& schedule)
{
    out.text(line, colGroup, "Totals by diameter", false);
    out.text(line, colDia, "Dia (mm)");
    out.text(line, colLength, "Length (m)");
    out.text(line, colKg, "kg");
    // The line is drawn on the row of the first diameter, not on that of the headings.
    out.rule(line + 1, false);
    ++line;
    for (const DiameterTotal& total : schedule.byDiameter) {
        out.number(line, colDia, total.dia);
        out.number(line, colLength, total.lengthM, threeDecimals);
        out.number(line, colKg, total.kg, threeDecimals);
        ++line;
    }
    out.rule(line, true);
    // The "of which" figures are parts of the main bars and must not be added to them. Ties are
    // what remains: 1000 kg in all with 800 kg of main bars gives 200 kg.
    const std::array<std::pair<const char*, double>, 7> figures {{
        {"Total of the schedule", schedule.totalKg},
        {"Main bars", schedule.mainKg},
        {"of which laps", schedule.lapKg},
        {"of which anchorage", schedule.anchorageKg},
        {"of which members without a design record", schedule.gapKg},
        {"Net main steel (as the Quantities)", schedule.netMainKg()},
        {"Ties, hoops and crossties", schedule.totalKg - schedule.mainKg},
    }};
    for (const auto& [label, kg] : figures) {
        out.text(line, colGroup, label, false);
        out.number(line++, colKg, kg, threeDecimals);
    }
    // Kept out of the list above because no other figure includes it.
    out.text(line, colGroup, "Wastage 3 % (not in any figure above)", false);
    out.number(line++, colKg, schedule.wastageKg(), threeDecimals);
    ++line;
    if (schedule.missedColumns > 0)
        out.text(line++, colGroup,
                 std::to_string(schedule.missedColumns)
                     + (schedule.missedColumns == 1 ? " column is" : " columns are")
                     + " in no group and not in the schedule.",
                 false);
    return line;
}

} // namespace

std::vector<std::string> wrappedLines(const std::string& text, std::size_t width)
{
    return wrapText(text, width, false);
}

int writeScheduleSheet(Workbook& workbook, const Project& project, const BarSchedule& schedule)
{
    const int sheet = workbook.addSheet(scheduleSheetName);
    ScheduleSheetWriter out(workbook, sheet);
    out.text(1, 1, "Bar bending schedule of " + project.anlPath, false);
    for (int c = colGroup; c <= lastCol; ++c) {
        out.text(headingRow, c, headings[c]);
        workbook.setBorder(sheet, headingRow, c, 4);
    }
    int line = headingRow + 1;
    // Points into schedule.marks, which stays unchanged during the loop; null until the first mark
    // is written.
    const ScheduleMark* last = nullptr;
    for (const ScheduleMark& mark : schedule.marks) {
        // Called with the line of the new group's first mark, before that mark is written. The
        // first group gets no such line.
        if (last != nullptr && last->group != mark.group)
            out.rule(line, true);
        // The null test must stay first, as the other two read through last. A new group on the
        // same storey number also counts as a start.
        writeMark(out, line++, mark,
                  last == nullptr || last->group != mark.group || last->storey != mark.storey);
        last = &mark;
    }
    line = writeTotals(out, line + 1, schedule);
    ++line;
    out.text(line++, colGroup, "How the schedule is made", false);
    for (const std::string& note : scheduleNotes(schedule))
        for (const std::string& piece : wrappedLines(note, noteWidth))
            out.text(line++, colGroup, piece, false);
    // Any sized text or number written after this would not count towards the widths.
    out.finish();
    workbook.setColumnsAlignment(sheet, colStorey, colStorey, HAlign::centre);
    workbook.setColumnsAlignment(sheet, colDia, colDia, HAlign::centre);
    workbook.setColumnsAlignment(sheet, colA, lastCol, HAlign::right);
    // Rows 1 to 3 are passed, so the title goes with the headings, whereas the "Quantities" sheet
    // repeats its heading row alone.
    printWithHeadingRows(workbook, sheet, 1, headingRow);
    return sheet;
}
