#pragma once

#include "files/file_error.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A failure to produce the workbook: an error number, its numbering (the
// system's, or libxlsxwriter's lxw_error) and a description.
class WorkbookError : public FileError {
public:
    WorkbookError(ErrorNumbering numbering, int number, const std::string& description)
        : FileError(numbering, number, description,
                    numbering == ErrorNumbering::system ? "system" : "libxlsxwriter")
    {
    }
};

enum class HAlign {
    general,
    left,
    centre,
    right
};

// The workbook being built in memory: sheets with cells, column widths,
// alignments, cell borders and PNG pictures. Rows, columns and sheets count
// from 1, as the spreadsheet application numbers them. saveWorkbook (in
// xlsx_writer.h) writes it as an .xlsx file.
//
// Every method that changes the workbook throws WorkbookError for a sheet
// other than 1..sheetCount, a row outside 1..maxRow, a column outside
// 1..maxCol, a range whose first number is greater than its last, a column
// width outside 0..255 or an edge outside 1..4, and changes nothing then.
class Workbook {
public:
    struct Cell {
        bool numeric = false;
        double number = 0;
        std::string text; // the piece as it stood, as valid UTF-8
        std::string numberFormat; // how a number shows ("0.0"); empty: general
    };
    struct CellFormat {
        HAlign align = HAlign::general;
        std::array<bool, 5> border {}; // edges 1..4: left, right, top, bottom
        std::array<bool, 5> heavy {}; // edges drawn as a medium line instead
        std::string numberFormat;
        uint32_t fontColour = 0; // 0xRRGGBB; 0 for the automatic colour
    };
    // How a sheet prints.
    struct PageSetup {
        bool landscape = false;
        int fitPagesWide = 0; // scaled to this many pages across; 0 unscaled
        int fitPagesHigh = 0; // and this many down; 0 as many as it takes
        bool a4 = false; // on A4 paper, else the printer's default
        int repeatFirstRow = 0; // rows repeated at the top of every page,
        int repeatLastRow = 0; // 1-based; 0 none
        bool printArea = false; // prints the cells and pictures it holds, no more
        // With pictures: their least print scale, percent. A sheet whose
        // pictures fit one page at this scale or more prints on one page;
        // otherwise at this scale over as many pages as it takes, across
        // then down. 0: the fit settings above alone.
        int minPictureScale = 0;
    };
    struct Picture {
        int row = 1;
        int col = 1;
        std::vector<uint8_t> png;
    };
    // A series of a scatter chart: x in column xCol and y in column yCol of
    // rows firstRow..lastRow of the chart's own sheet.
    struct ChartSeries {
        std::string name;
        int firstRow = 1;
        int lastRow = 1;
        int xCol = 1;
        int yCol = 2;
    };
    // A native scatter chart with straight lines and markers, its top-left
    // corner at cell (row, col).
    struct Chart {
        int row = 1;
        int col = 1;
        std::string title;
        std::string xTitle;
        std::string yTitle;
        std::vector<ChartSeries> series;
        double xMajorUnit = 0; // the x axis's step; 0 lets the application choose
    };
    struct Sheet {
        std::string name;
        std::map<std::pair<int, int>, Cell> cells; // (row, col)
        std::map<std::pair<int, int>, std::array<bool, 5>> borders; // (row, col), edges 1..4
        std::map<std::pair<int, int>, std::array<bool, 5>> heavyBorders; // medium lines
        std::map<std::pair<int, int>, uint32_t> fontColours; // (row, col) -> 0xRRGGBB
        std::map<int, double> columnWidth; // col -> width in characters
        std::vector<Picture> pictures;
        std::vector<Chart> charts;
        PageSetup page;

        // The format cell (row, col) has after every alignment and border
        // setting so far: the alignment of the last setting whose rows or
        // columns hold the cell.
        CellFormat format(int row, int col) const;

    private:
        friend class Workbook;
        struct AlignSetting {
            bool rows = false; // rows first..last, else columns first..last
            int first = 0;
            int last = 0;
            HAlign align = HAlign::general;
        };
        std::vector<AlignSetting> m_alignSettings; // in call order
    };

    // The largest row and column numbers of a sheet.
    static constexpr int maxRow = 1048576;
    static constexpr int maxCol = 16384;

    // A new workbook with sheets 1, 2, 3 named "Columns", "Groups", "Layout".
    Workbook();

    int sheetCount() const;

    // Adds a sheet named name after the last one and gives its number.
    // Throws WorkbookError for a name that is empty, longer than 31
    // characters or already taken.
    int addSheet(const std::string& name);
    // Sheet 1..sheetCount; throws WorkbookError for any other number.
    const Sheet& sheet(int sheet) const;

    // Writes text from cell (row, col) on as a paste would: split into cells
    // at TAB and into rows at CR, LF or CR LF; a line end that closes the
    // text ends its last row, no row follows it. An empty piece empties its
    // cell. A piece that is entirely an optional "-", digits, and optionally
    // a point and more digits becomes a number; any other piece is text
    // as it stands (never a formula), made valid UTF-8 (validUtf8).
    void pasteText(int sheet, int row, int col, std::string_view text);

    // A number in cell (row, col), shown in numberFormat (a spreadsheet
    // number format such as "0.0"; empty for the general format).
    void setNumber(int sheet, int row, int col, double value, const std::string& numberFormat);

    // How the sheet prints.
    void setPageSetup(int sheet, const PageSetup& page);

    // A scatter chart of series on the sheet's own cells. Throws
    // WorkbookError for a place or a series range outside the sheet, or a
    // chart without series.
    void addScatterChart(int sheet, Chart chart);

    // Column width in characters of columns firstCol..lastCol.
    void setColumnWidth(int sheet, int firstCol, int lastCol, double width);

    // Horizontal alignment of whole columns or whole rows, applied in call
    // order as the spreadsheet application would: a later setting overrides
    // an earlier one for the cells they share.
    void setColumnsAlignment(int sheet, int firstCol, int lastCol, HAlign align);
    void setRowsAlignment(int sheet, int firstRow, int lastRow, HAlign align);

    // A continuous line on edge 1..4 (left, right, top, bottom) of a cell.
    void setBorder(int sheet, int row, int col, int edge);

    // A medium (heavier) line on edge 1..4 of a cell; it wins over a
    // continuous line on the same edge.
    void setHeavyBorder(int sheet, int row, int col, int edge);

    // The text of cell (row, col) in colour rgb (0xRRGGBB, not 0).
    void setFontColour(int sheet, int row, int col, uint32_t rgb);

    // A PNG picture with its top-left corner at cell (row, col), one image
    // pixel to one screen pixel.
    void placePicture(int sheet, int row, int col, std::vector<uint8_t> png);

    // The moment the workbook says it was created and last changed, in
    // seconds since 1970 UTC.
    void setCreated(std::time_t seconds) { m_created = seconds; }
    std::time_t created() const { return m_created; }

private:
    void checkSheet(int sheet) const;
    Sheet& sheetAt(int sheet);

    std::vector<Sheet> m_sheets;
    std::time_t m_created = 0;
};
