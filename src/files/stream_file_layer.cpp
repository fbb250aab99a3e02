#include "files/stream_file_layer.h"

#include "files/file_error.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace {

// The stream's failure, with the number the system gave its write (ENOSPC
// on a full disk, EBADF on a closed stdout), or EIO when it gave none.
[[noreturn]] void failed()
{
    const int number = errno != 0 ? errno : EIO;
    throw FileError(number, std::string("cannot write to stdout: ") + std::strerror(number));
}

} // namespace

std::string StreamFileLayer::createTemp(const std::string&, const std::string&)
{
    return "-";
}

void StreamFileLayer::write(const char* data, std::size_t size)
{
    errno = 0;
    if (!m_out.write(data, static_cast<std::streamsize>(size)))
        failed();
}

void StreamFileLayer::close()
{
    errno = 0;
    if (!m_out.flush())
        failed();
}
