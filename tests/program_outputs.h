#pragma once

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Runs of the program that write every output of one model, and their
// comparison.

// A moment for SOURCE_DATE_EPOCH: 18 Jan 2027, 12:00 UTC, already the next
// day in places east of UTC+12.
inline constexpr const char* fixedSourceDate = "1800273600";

// Writes every output of anl with the given --zones (none when empty) into
// folder: out.xlsx, out.dxf, the SVG pictures in svg/, summary.json and
// report.txt, under SOURCE_DATE_EPOCH and the time zone tz. Gives the last
// run's outcome (the first that fails ends the runs).
inline ProgramRun writeAllOutputs(const std::filesystem::path& folder,
                                  const std::filesystem::path& anl, const std::string& zones,
                                  const std::string& tz = "UTC")
{
    std::filesystem::create_directories(folder);
    const std::string model = shellQuote(anl.string());
    const std::string in = "cd " + shellQuote(folder.string()) + " && ";
    const std::string run = "SOURCE_DATE_EPOCH=" + std::string(fixedSourceDate) + " TZ=" + tz + " "
        + shellQuote(colgroupBinary().string())
        + (zones.empty() ? std::string() : " --zones " + zones) + " ";
    return runCaught(in + run + "--export out.xlsx --dxf out.dxf --svg svg " + model + " && " + run
                         + "--summary " + model + " > summary.json && " + run + "--report " + model
                         + " > report.txt",
                     folder.parent_path(), folder.filename().string());
}

// The files under folder, by their path below it, sorted.
inline std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(std::filesystem::relative(entry.path(), folder));
    std::sort(files.begin(), files.end());
    return files;
}

// Expects the two folders to hold the same files with the same bytes.
inline void expectSameFiles(const std::filesystem::path& a, const std::filesystem::path& b)
{
    const std::vector<std::filesystem::path> files = filesBelow(a);
    EXPECT_EQ(files, filesBelow(b));
    EXPECT_GE(files.size(), 7u); // workbook, drawing, summary, report, three pictures
    for (const std::filesystem::path& file : files)
        EXPECT_TRUE(readWholeFile(a / file) == readWholeFile(b / file))
            << file << " differs between " << a << " and " << b;
}
