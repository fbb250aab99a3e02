#include "input/file_line_source.h"

#include "input/input_error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr size_t blockSize = 1 << 20;

std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

} // namespace

FileLineSource::FileLineSource(const std::string& path) : m_path(path), m_buffer(blockSize)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw InputError(path + ": cannot be opened: it is a directory");
    errno = 0;
    m_file.reset(std::fopen(path.c_str(), "rb"));
    if (!m_file)
        throw InputError(path + ": cannot be opened: " + errnoText(errno));
}

// Moves the unread bytes to the front and appends the next block, growing
// the buffer when a single line fills it. False when nothing more was read.
bool FileLineSource::fillBuffer()
{
    if (m_atEof)
        return false;
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_buffer.size() - m_end < blockSize)
        m_buffer.resize(m_buffer.size() + blockSize);
    const size_t got = std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - m_end, m_file.get());
    if (got == 0) {
        if (std::ferror(m_file.get()))
            throw InputError(m_path + ": cannot be read: " + errnoText(errno));
        m_atEof = true;
        return false;
    }
    m_end += got;
    return true;
}

bool FileLineSource::nextLine(std::string_view& line)
{
    size_t searched = m_begin;
    for (;;) {
        const char* start = m_buffer.data() + searched;
        const void* lf = std::memchr(start, '\n', m_end - searched);
        if (lf != nullptr) {
            const size_t lfPos = static_cast<size_t>(static_cast<const char*>(lf) - m_buffer.data());
            line = std::string_view(m_buffer.data() + m_begin, lfPos - m_begin);
            m_begin = lfPos + 1;
            break;
        }
        const size_t unread = m_end - m_begin;
        if (!fillBuffer()) {
            if (unread == 0)
                return false;
            line = std::string_view(m_buffer.data() + m_begin, m_end - m_begin);
            m_begin = m_end;
            break;
        }
        searched = m_begin + unread; // the moved bytes hold no line feed
    }
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++m_lineNumber;
    return true;
}
