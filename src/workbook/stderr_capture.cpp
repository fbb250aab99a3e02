/*
 * Swaps descriptor 2 for a scratch file and back. The constructor keeps a duplicate of the old
 * stderr; finish puts it back and splits the file's text into lines. The destructor runs finish
 * too, so stderr returns even when the lines are never fetched.
 */
#include "workbook/stderr_capture.h"

#include "files/scratch_file.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#ifdef _WIN32
#include <io.h>
#endif

namespace {

// A descriptor of the stderr to put back, not inherited by child processes.
int copyOfStderr()
{
#ifdef _WIN32
    return ::_dup(STDERR_FILENO);
#else
    return ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
#endif
}

} // namespace

StderrCapture::StderrCapture()
{
    // Text buffered before the catch has to leave first, or it would land in the scratch file.
    std::fflush(stderr);
    const int file = openScratchFile();
    if (file < 0)
        return;
    const int saved = copyOfStderr();
    if (saved < 0 || ::dup2(file, STDERR_FILENO) < 0) {
        if (saved >= 0)
            ::close(saved);
        ::close(file);
        return;
    }
    // Set only once both steps worked, so a negative m_file tells finish there is nothing to undo.
    m_saved = saved;
    m_file = file;
}

StderrCapture::~StderrCapture()
{
    finish();
}

std::vector<std::string> StderrCapture::finish()
{
    std::vector<std::string> lines;
    if (m_file < 0)
        return lines;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    ::lseek(m_file, 0, SEEK_SET);
    while ((got = ::read(m_file, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(m_file);
    m_saved = m_file = -1;
    std::size_t start = 0;
    // After "a\n" start equals the size, so no empty line follows "a".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
