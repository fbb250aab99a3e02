/*
 * Checks the workbook as it is held in memory, before anything is written to a file. Sheets, rows
 * and columns count from 1. Most tests paste text or set formats and then look up single cells,
 * where a missing entry stands for an empty cell. Others pass places, names or charts that must be
 * refused with a WorkbookError, and check that the book is left as it was.
 */
#include "workbook/workbook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const Workbook::Cell* cellAt(const Workbook& book, int sheet, int row, int col)
{
    const auto& cells = book.sheet(sheet).cells;
    const auto found = cells.find({row, col});
    // Null tells an emptied cell from one that holds text. The pointer leads into the book's own
    // cells, so it is for reading before the book changes again.
    return found == cells.end() ? nullptr : &found->second;
}

} // namespace

TEST(Workbook, StartsWithTheThreeNamedSheets)
{
    const Workbook book;
    ASSERT_EQ(book.sheetCount(), 3);
    EXPECT_EQ(book.sheet(1).name, "Columns");
    EXPECT_EQ(book.sheet(2).name, "Groups");
    EXPECT_EQ(book.sheet(3).name, "Layout");
    // Both neighbours of the valid range 1 to 3 are refused.
    EXPECT_THROW(book.sheet(4), WorkbookError);
    EXPECT_THROW(book.sheet(0), WorkbookError);
}

TEST(Workbook, PasteSplitsAtTabsAndEveryLineEnd)
{
    Workbook book;
    // Row 2 gets a and b, then a lone CR, a CR LF and a lone LF each end one row, which puts c, d
    // and e in rows 3, 4 and 5. Were CR LF taken as two ends, d would land in row 5. The empty
    // piece between the two tabs stores no cell but still uses column 4, so f stands in column 5
    // and the count is six.
    book.pasteText(1, 2, 3, "a\tb\rc\r\nd\ne\t\tf\r\n");
    EXPECT_EQ(cellAt(book, 1, 2, 3)->text, "a");
    EXPECT_EQ(cellAt(book, 1, 2, 4)->text, "b");
    EXPECT_EQ(cellAt(book, 1, 3, 3)->text, "c");
    EXPECT_EQ(cellAt(book, 1, 4, 3)->text, "d");
    EXPECT_EQ(cellAt(book, 1, 5, 3)->text, "e");
    EXPECT_EQ(cellAt(book, 1, 5, 4), nullptr);
    EXPECT_EQ(cellAt(book, 1, 5, 5)->text, "f");
    EXPECT_EQ(book.sheet(1).cells.size(), 6u);
}

TEST(Workbook, PastedTextIsKeptAsValidUtf8)
{
    Workbook book;
    // The byte E9 opens a longer UTF-8 sequence that the tab cuts short, so it becomes U+FFFD, the
    // bytes EF BF BD. The valid pair C3 A9 passes unchanged.
    book.pasteText(1, 1, 1, "caf\xe9\tcaf\xc3\xa9");
    EXPECT_EQ(cellAt(book, 1, 1, 1)->text, "caf\xef\xbf\xbd");
    EXPECT_EQ(cellAt(book, 1, 1, 2)->text, "caf\xc3\xa9");
}

TEST(Workbook, OnlyPlainDecimalsBecomeNumbers)
{
    struct Case {
        const char* piece;
        bool numeric;
        double number;
    };
    // A number is an optional minus, digits and, if there is a point, digits on both sides of it.
    // Blanks, a plus sign, exponents and formulas leave the piece as text.
    const Case cases[] = {
        {"3000", true, 3000}, {"-12.5", true, -12.5},    {"007", true, 7},
        {"0.25", true, 0.25}, {" 5", false, 0},          {"5 ", false, 0},
        {"+5", false, 0},     {"1e3", false, 0},         {"1.", false, 0},
        {".5", false, 0},     {"-", false, 0},           {"1.2.3", false, 0},
        {"=1+2", false, 0},   {"=SUM(A1:A2)", false, 0}, {"     C7 ", false, 0},
        {" ", false, 0},
    };
    for (const Case& c : cases) {
        Workbook book;
        book.pasteText(2, 1, 1, c.piece);
        const Workbook::Cell* cell = cellAt(book, 2, 1, 1);
        ASSERT_NE(cell, nullptr) << c.piece;
        EXPECT_EQ(cell->numeric, c.numeric) << c.piece;
        // The text is kept for numbers too, so "007" holds its zeros beside the number 7.
        EXPECT_EQ(cell->text, c.piece);
        if (c.numeric) {
            EXPECT_EQ(cell->number, c.number) << c.piece;
        }
    }
}

TEST(Workbook, AnEmptyPieceEmptiesItsCell)
{
    Workbook book;
    book.pasteText(1, 1, 1, "a\tb");
    book.pasteText(1, 1, 1, "\tc");
    EXPECT_EQ(cellAt(book, 1, 1, 1), nullptr);
    EXPECT_EQ(cellAt(book, 1, 1, 2)->text, "c");
}

TEST(Workbook, TheLastLineEndClosesTheLastRow)
{
    // A text that ends with a line end has no row after it: the cell below
    // the pasted rows keeps its content, whichever line end closes the text.
    for (const char* ending : {"\r", "\n", "\r\n"}) {
        Workbook book;
        // Pasted first, so that a third row made by mistake from the closing line end would empty
        // this cell and show.
        book.pasteText(1, 3, 1, "below");
        book.pasteText(1, 1, 1, std::string("a\r\nb") + ending);
        EXPECT_EQ(cellAt(book, 1, 2, 1)->text, "b") << ending;
        ASSERT_NE(cellAt(book, 1, 3, 1), nullptr) << ending;
        EXPECT_EQ(cellAt(book, 1, 3, 1)->text, "below") << ending;
    }
    // An empty line before the end is a row of its own and empties its cell.
    Workbook book;
    book.pasteText(1, 2, 1, "above");
    book.pasteText(1, 1, 1, "a\r\n\r\n");
    EXPECT_EQ(cellAt(book, 1, 2, 1), nullptr);
}

TEST(Workbook, ALaterAlignmentOverridesAnEarlierOneOnTheCellsTheyShare)
{
    Workbook book;
    // The order of these four calls is what is tested. Cell (2, 8) lies in row 2 and in columns 7
    // to 9 and takes the later, right; cell (1, 8) goes back to general because row 1 is set after
    // the columns.
    book.setRowsAlignment(1, 2, 2, HAlign::centre);
    book.setColumnsAlignment(1, 7, 9, HAlign::right);
    book.setRowsAlignment(1, 1, 1, HAlign::general);
    book.setColumnsAlignment(1, 1, 2, HAlign::left);
    const Workbook::Sheet& sheet = book.sheet(1);
    EXPECT_EQ(sheet.format(2, 3).align, HAlign::centre); // row 2 only
    EXPECT_EQ(sheet.format(2, 8).align, HAlign::right); // column after row
    EXPECT_EQ(sheet.format(1, 8).align, HAlign::general); // row after column
    EXPECT_EQ(sheet.format(1, 1).align, HAlign::left);
    EXPECT_EQ(sheet.format(2, 2).align, HAlign::left);
    EXPECT_EQ(sheet.format(5, 5).align, HAlign::general);
}

TEST(Workbook, BordersGatherPerCell)
{
    Workbook book;
    // The second call adds edge 4 and must leave edge 1 in place.
    book.setBorder(1, 4, 6, 1);
    book.setBorder(1, 4, 6, 4);
    const Workbook::CellFormat format = book.sheet(1).format(4, 6);
    EXPECT_TRUE(format.border[1]);
    EXPECT_FALSE(format.border[2]);
    EXPECT_FALSE(format.border[3]);
    EXPECT_TRUE(format.border[4]);
    EXPECT_FALSE(book.sheet(1).format(4, 7).border[1]);
}

TEST(Workbook, RefusesPlacesOutsideTheSheetAndChangesNothing)
{
    Workbook book;
    // In turn: a row before the first, an edge past 4, a last column before the first one, a
    // negative width, a row past the end, a sheet that is not there and a column past the end.
    EXPECT_THROW(book.setBorder(1, 0, 6, 1), WorkbookError);
    EXPECT_THROW(book.setBorder(1, 3, 6, 5), WorkbookError);
    EXPECT_THROW(book.setColumnWidth(1, 3, 2, 5), WorkbookError);
    EXPECT_THROW(book.setColumnWidth(1, 1, 1, -1), WorkbookError);
    EXPECT_THROW(book.setRowsAlignment(1, 1, Workbook::maxRow + 1, HAlign::left), WorkbookError);
    EXPECT_THROW(book.pasteText(4, 1, 1, "a"), WorkbookError);
    EXPECT_THROW(book.placePicture(2, 1, Workbook::maxCol + 1, {}), WorkbookError);

    // Builds exactly maxCol pieces: from column 1 they fill the row, from column 2 the last would
    // fall in column 16385.
    std::string wide = "a";
    for (int c = 1; c < Workbook::maxCol; ++c)
        wide += "\tb";
    EXPECT_NO_THROW(book.pasteText(1, 1, 1, wide));
    EXPECT_THROW(book.pasteText(1, 2, 2, wide), WorkbookError);
    // The first pieces would have fitted, so an empty cell here shows that the width is checked
    // before any of them is stored.
    EXPECT_EQ(book.sheet(1).cells.count({2, 2}), 0u);
    try {
        book.pasteText(1, 2, 2, wide);
    } catch (const WorkbookError& error) {
        EXPECT_STREQ(error.what(), "column 16385 is outside the sheet's columns 1 to 16384");
        EXPECT_GT(error.number(), 0);
    }
}

TEST(Workbook, AddedSheetsFollowTheLastAndNeedAFreeName)
{
    Workbook book;
    EXPECT_EQ(book.addSheet("Quantities"), 4);
    EXPECT_EQ(book.sheet(4).name, "Quantities");
    for (const auto& [name, message] :
         {std::pair<std::string, std::string> {"Layout",
                                               "the sheet name \"Layout\" is already taken"},
          {"", "the sheet name \"\" is not 1 to 31 characters long"},
          {std::string(32, 'x'),
           "the sheet name \"" + std::string(32, 'x') + "\" is not 1 to 31 characters long"}}) {
        try {
            book.addSheet(name);
            ADD_FAILURE() << name;
        } catch (const WorkbookError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    // None of the refused names has left a sheet behind.
    EXPECT_EQ(book.sheetCount(), 4);
}

TEST(Workbook, ANumberKeepsItsFormatUntilAPasteReplacesIt)
{
    Workbook book;
    book.setNumber(1, 2, 2, 12.345, "0.0");
    EXPECT_EQ(book.sheet(1).format(2, 2).numberFormat, "0.0");
    EXPECT_EQ(cellAt(book, 1, 2, 2)->number, 12.345);
    book.pasteText(1, 2, 2, "7");
    EXPECT_EQ(book.sheet(1).format(2, 2).numberFormat, "");
}

TEST(Workbook, AChartNeedsSeriesInsideTheSheet)
{
    Workbook book;
    Workbook::Chart chart;
    EXPECT_THROW(book.addScatterChart(1, chart), WorkbookError);
    // The rows run from 5 back to 4, which is refused; turned round to 4 and 5 below, the same
    // series is taken. The count of one chart at the end shows that the refused ones were not
    // kept.
    chart.series.push_back({"row", 5, 4, 1, 2});
    EXPECT_THROW(book.addScatterChart(1, chart), WorkbookError);
    chart.series[0] = {"row", 4, 5, 1, 2};
    book.addScatterChart(1, chart);
    ASSERT_EQ(book.sheet(1).charts.size(), 1U);
    EXPECT_EQ(book.sheet(1).charts[0].series[0].lastRow, 5);
}
