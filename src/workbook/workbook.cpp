/*
 * Keeps a workbook as plain data: each sheet holds maps keyed by (row, col) for cells, borders and
 * colours, and lists for alignments, pictures and charts. The setters find their sheet through
 * sheetAt, check their arguments, and only then store, so a refused call leaves the sheet as it
 * was. Errors found here carry libxlsxwriter's own error numbers. The separate maps are brought
 * together for one cell only when Sheet::format is asked, which is why formatting may be set
 * before or after the cell's content.
 */
#include "workbook/workbook.h"

#include "files/digits.h"
#include "workbook/cell_name.h"
#include "workbook/cell_text.h"

#include <xlsxwriter.h>

#include <charconv>
#include <cstddef>
#include <tuple>

namespace {

// An optional "-", digits, and optionally a point and more digits.
bool isPlainNumber(std::string_view piece)
{
    if (!piece.empty() && piece.front() == '-')
        piece.remove_prefix(1);
    // Only the first point splits the piece, so "1.2.3" leaves "2.3" for the second digit check
    // and stays text.
    const std::size_t point = piece.find('.');
    if (point == std::string_view::npos)
        return isDigits(piece);
    return isDigits(piece.substr(0, point)) && isDigits(piece.substr(point + 1));
}

Workbook::Cell makeCell(std::string_view piece)
{
    Workbook::Cell cell;
    cell.text = validUtf8(piece);
    if (isPlainNumber(piece)) {
        cell.numeric = true;
        // from_chars takes the point as decimal separator whatever the locale, and accepts the
        // leading "-" that isPlainNumber allows.
        std::from_chars(piece.data(), piece.data() + piece.size(), cell.number);
    }
    return cell;
}

void checkRow(int row)
{
    if (row < 1 || row > Workbook::maxRow)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE,
                            "row " + std::to_string(row) + " is outside the sheet's rows 1 to "
                                + std::to_string(Workbook::maxRow));
}

void checkCol(int col)
{
    if (col < 1 || col > Workbook::maxCol)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE,
                            "column " + std::to_string(col)
                                + " is outside the sheet's columns 1 to "
                                + std::to_string(Workbook::maxCol));
}

// A cell and one of its edges 1..4.
void checkEdge(int row, int col, int edge)
{
    checkRow(row);
    checkCol(col);
    if (edge < 1 || edge > 4)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_PARAMETER_VALIDATION,
                            "edge " + std::to_string(edge) + " of " + cellName(row, col)
                                + " is outside the edges 1 to 4");
}

// Both ends are checked before their order, so an end outside the sheet is reported as such and
// not as an empty range. Equal ends pass as a range of one.
void checkRange(int first, int last, void (*check)(int))
{
    check(first);
    check(last);
    if (first > last)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_PARAMETER_VALIDATION,
                            "the range " + std::to_string(first) + " to " + std::to_string(last)
                                + " is empty");
}

} // namespace

Workbook::CellFormat Workbook::Sheet::format(int row, int col) const
{
    CellFormat format;
    // The loop runs on after a match because the last matching setting wins: column 3 set right,
    // then row 5 set centre, gives cell (5, 3) centre.
    for (const AlignSetting& setting : m_alignSettings) {
        const int index = setting.rows ? row : col;
        if (index >= setting.first && index <= setting.last)
            format.align = setting.align;
    }
    const auto found = borders.find({row, col});
    if (found != borders.end())
        format.border = found->second;
    const auto cell = cells.find({row, col});
    if (cell != cells.end())
        format.numberFormat = cell->second.numberFormat;
    // Heavy edges are handed over beside the continuous ones, not merged with them; an edge can be
    // set in both arrays.
    const auto heavy = heavyBorders.find({row, col});
    if (heavy != heavyBorders.end())
        format.heavy = heavy->second;
    const auto colour = fontColours.find({row, col});
    if (colour != fontColours.end())
        format.fontColour = colour->second;
    return format;
}

Workbook::Workbook()
{
    for (const char* name : {"Columns", "Groups", "Layout"}) {
        Sheet sheet;
        sheet.name = name;
        m_sheets.push_back(std::move(sheet));
    }
}

int Workbook::sheetCount() const
{
    return static_cast<int>(m_sheets.size());
}

int Workbook::addSheet(const std::string& name)
{
    constexpr std::size_t longestName = 31;
    if (name.empty() || name.size() > longestName)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED,
                            "the sheet name \"" + name + "\" is not 1 to 31 characters long");
    for (const Sheet& sheet : m_sheets)
        if (sheet.name == name)
            throw WorkbookError(ErrorNumbering::library, LXW_ERROR_SHEETNAME_ALREADY_USED,
                                "the sheet name \"" + name + "\" is already taken");
    Sheet sheet;
    sheet.name = name;
    m_sheets.push_back(std::move(sheet));
    // The count after the push is the new sheet's 1-based number: the first sheet added to a new
    // workbook is 4.
    return sheetCount();
}

void Workbook::checkSheet(int sheet) const
{
    if (sheet < 1 || sheet > sheetCount())
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE,
                            "sheet " + std::to_string(sheet)
                                + " is outside the workbook's sheets 1 to "
                                + std::to_string(sheetCount()));
}

// The reference points into m_sheets, whose elements may move when addSheet grows it; fetch it
// again after adding a sheet.
const Workbook::Sheet& Workbook::sheet(int sheet) const
{
    checkSheet(sheet);
    return m_sheets[static_cast<std::size_t>(sheet - 1)];
}

Workbook::Sheet& Workbook::sheetAt(int sheet)
{
    checkSheet(sheet);
    return m_sheets[static_cast<std::size_t>(sheet - 1)];
}

// Works in three passes: split the text into placed pieces, check the places, then write. Pasting
// "a\tb\r\nc" at row 2, column 3 puts a in (2, 3), b in (2, 4) and c in (3, 3). An empty text
// yields one empty piece, which empties the starting cell.
void Workbook::pasteText(int sheet, int row, int col, std::string_view text)
{
    Sheet& target = sheetAt(sheet);
    checkRow(row);
    checkCol(col);

    // Split first and check every cell, so that a paste that does not fit
    // changes nothing.
    std::vector<std::tuple<int, int, std::string_view>> pieces;
    int r = row;
    int c = col;
    std::size_t start = 0;
    // i goes one past the last character so that the end of the text closes the last piece as a
    // separator would.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const char ch = end ? '\0' : text[i];
        if (!end && ch != '\t' && ch != '\r' && ch != '\n')
            continue;
        pieces.emplace_back(r, c, text.substr(start, i - start));
        if (ch == '\t') {
            ++c;
        } else if (ch == '\r' || ch == '\n') {
            // Skipping the LF of a CR LF makes the pair count as one row end; start is set from
            // the advanced i below.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++r;
            c = col;
        }
        start = i + 1;
    }
    // The line end that closes the text ends its last row; no row follows.
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        pieces.pop_back();
    for (const auto& [pieceRow, pieceCol, piece] : pieces) {
        // Empty pieces may lie past the sheet's edge, as after a closing TAB in the last column:
        // erasing a cell that cannot exist does nothing.
        if (piece.empty())
            continue;
        checkRow(pieceRow);
        checkCol(pieceCol);
    }

    // A paste empties the cells its empty pieces land on.
    for (const auto& [pieceRow, pieceCol, piece] : pieces) {
        // A written piece replaces the whole Cell, including a number format left by setNumber;
        // borders and font colour live in other maps and stay.
        if (piece.empty())
            target.cells.erase({pieceRow, pieceCol});
        else
            target.cells[{pieceRow, pieceCol}] = makeCell(piece);
    }
}

void Workbook::setNumber(int sheet, int row, int col, double value, const std::string& numberFormat)
{
    Sheet& target = sheetAt(sheet);
    checkRow(row);
    checkCol(col);
    Cell cell;
    cell.numeric = true;
    cell.number = value;
    // to_string writes six decimals whatever numberFormat says, so 2.5 has the text "2.500000".
    cell.text = std::to_string(value);
    cell.numberFormat = numberFormat;
    target.cells[{row, col}] = std::move(cell);
}

void Workbook::setPageSetup(int sheet, const PageSetup& page)
{
    Sheet& target = sheetAt(sheet);
    // With the first row known to be 0 or more, the last comparison also refuses a negative last
    // row. The default 0 and 0 passes, rows 3 to 2 do not.
    if (page.fitPagesHigh < 0 || page.repeatFirstRow < 0
        || page.repeatLastRow < page.repeatFirstRow)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_PARAMETER_VALIDATION,
                            "a page setup of sheet \"" + target.name + "\" is out of range");
    if (page.fitPagesWide < 0)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_PARAMETER_VALIDATION,
                            "a fit of " + std::to_string(page.fitPagesWide) + " pages is below 0");
    // Replaces the earlier setup as a whole; fields left at their defaults do not keep previous
    // values.
    target.page = page;
}

void Workbook::addScatterChart(int sheet, Chart chart)
{
    Sheet& target = sheetAt(sheet);
    checkRow(chart.row);
    checkCol(chart.col);
    if (chart.series.empty())
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_PARAMETER_VALIDATION,
                            "a chart needs at least one series");
    // Only the places are checked, not whether the cells hold numbers, so a chart may be added
    // before its data.
    for (const ChartSeries& series : chart.series) {
        checkRange(series.firstRow, series.lastRow, checkRow);
        checkCol(series.xCol);
        checkCol(series.yCol);
    }
    target.charts.push_back(std::move(chart));
}

void Workbook::setColumnWidth(int sheet, int firstCol, int lastCol, double width)
{
    Sheet& target = sheetAt(sheet);
    checkRange(firstCol, lastCol, checkCol);
    // Written as a negated range so that a NaN width, for which both comparisons are false, is
    // refused too.
    if (!(width >= 0 && width <= 255))
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_PARAMETER_VALIDATION,
                            "a column width of " + std::to_string(width)
                                + " is outside 0 to 255 characters");
    for (int c = firstCol; c <= lastCol; ++c)
        target.columnWidth[c] = width;
}

void Workbook::setColumnsAlignment(int sheet, int firstCol, int lastCol, HAlign align)
{
    Sheet& target = sheetAt(sheet);
    checkRange(firstCol, lastCol, checkCol);
    // Stored as a span and not per cell, so it also covers cells filled later. The leading false
    // marks the numbers as columns.
    target.m_alignSettings.push_back({false, firstCol, lastCol, align});
}

void Workbook::setRowsAlignment(int sheet, int firstRow, int lastRow, HAlign align)
{
    Sheet& target = sheetAt(sheet);
    checkRange(firstRow, lastRow, checkRow);
    target.m_alignSettings.push_back({true, firstRow, lastRow, align});
}

void Workbook::setBorder(int sheet, int row, int col, int edge)
{
    Sheet& target = sheetAt(sheet);
    checkEdge(row, col, edge);
    // The first edge set on a cell creates its array with every edge off. The edge number is the
    // index itself, so slot 0 stays unused.
    target.borders[{row, col}][static_cast<std::size_t>(edge)] = true;
}

void Workbook::setHeavyBorder(int sheet, int row, int col, int edge)
{
    Sheet& target = sheetAt(sheet);
    checkEdge(row, col, edge);
    target.heavyBorders[{row, col}][static_cast<std::size_t>(edge)] = true;
}

void Workbook::setFontColour(int sheet, int row, int col, uint32_t rgb)
{
    Sheet& target = sheetAt(sheet);
    checkRow(row);
    checkCol(col);
    // Kept apart from the cell's content: the colour may be set before the text and outlasts a
    // paste that empties the cell.
    target.fontColours[{row, col}] = rgb;
}

void Workbook::placePicture(int sheet, int row, int col, std::vector<uint8_t> png)
{
    Sheet& target = sheetAt(sheet);
    checkRow(row);
    checkCol(col);
    // Pictures are appended, so a second one at the same cell joins the first instead of replacing
    // it.
    target.pictures.push_back({row, col, std::move(png)});
}
