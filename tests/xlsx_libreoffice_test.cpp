/*
 * Saves a workbook and has LibreOffice turn its sheets into CSV, so that a reader other than the
 * writing library confirms the cells.
 */
#include "workbook/xlsx_writer.h"

#include "libreoffice_csv.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

TEST(XlsxInLibreOffice, CellsReadBackAsStored)
{
    REQUIRE_TEST_RESOURCE(haveSoffice(), "LibreOffice (soffice)");
    const auto folder = freshTestFolder("libreoffice-cells");
    Workbook book;
    book.pasteText(1, 1, 1,
                   "    /models/tower.anl\rNode\tColumn \r\r\n"
                   "12\t101\t3000\t230.5\t-7\r\n"
                   " \t102\t=1+2\t=SUM(A1:A3)\t  spaced  \t\xC3\x98 16\r\n");
    book.setRowsAlignment(1, 2, 2, HAlign::centre);
    book.setColumnWidth(1, 1, 1, 5);
    book.setBorder(1, 4, 3, 1);
    book.setBorder(1, 5, 7, 4);
    book.pasteText(2, 1, 1, "groups");
    const auto xlsx = folder / "cells.xlsx";
    PosixFileLayer files;
    saveWorkbook(book, xlsx.string(), files);

    // Each line is filled up with commas to the six columns of the widest row. The CR before the
    // CR LF ends row 2 and the CR LF ends an empty row 3. The formulas come back as their text,
    // not as results, and blanks around a text survive.
    EXPECT_EQ(sheetCsv(xlsx, "Columns"),
              "    /models/tower.anl,,,,,\n"
              "Node,Column ,,,,\n"
              ",,,,,\n"
              "12,101,3000,230.5,-7,\n"
              " ,102,=1+2,=SUM(A1:A3),  spaced  ,\xC3\x98 16\n");
    EXPECT_EQ(sheetCsv(xlsx, "Groups"), "groups\n");
}
