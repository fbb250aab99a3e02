/*
 * Checks that text held in memory and a file on disk give the same lines through the LineSource
 * interface. The helper drains a source to its end and checks the line count on the way, and the
 * tests compare what it collects. Input that cannot be opened must fail in the constructor, with
 * an exact message.
 */
#include "input/file_line_source.h"
#include "input/input_error.h"
#include "input/string_line_source.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> allLines(LineSource& source)
{
    std::vector<std::string> lines;
    std::string_view line;
    while (source.nextLine(line)) {
        // Copies the bytes, so the result does not depend on how long the view stays valid.
        lines.emplace_back(line);
        // The number is 0 before the first call and then counts the lines given, so it equals the
        // size just reached.
        EXPECT_EQ(source.lineNumber(), static_cast<int64_t>(lines.size()));
    }
    return lines;
}

} // namespace

TEST(StringLineSource, StripsOneTrailingCarriageReturn)
{
    // Only the CR next to the LF goes: "b\r\r\n" gives "b\r". The form feed neither ends a line
    // nor is dropped.
    StringLineSource source("a\r\n\r\nb\r\r\n \fc");
    EXPECT_EQ(source.lineNumber(), 0);
    EXPECT_EQ(allLines(source), (std::vector<std::string> {"a", "", "b\r", " \fc"}));
}

TEST(StringLineSource, KeepsNulBytesAndGivesTheLastLineWithoutLineFeed)
{
    // The explicit length 8 is needed, as a plain literal would end at the NUL.
    StringLineSource source(std::string("x\0y\nlast", 8));
    EXPECT_EQ(allLines(source), (std::vector<std::string> {std::string("x\0y", 3), "last"}));
}

TEST(FileLineSource, GivesTheSameLinesAsTheTextAcrossBlockBoundaries)
{
    // Lines of many lengths, one longer than a read block, NUL bytes, CR LF.
    std::string text;
    // Lengths run from 0 to 96, and each third line ends in LF alone, so line ends fall at many
    // offsets.
    for (int i = 0; i < 60000; ++i)
        text += std::string(static_cast<size_t>(i % 97), static_cast<char>('a' + i % 26))
            + (i % 3 ? "\r\n" : "\n");
    text += std::string(LineSource::maxLineBytes, 'L') + "\r\n"; // as long as allowed
    text += std::string("nul\0byte\r\n", 10);
    text += "no line feed at the end";
    const std::string path = (testOutFolder() / "blocks.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened below.
    std::ofstream(path, std::ios::binary) << text;

    FileLineSource file(path);
    StringLineSource memory(text);
    const std::vector<std::string> fromFile = allLines(file);
    // 60000 from the loop, then the longest line, the NUL line and the unended one.
    EXPECT_EQ(fromFile.size(), 60003u);
    EXPECT_TRUE(fromFile == allLines(memory));
    std::string_view line;
    EXPECT_FALSE(file.nextLine(line));
}

// Nothing is read from a file that is not a regular file: a named pipe
// without a writer would block for ever, a device may never end.
TEST(FileLineSource, RefusesAMissingFileADirectoryAPipeAndADevice)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names no pipes or devices among its files";
#else
    const std::string dir = testOutFolder().string();
    const std::string fifo = dir + "/pipe.anl";
    // A pipe left by an earlier run would make mkfifo fail.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir + "/zero.anl";
    std::filesystem::remove(link);
    std::filesystem::create_symlink("/dev/zero", link);
    struct Case {
        std::string path;
        std::string message;
    };
    for (const Case& c :
         {Case {dir + "/no-such.anl",
                dir + "/no-such.anl: cannot be opened: No such file or directory"},
          Case {dir, dir + ": cannot be opened: it is a directory"},
          Case {fifo, fifo + ": cannot be opened: it is a named pipe, not a regular file"},
          Case {link, link + ": cannot be opened: it is a device, not a regular file"}}) {
        try {
            FileLineSource source(c.path);
            ADD_FAILURE() << c.path << " opened";
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
#endif
}

TEST(FileLineSource, EmptyFileHasNoLines)
{
    const std::string path = (testOutFolder() / "empty.txt").string();
    std::ofstream(path, std::ios::binary).flush();
    FileLineSource source(path);
    EXPECT_TRUE(allLines(source).empty());
}
