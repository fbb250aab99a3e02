#pragma once

#include "input/line_source.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Lines of a file, read in large blocks; a line is handed out as a view into
// the block buffer, so reading costs no allocation per line and is linear in
// the file's size.
class FileLineSource : public LineSource {
public:
    // Opens the file. Throws InputError "PATH: cannot be opened ..." when it
    // cannot be opened for reading (also for a directory).
    explicit FileLineSource(const std::string& path);

    // Throws InputError "PATH: cannot be read ..." on a read error.
    bool nextLine(std::string_view& line) override;
    int64_t lineNumber() const override { return m_lineNumber; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool fillBuffer();

    std::string m_path;
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::vector<char> m_buffer;
    size_t m_begin = 0; // first unread byte in m_buffer
    size_t m_end = 0;   // one past the last valid byte in m_buffer
    bool m_atEof = false;
    int64_t m_lineNumber = 0;
};
