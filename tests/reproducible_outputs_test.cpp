/*
 * Checks that the outputs depend on the input and the run date alone. One test runs the whole
 * program twice under different time zones, compares the two folders, then looks for the expected
 * date in the drawing and the workbook. The other calls runDate directly, with the clock passed in
 * as a number.
 */
#include "files/run_date.h"
#include "output/drawing/column_drawing.h"
#include "program_outputs.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(ReproducibleOutputs, TwoRunsOnOneDateWriteTheSameBytes)
{
    REQUIRE_POSIX_SHELL();
    REQUIRE_DRAWN_OUTPUTS();
    const fs::path folder = freshTestFolder("reproducible-outputs");
    // Kiritimati is 14 hours ahead of UTC: noon UTC on 18 January is already 2 a.m. on the 19th
    // there, so a date taken in local time would differ between the runs.
    for (const auto& [run, tz] : {std::pair {"first", "UTC"}, {"second", "Pacific/Kiritimati"}}) {
        const ProgramRun written = writeAllOutputs(folder / run, examplePath(), "9.5", tz);
        ASSERT_EQ(written.status, 0) << written.err;
    }
    expectSameFiles(folder / "first", folder / "second");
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
    const RunDate fixed = runDate(std::string(fixedSourceDate), 0);
    EXPECT_EQ(fixed.seconds, 1800273600);
    EXPECT_EQ(dateText(fixed), "18 Jan 2027");
    // A given variable wins over the clock, even when it is 0.
    EXPECT_EQ(dateText(runDate(std::string("0"), 1800273600)), "1 Jan 1970");
    EXPECT_EQ(runDate(std::nullopt, 1800273600).seconds, 1800273600);
    // 253402300800 is the first second of the year 10000; the last entry overflows 64 bits.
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
