#include "workbook/xlsx_writer.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

bool haveSoffice()
{
    int status = 0;
    runCommand("command -v soffice >/dev/null 2>&1", status);
    return status == 0;
}

// Converts every sheet of the workbook to CSV with LibreOffice Calc (cells
// as stored, UTF-8, comma separated), with a profile of its own under the
// test folder; gives the CSV of sheet 1, 2 or 3.
std::string sheetCsv(const std::filesystem::path& xlsx, const std::string& sheetName)
{
    const std::filesystem::path folder = xlsx.parent_path();
    const std::filesystem::path profile = std::filesystem::absolute(folder / "lo-profile");
    const std::string command =
        "soffice -env:UserInstallation=file://" + profile.string()
        + " --headless --norestore --convert-to "
        + shellQuote("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1")
        + " --outdir " + shellQuote(folder.string()) + " " + shellQuote(xlsx.string())
        + " >/dev/null 2>&1";
    int status = 0;
    runCommand(command, status);
    EXPECT_EQ(status, 0) << command;
    return readWholeFile(folder / (xlsx.stem().string() + "-" + sheetName + ".csv"));
}

} // namespace

TEST(XlsxInLibreOffice, CellsReadBackAsStored)
{
    if (!haveSoffice())
        GTEST_SKIP() << "soffice is not installed";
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

    EXPECT_EQ(sheetCsv(xlsx, "Columns"),
              "    /models/tower.anl,,,,,\n"
              "Node,Column ,,,,\n"
              ",,,,,\n"
              "12,101,3000,230.5,-7,\n"
              " ,102,=1+2,=SUM(A1:A3),  spaced  ,\xC3\x98 16\n");
    EXPECT_EQ(sheetCsv(xlsx, "Groups"), "groups\n");
}
