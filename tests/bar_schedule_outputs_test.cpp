#include "grouping/bar_schedule.h"
#include "grouping/start_up.h"
#include "libreoffice_csv.h"
#include "output/sheets/quantities_sheet.h"
#include "output/sheets/schedule_csv.h"
#include "output/sheets/schedule_sheet.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The example's schedule as --bbs writes it and the summary, in folder.
struct ExampleOutputs {
    fs::path folder;
    fs::path csv;
    fs::path summary;
};

ExampleOutputs writeExampleOutputs(const std::string& name, const std::string& zones)
{
    ExampleOutputs o {freshTestFolder(name), {}, {}};
    o.csv = o.folder / "schedule.csv";
    o.summary = o.folder / "summary.json";
    const std::string program = shellQuote(colgroupBinary().string()) + " " + zones + " ";
    const std::string anl = " " + shellQuote(examplePath().string());
    EXPECT_EQ(
        runCaught(program + "--bbs " + shellQuote(o.csv.string()) + anl, o.folder, "bbs").status,
        0);
    const ProgramRun summary = runCaught(program + "--summary" + anl, o.folder, "summary");
    EXPECT_EQ(summary.status, 0);
    writeWholeFile(o.summary, std::vector<uint8_t>(summary.out.begin(), summary.out.end()));
    return o;
}

// Runs the independent check of tests/bbs_check.py; gives its output, which
// names the number of marks or the faults.
std::string pythonCheck(const std::vector<fs::path>& files, int& status)
{
    std::string command = "/usr/bin/python3 "
        + shellQuote((testPlace("COLGROUP_SOURCE", ".") / "tests" / "bbs_check.py").string());
    for (const fs::path& file : files)
        command += " " + shellQuote(file.string());
    return runCommand(command + " 2>&1", status);
}

} // namespace

// Python's csv module reads the schedule back; every mark's cut length is
// worked again from its shape's dimensions and bends, its mass from the
// count and the cut length, and marks and totals are the summary's. With
// zones too, where bars lap and stop at the breaks.
TEST(BarScheduleOutputs, TheExamplesCsvIsItsSummaryWorkedAgain)
{
    REQUIRE_POSIX_SHELL();
    for (const std::string zones : {"", "--zones 9.5,15"}) {
        const ExampleOutputs o =
            writeExampleOutputs("bbs-csv" + std::to_string(zones.size()), zones);
        int status = 0;
        const std::string out = pythonCheck({o.csv, o.summary}, status);
        EXPECT_EQ(status, 0) << zones << "\n" << out;
        EXPECT_NE(out.find(" marks\n"), std::string::npos) << out;
    }
}

// The sheet, opened in LibreOffice, holds the marks and totals of the
// summary.
TEST(BarScheduleOutputs, TheSheetInLibreOfficeHoldsTheSummarysMarksAndTotals)
{
    REQUIRE_TEST_RESOURCE(haveSoffice(), "LibreOffice (soffice)");
    const ExampleOutputs o = writeExampleOutputs("bbs-sheet", "");
    const fs::path xlsx = o.folder / "schedule.xlsx";
    ASSERT_EQ(runCaught(shellQuote(colgroupBinary().string()) + " --export "
                            + shellQuote(xlsx.string()) + " " + shellQuote(examplePath().string()),
                        o.folder, "export")
                  .status,
              0);
    const std::string sheet = sheetCsv(xlsx, "Bar bending schedule");
    ASSERT_NE(sheet.find("C1/1M"), std::string::npos);
    int status = 0;
    const std::string out =
        pythonCheck({o.csv, o.summary, o.folder / "schedule-Bar bending schedule.csv"}, status);
    EXPECT_EQ(status, 0) << out;
}

// The sheet stands after the Quantities: one line per mark whose figures
// are numbers, the group and storey on the first line of each storey, its title and heading rows
// repeated on every A4 landscape page, one page wide, and columns as wide as their widest entry.
TEST(BarScheduleOutputs, TheSheetHoldsOneLineOfNumbersPerMark)
{
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string(), {});
    const BarSchedule schedule = barSchedule(tables->project, tables->rows, tables->catalogue);
    Workbook workbook;
    writeQuantitiesSheet(workbook, tables->project, tables->heights, tables->rows,
                         tables->catalogue, schedule);
    const int sheet = writeScheduleSheet(workbook, tables->project, schedule);
    ASSERT_EQ(sheet, workbook.sheetCount());
    const Workbook::Sheet& s = workbook.sheet(sheet);
    EXPECT_EQ(s.name, "Bar bending schedule");
    EXPECT_EQ(workbook.sheet(sheet - 1).name, "Quantities");
    EXPECT_TRUE(s.page.landscape);
    EXPECT_TRUE(s.page.a4);
    EXPECT_EQ(s.page.fitPagesWide, 1);
    EXPECT_EQ(s.page.repeatFirstRow, 1);
    EXPECT_EQ(s.page.repeatLastRow, 3);
    EXPECT_EQ(s.cells.at({3, 3}).text, "Mark");
    for (std::size_t i = 0; i < schedule.marks.size(); ++i) {
        const ScheduleMark& mark = schedule.marks[i];
        const int row = 4 + static_cast<int>(i);
        ASSERT_EQ(s.cells.at({row, 3}).text, mark.mark);
        const bool first = i == 0 || schedule.marks[i - 1].storey != mark.storey
            || schedule.marks[i - 1].group != mark.group;
        EXPECT_EQ(s.cells.contains({row, 1}), first) << mark.mark; // the group and storey
        if (first) {
            EXPECT_EQ(s.cells.at({row, 2}).number, mark.storey) << mark.mark;
        }
        for (const int col : {4, 9, 10, 11, 12, 13, 14})
            EXPECT_TRUE(s.cells.at({row, col}).numeric) << mark.mark << " " << col;
        EXPECT_EQ(s.cells.at({row, 12}).number, mark.cutLength);
        EXPECT_EQ(s.cells.at({row, 14}).number, mark.kg());
        EXPECT_EQ(s.cells.at({row, 14}).numberFormat, "0.000");
    }
    std::size_t widest = 0;
    for (const ScheduleMark& mark : schedule.marks)
        widest = std::max(widest, mark.mark.size());
    EXPECT_EQ(s.columnWidth.at(3), widest + 3);
    EXPECT_EQ(s.columnWidth.at(12), std::string("Cut length (mm)").size() + 3);
}

TEST(ScheduleCsv, QuotesAFieldOnlyWhenItMust)
{
    EXPECT_EQ(csvField("C3/2M-a"), "C3/2M-a");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("say \"M\""), "\"say \"\"M\"\"\"");
    EXPECT_EQ(csvField("two\r\nlines"), "\"two\r\nlines\"");
    EXPECT_EQ(wrappedLines("one two three", 7), (std::vector<std::string> {"one two", "three"}));
    EXPECT_EQ(wrappedLines("unbreakable", 4), (std::vector<std::string> {"unbreakable"}));
}

// The workbook's last three sheets: the Quantities, the Checks, then the
// schedule.
TEST(BarScheduleOutputs, TheScheduleSheetFollowsTheChecks)
{
    REQUIRE_TEST_RESOURCE(haveProgram("unzip"), "the program unzip");
    const fs::path folder = freshTestFolder("bbs-order");
    const fs::path xlsx = folder / "order.xlsx";
    ASSERT_EQ(runCaught(shellQuote(colgroupBinary().string()) + " --export "
                            + shellQuote(xlsx.string()) + " " + shellQuote(examplePath().string()),
                        folder, "export")
                  .status,
              0);
    const std::string book = unzipMember(xlsx, "xl/workbook.xml");
    const std::size_t quantities = book.find("name=\"Quantities\"");
    const std::size_t checks = book.find("name=\"Checks\"");
    const std::size_t schedule = book.find("name=\"Bar bending schedule\"");
    ASSERT_NE(schedule, std::string::npos) << book;
    EXPECT_LT(quantities, checks);
    EXPECT_LT(checks, schedule);
    EXPECT_EQ(book.find("<sheet ", schedule), std::string::npos); // the last sheet
}
