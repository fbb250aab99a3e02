#include "input/file_line_source.h"

#include "files/regular_file.h"
#include "input/input_error.h"
#include "input/word_scan.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

#ifdef _WIN32
// The last byte c of data[0, size), as glibc's memrchr finds it.
const void* memrchr(const void* data, int c, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0)
        if (bytes[--size] == static_cast<unsigned char>(c))
            return bytes + size;
    return nullptr;
}
#endif

constexpr size_t blockSize = 1 << 20;

std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

// The start of the first line of data[from, to) that is longer than the
// cap without its line end (a line feed, perhaps after a carriage return),
// or to when none is; to follows a line feed (or is from). Each step looks
// back over one cap's worth of bytes, so the cost is a short search per
// megabyte.
size_t firstLongLine(const char* data, size_t from, size_t to)
{
    constexpr size_t cap = LineSource::maxLineBytes;
    size_t start = from;
    while (to - start > cap + 1) {
        const void* lf = memrchr(data + start, '\n', cap + 1);
        if (lf != nullptr) {
            start = static_cast<size_t>(static_cast<const char*>(lf) - data) + 1;
            continue;
        }
        // The line holds more than cap bytes: it fits only with CR LF right after them.
        if (data[start + cap] != '\r' || data[start + cap + 1] != '\n')
            return start;
        start += cap + 2;
    }
    return to;
}

} // namespace

FileLineSource::FileLineSource(const std::string& path, ReadProgress progress)
    : m_path(path),
      m_buffers {std::vector<char>(blockSize), std::vector<char>(blockSize)},
      m_progress(std::move(progress))
{
    // Opened without waiting, so that a named pipe with no writer is
    // refused at once instead of blocking; nothing is read before the file
    // is known to be a regular file.
    const OpenedFile opened = openRegularFile(path);
    if (opened.fd < 0)
        throw InputError(path + ": " + opened.refusal);
    const int fd = opened.fd;
    m_fileBytes = opened.bytes;
    m_file.reset(::fdopen(fd, "rb"));
    if (!m_file) {
        const int error = errno;
        ::close(fd);
        throw InputError(path + ": cannot be opened: " + errnoText(error));
    }
}

// Copies the unread bytes to the front of the other buffer and reads the
// next block behind them (a block at least as large as those bytes, so that
// a long line costs linear time); that buffer then becomes the current one.
// False, with the current buffer untouched, when nothing more was read.
bool FileLineSource::fillBuffer()
{
    if (m_atEof)
        return false;
    const std::vector<char>& from = m_buffers[size_t(m_current)];
    std::vector<char>& to = m_buffers[size_t(1 - m_current)];
    const size_t unread = m_end - m_begin;
    const size_t wanted = unread + std::max(blockSize, unread);
    if (to.size() < wanted)
        to.resize(wanted);
    if (unread > 0)
        std::memcpy(to.data(), from.data() + m_begin, unread);
    const size_t got = std::fread(to.data() + unread, 1, to.size() - unread, m_file.get());
    if (got == 0) {
        if (std::ferror(m_file.get()))
            throw InputError(m_path + ": cannot be read: " + errnoText(errno));
        m_atEof = true;
        return false;
    }
    if (m_lineNumber == 0 && unread == 0)
        checkTextForm(std::string_view(to.data(), std::min(got, maxLineBytes)));
    m_bytesRead += static_cast<int64_t>(got);
    if (m_progress.report && !m_progress.report(m_bytesRead, m_fileBytes))
        throw ReadCancelled();
    m_current = 1 - m_current;
    m_begin = 0;
    m_end = unread + got;
    return true;
}

bool FileLineSource::nextLine(std::string_view& line)
{
    size_t searched = m_begin;
    for (;;) {
        const char* data = m_buffers[size_t(m_current)].data();
        const void* lf = std::memchr(data + searched, '\n', m_end - searched);
        if (lf != nullptr) {
            const size_t lfPos = static_cast<size_t>(static_cast<const char*>(lf) - data);
            line = std::string_view(data + m_begin, lfPos - m_begin);
            m_begin = lfPos + 1;
            m_lastLineUnended = false;
            break;
        }
        const size_t unread = m_end - m_begin;
        if (unread > maxLineBytes + 1) // too long even if it ends in CR LF
            refuseLongLine(m_lineNumber + 1);
        if (!fillBuffer()) {
            if (unread == 0)
                return false;
            line = std::string_view(m_buffers[size_t(m_current)].data() + m_begin, m_end - m_begin);
            m_begin = m_end;
            m_lastLineUnended = true;
            break;
        }
        searched = m_begin + unread; // the copied bytes hold no line feed
    }
    endLine(line, m_lineNumber + 1);
    ++m_lineNumber;
    return true;
}

bool FileLineSource::nextLineWith(std::string_view first, std::string_view second,
                                  std::string_view& line)
{
    for (;;) {
        const char* data = m_buffers[size_t(m_current)].data();
        const WordHit hit = findEitherWord(data, m_begin, m_end, first, second);
        // Stop at the line of the first word; without one, at the last
        // complete line, which is given so that it stays the last line given.
        size_t stop = hit.at;
        if (hit.at == m_end) {
            const void* lf =
                m_end > m_begin ? memrchr(data + m_begin, '\n', m_end - m_begin) : nullptr;
            stop = lf == nullptr ? m_end : static_cast<size_t>(static_cast<const char*>(lf) - data);
        }
        const bool found = hit.at < m_end;
        if (stop < m_end) {
            const void* before =
                stop > m_begin ? memrchr(data + m_begin, '\n', stop - m_begin) : nullptr;
            const size_t lineStart = before == nullptr
                ? m_begin
                : static_cast<size_t>(static_cast<const char*>(before) - data) + 1;
            const size_t longLine = firstLongLine(data, m_begin, lineStart);
            if (longLine < lineStart)
                refuseLongLine(m_lineNumber + std::count(data + m_begin, data + longLine, '\n')
                               + 1);
            // Past the last word the search counted every line feed; the
            // line feed at stop itself starts no line passed over.
            m_lineNumber += found ? hit.lineFeeds : hit.lineFeeds - 1;
            m_begin = lineStart;
            nextLine(line);
            if (found)
                return true;
            continue;
        }
        // The unread bytes are the start of one line that may hold a word
        // across the end of the buffer: that line is read and tested whole.
        std::string_view next;
        if (!nextLine(next))
            return false;
        line = next;
        if (containsEither(line, first, second))
            return true;
    }
}
