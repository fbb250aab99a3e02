#pragma once

#include "input/line_source.h"
#include "input/read_progress.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Lines of a file, read in large blocks; a line is handed out as a view into
// the block buffer, so reading costs no allocation or copy per line and is
// linear in the file's size. Two buffers take turns: a refill writes into the
// one that does not hold the last line given, so that line stays valid when
// the refill finds the end of the file.
class FileLineSource : public LineSource {
public:
    // Opens the file. Throws InputError "PATH: cannot be opened ..." when it
    // cannot be opened for reading or is not a regular file (a directory, a
    // named pipe, a device), before anything is read from it. progress
    // hears of every block read, and may stop the reading (ReadCancelled).
    explicit FileLineSource(const std::string& path, ReadProgress progress = {});

    // Throws InputError "PATH: cannot be read ..." on a read error.
    bool nextLine(std::string_view& line) override;
    // Searches the buffer for the words instead of testing line by line, and
    // counts the line feeds of the lines it passes over.
    bool nextLineWith(std::string_view first, std::string_view second,
                      std::string_view& line) override;
    int64_t lineNumber() const override { return m_lineNumber; }
    bool lastLineUnended() const override { return m_lastLineUnended; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool fillBuffer();

    std::string m_path;
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::array<std::vector<char>, 2> m_buffers;
    int m_current = 0; // the buffer lines are found in
    size_t m_begin = 0; // first unread byte in the current buffer
    size_t m_end = 0; // one past the last valid byte in the current buffer
    bool m_atEof = false;
    int64_t m_lineNumber = 0;
    ReadProgress m_progress;
    int64_t m_bytesRead = 0;
    int64_t m_fileBytes = 0;
    bool m_lastLineUnended = false;
};
