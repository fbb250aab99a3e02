#include "libreoffice_csv.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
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
