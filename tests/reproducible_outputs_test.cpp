#include "files/run_date.h"
#include "output/drawing/column_drawing.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 18 Jan 2027, 12:00 UTC: the next day already in places east of UTC+12.
constexpr const char* sourceDate = "1800273600";

// Every output of one run of the example with two height zones,
// written into folder under SOURCE_DATE_EPOCH and the time zone tz.
ProgramRun writeOutputs(const fs::path& folder, const std::string& tz)
{
    fs::create_directories(folder);
    const std::string anl = shellQuote(examplePath().string());
    const std::string in = "cd " + shellQuote(folder.string()) + " && ";
    const std::string run = "SOURCE_DATE_EPOCH=" + std::string(sourceDate) + " TZ=" + tz + " "
        + shellQuote(colgroupBinary().string()) + " --zones 9.5 ";
    return runCaught(in + run + "--export out.xlsx --dxf out.dxf --svg svg " + anl + " && " + run
                         + "--summary " + anl + " > summary.json && " + run + "--report " + anl
                         + " > report.txt",
                     folder.parent_path(), folder.filename().string());
}

// The files under folder, by their path below it.
std::vector<fs::path> filesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder));
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(ReproducibleOutputs, TwoRunsOnOneDateWriteTheSameBytes)
{
    const fs::path folder = freshTestFolder("reproducible-outputs");
    for (const char* run : {"first", "second"}) {
        const ProgramRun written =
            writeOutputs(folder / run, run == std::string("first") ? "UTC" : "Pacific/Kiritimati");
        ASSERT_EQ(written.status, 0) << written.err;
    }
    const std::vector<fs::path> files = filesBelow(folder / "first");
    EXPECT_EQ(files, filesBelow(folder / "second"));
    EXPECT_GE(files.size(), 7u); // workbook, drawing, summary, report, three pictures
    for (const fs::path& file : files)
        EXPECT_TRUE(readWholeFile(folder / "first" / file)
                    == readWholeFile(folder / "second" / file))
            << file << " differs between the runs";
    // The date is that of SOURCE_DATE_EPOCH in UTC, whatever the time zone.
    EXPECT_NE(readWholeFile(folder / "first" / "out.dxf").find("\n18 Jan 2027\n"),
              std::string::npos);
    int status = -1;
    const std::string core = runCommand(
        "unzip -p " + shellQuote((folder / "first" / "out.xlsx").string()) + " docProps/core.xml",
        status);
    EXPECT_NE(core.find("<dcterms:created xsi:type=\"dcterms:W3CDTF\">2027-01-18T12:00:00Z<"),
              std::string::npos)
        << core;
}

TEST(ReproducibleOutputs, TheRunDateIsSourceDateEpochInUtcOrTheClock)
{
    const RunDate fixed = runDate(std::string(sourceDate), 0);
    EXPECT_EQ(fixed.seconds, 1800273600);
    EXPECT_EQ(dateText(fixed), "18 Jan 2027");
    EXPECT_EQ(dateText(runDate(std::string("0"), 1800273600)), "1 Jan 1970");
    EXPECT_EQ(runDate(std::nullopt, 1800273600).seconds, 1800273600);
    for (const char* refused :
         {"", "-1", "12x", " 12", "1.5", "253402300800", "99999999999999999999999"}) {
        try {
            runDate(std::string(refused), 0);
            ADD_FAILURE() << refused << " is taken";
        } catch (const RunDateError& error) {
            EXPECT_EQ(error.what(),
                      "SOURCE_DATE_EPOCH is \"" + std::string(refused)
                          + "\": it must be whole seconds since 1970, up to "
                            "253402300799");
        }
    }
}
