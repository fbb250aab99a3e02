// The file source's search for the next line with a keyword must give what
// the plain line-by-line search gives: the same lines, line numbers and end.

#include "input/file_line_source.h"
#include "input/string_line_source.h"
#include "input/word_scan.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::string_view beta = "BETA 90 MEMB";
constexpr std::string_view header = "C O L U M N   N O.";
constexpr size_t block = size_t(1) << 20;

// About 2.3 MB of lines of all lengths, some with CR, NUL or high bytes, and
// keywords close to the block boundaries, some across them.
std::string sampleText(unsigned seed, size_t tooLongAt = 0)
{
    std::mt19937 rnd(seed);
    std::string text;
    std::vector<size_t> marks = {block - 30, block - 9,      block - 1,
                                 block + 5,  2 * block - 17, 2 * block + 3};
    size_t next = 0;
    while (text.size() < 2 * block + 300'000) {
        if (tooLongAt > 0 && text.size() >= tooLongAt) {
            text += std::string(LineSource::maxLineBytes + 1, 'L') + "\n";
            tooLongAt = 0;
        }
        if (next < marks.size() && text.size() + 120 > marks[next]) {
            text += std::string(marks[next] - std::min(marks[next], text.size()), 'x');
            text += rnd() % 2 ? beta : header;
            ++next;
        }
        const size_t length = rnd() % 200;
        for (size_t i = 0; i < length; ++i)
            text += "0123456789 .-ABCEMNOLTU"[rnd() % 23];
        if (rnd() % 97 == 0)
            text += std::string(1, '\0') + "\xe9";
        if (rnd() % 400 == 0)
            text += rnd() % 2 ? beta : header;
        if (rnd() % 400 == 0)
            text +=
                std::string(LineSource::maxLineBytes - length, '7'); // a line as long as allowed
        text += rnd() % 3 == 0 ? "\r\n" : "\n";
    }
    if (seed % 2 == 0)
        text += "last line without a line feed";
    return text;
}

} // namespace

TEST(FileLineSource, FindsTheNextLineWithAKeywordAsALineByLineSearchDoes)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::string text = sampleText(seed);
        const std::string path =
            (testOutFolder() / ("line_scan_" + std::to_string(seed) + ".txt")).string();
        std::ofstream(path, std::ios::binary) << text;
        FileLineSource file(path);
        StringLineSource plain(text);
        std::mt19937 rnd(seed);
        std::string_view fileLine = "before";
        std::string_view plainLine = "before";
        for (int step = 0;; ++step) {
            const bool scan = rnd() % 4 != 0;
            const bool fileGot =
                scan ? file.nextLineWith(beta, header, fileLine) : file.nextLine(fileLine);
            const bool plainGot = scan ? plain.LineSource::nextLineWith(beta, header, plainLine)
                                       : plain.nextLine(plainLine);
            ASSERT_EQ(fileGot, plainGot) << "seed " << seed << " step " << step;
            ASSERT_EQ(file.lineNumber(), plain.lineNumber()) << "seed " << seed << " step " << step;
            ASSERT_EQ(fileLine, plainLine) << "seed " << seed << " step " << step;
            if (!fileGot)
                break;
        }
    }
}

// A line one byte over the cap is refused at its own line number by both
// sources, whether it is given or passed over by the search.
TEST(FileLineSource, RefusesALineOverTheCapAsTheLineByLineSearchDoes)
{
    for (const size_t at : {size_t(0), block / 2, block + 7}) {
        for (const bool scan : {false, true}) {
            const std::string text = sampleText(5, at + 1);
            const std::string path = (testOutFolder() / "line_cap.txt").string();
            std::ofstream(path, std::ios::binary) << text;
            FileLineSource file(path);
            StringLineSource plain(text);
            const auto refusedAt = [scan](LineSource& source) -> int64_t {
                std::string_view line;
                try {
                    while (scan ? source.nextLineWith("no such", "word", line)
                                : source.nextLine(line)) {
                    }
                } catch (const LineSourceError& error) {
                    EXPECT_EQ(std::string(error.what()),
                              "the line is longer than 1048576 bytes, the limit for a line of an "
                              "ANL file");
                    return error.line();
                }
                return 0;
            };
            const int64_t fileLine = refusedAt(file);
            EXPECT_GT(fileLine, 0) << at << " " << scan;
            EXPECT_EQ(fileLine, refusedAt(plain)) << at << " " << scan;
        }
    }
}

// Each vector scan finds what the byte-by-byte scan finds, with the same line
// feeds before it: a word at every place of the first steps, one cut short
// by the end of the bytes searched, first bytes that start no word, and
// enough line feeds between them to fill the byte-wide counters.
TEST(WordScan, FindsWhatTheByteByByteScanFinds)
{
    std::mt19937 rnd(7);
    std::string filler;
    while (filler.size() < 40'000)
        filler += "\n\nBB CC O L U M\n"[rnd() % 15];
    for (size_t place = 0; place < 200; ++place) {
        for (const std::string_view word : {beta, header}) {
            std::string text = filler.substr(0, place) + std::string(word) + filler;
            for (const size_t cut : {text.size(), place + word.size(), place + word.size() - 1}) {
                for (const size_t from : {size_t(0), size_t(3)}) {
                    const WordHit plain =
                        findEitherWordWith(ScanKernel::bytes, text.data(), from, cut, beta, header);
                    for (const ScanKernel kernel : {ScanKernel::sse2, ScanKernel::avx2}) {
                        if (!haveScanKernel(kernel))
                            continue;
                        const WordHit fast =
                            findEitherWordWith(kernel, text.data(), from, cut, beta, header);
                        ASSERT_EQ(fast.at, plain.at) << place << " " << cut << " " << from;
                        ASSERT_EQ(fast.lineFeeds, plain.lineFeeds) << place << " " << cut;
                    }
                }
            }
        }
    }
    const WordHit none = findEitherWord(filler.data(), 0, filler.size(), beta, header);
    EXPECT_EQ(none.at, filler.size());
    EXPECT_EQ(none.lineFeeds, std::count(filler.begin(), filler.end(), '\n'));
    EXPECT_EQ(findEitherWord(filler.data(), 5, filler.size(), "", header).at, 5u);
}

// A file source tells of every block it reads, up to the file's size, and
// stops with ReadCancelled when told to.
TEST(FileLineSource, ReportsItsProgressAndStopsWhenTold)
{
    const std::string text = sampleText(3);
    const std::string path = (testOutFolder() / "line_progress.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    std::vector<int64_t> seen;
    FileLineSource file(path, {[&seen, &text](int64_t bytesRead, int64_t fileBytes) {
                            EXPECT_EQ(fileBytes, static_cast<int64_t>(text.size()));
                            seen.push_back(bytesRead);
                            return true;
                        }});
    std::string_view line;
    while (file.nextLine(line)) {
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), static_cast<int64_t>(text.size()));

    FileLineSource stopped(path, {[](int64_t bytesRead, int64_t) { return bytesRead < 1; }});
    EXPECT_THROW(
        {
            while (stopped.nextLine(line)) {
            }
        },
        ReadCancelled);
}
