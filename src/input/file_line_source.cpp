#include "input/file_line_source.h"

#include "input/input_error.h"

#include <algorithm>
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

FileLineSource::FileLineSource(const std::string& path) : m_path(path), m_buffers{std::vector<char>(blockSize), std::vector<char>(blockSize)}
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw InputError(path + ": cannot be opened: it is a directory");
    errno = 0;
    m_file.reset(std::fopen(path.c_str(), "rb"));
    if (!m_file)
        throw InputError(path + ": cannot be opened: " + errnoText(errno));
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
            break;
        }
        const size_t unread = m_end - m_begin;
        if (!fillBuffer()) {
            if (unread == 0)
                return false;
            line = std::string_view(m_buffers[size_t(m_current)].data() + m_begin, m_end - m_begin);
            m_begin = m_end;
            break;
        }
        searched = m_begin + unread; // the copied bytes hold no line feed
    }
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++m_lineNumber;
    return true;
}
