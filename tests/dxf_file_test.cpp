#include "cad/dxf_file.h"
#include "cad/dxf_text.h"

#include "faulty_file_layer.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

CadDrawing sampleDrawing()
{
    CadDrawing drawing;
    drawing.addLayer("COLUMNS", 7);
    drawing.rectangle("COLUMNS", -150, -225, 150, 225, true);
    drawing.circle("COLUMNS", 1000, 0, 250, true);
    drawing.line("COLUMNS", 0, 0, 5000, 0);
    drawing.text({"COLUMNS", 200, 300, 250, "8 - 16 \u00d8"});
    return drawing;
}

} // namespace

TEST(DxfText, AsciiStaysAndEverythingElseIsSpelledOut)
{
    const struct {
        std::string utf8;
        std::string ascii;
    } cases[] = {
        {"C12 (4-32  4-20)", "C12 (4-32  4-20)"},
        {"8 - 16 \u00d8", "8 - 16 %%c"},
        {"\u2300 25", "%%c 25"},
        {"caf\u00e9.anl", "caf\\U+00E9.anl"},
        {"\u20ac", "\\U+20AC"},
        {"\U0001F600", "\\U+1F600"},
        {"a\xff"
         "b",
         "a?b"}, // a byte that starts nothing
        {"\xc3", "?"}, // cut short at the end
        {"\xc0\xaf", "??"}, // overlong form of "/"
        {"\xed\xa0\x80", "???"}, // a surrogate
        {"tab\there\n", "tab?here?"}, // control characters
        {"4474 (3.31%)", "4474 (3.31%)"},
        {"50%%d", "50%%%%%%d"}, // not the degree sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(dxfText(c.utf8), c.ascii) << c.utf8;
}

TEST(SaveDxf, WritesAnAsciiDrawingAndReplacesAFileOnlyWhenComplete)
{
    const auto folder = freshTestFolder("dxf-save");
    const auto target = folder / "plan.dxf";
    {
        std::ofstream(target) << "old drawing";
    }
    PosixFileLayer files;
    saveDxf(sampleDrawing(), target.string(), files);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"plan.dxf"});
    const std::string bytes = readWholeFile(target);
    EXPECT_LT(bytes.find("  0\nSECTION\n  2\nHEADER\n"), 40u);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "  0\nEOF\n");
    EXPECT_NE(bytes.find("\n  1\n8 - 16 %%c\n"), std::string::npos);
    for (const char ch : bytes)
        ASSERT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << int(ch);
}

TEST(SaveDxf, AFailureLeavesNoPartialFile)
{
    const auto folder = freshTestFolder("dxf-save-fail");
    const auto target = folder / "plan.dxf";
    {
        std::ofstream(target) << "old drawing";
    }

    FaultyFileLayer refusing;
    refusing.refuseCreate = true;
    EXPECT_THROW(saveDxf(sampleDrawing(), target.string(), refusing), FileError);

    // Past the first buffer, in the middle of it, and at the very start.
    for (const long failAt : {0L, 100L, 70000L}) {
        FaultyFileLayer files;
        files.failAfterBytes = failAt;
        CadDrawing large = sampleDrawing();
        for (int i = 0; i < 2000; ++i)
            large.line("COLUMNS", i, 0, i, 100);
        try {
            saveDxf(large, target.string(), files);
            FAIL() << "the save succeeded at " << failAt;
        } catch (const FileError& error) {
            EXPECT_EQ(error.number(), ENOSPC);
        }
        EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"plan.dxf"}) << failAt;
        EXPECT_EQ(readWholeFile(target), "old drawing") << failAt;
    }
}
