#pragma once

#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline bool haveSoffice()
{
    return haveProgram("soffice");
}

// Converts every sheet of the workbook to CSV with LibreOffice Calc (cells
// as stored, UTF-8, comma separated), with a profile of its own under the
// test folder; gives the CSV of sheet 1, 2 or 3.
inline std::string sheetCsv(const std::filesystem::path& xlsx, const std::string& sheetName)
{
    const std::filesystem::path folder = xlsx.parent_path();
    const std::filesystem::path profile = std::filesystem::absolute(folder / "lo-profile");
    const std::string command =
        "soffice -env:UserInstallation=file://" + profile.string()
        + " --headless --norestore --convert-to "
        + shellQuote(
            "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1")
        + " --outdir " + shellQuote(folder.string()) + " " + shellQuote(xlsx.string())
        + " >/dev/null 2>&1";
    int status = 0;
    runCommand(command, status);
    EXPECT_EQ(status, 0) << command;
    return readWholeFile(folder / (xlsx.stem().string() + "-" + sheetName + ".csv"));
}
