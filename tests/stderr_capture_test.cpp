#include "workbook/stderr_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The file that descriptor 2 refers to, as device and inode.
std::pair<dev_t, ino_t> stderrFile()
{
    struct stat status { };
    EXPECT_EQ(::fstat(STDERR_FILENO, &status), 0);
    return {status.st_dev, status.st_ino};
}

} // namespace

// What a library prints on stderr, through stdio or the descriptor, is
// caught line by line, the last unfinished line too, and stderr is as it was
// afterwards.
TEST(StderrCapture, CatchesTheLinesALibraryPrintsAndPutsStderrBack)
{
    const auto before = stderrFile();
    StderrCapture capture;
    std::fprintf(stderr, "[ERROR] workbook_close(): Error creating 'x.xlsx'.\n");
    const char direct[] = "written on descriptor 2\nunfinished";
    ASSERT_EQ(::write(STDERR_FILENO, direct, sizeof direct - 1),
              static_cast<ssize_t>(sizeof direct - 1));
    EXPECT_EQ(capture.finish(),
              (std::vector<std::string> {"[ERROR] workbook_close(): Error creating 'x.xlsx'.",
                                         "written on descriptor 2", "unfinished"}));
    EXPECT_EQ(stderrFile(), before);
    EXPECT_TRUE(capture.finish().empty());
}
