#include "files/stream_file_layer.h"

#include "files/file_error.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace {

[[noreturn]] void failed()
{
    throw FileError(EIO, std::string("cannot write to stdout: ") + std::strerror(EIO));
}

} // namespace

std::string StreamFileLayer::createTemp(const std::string&, const std::string&)
{
    return "-";
}

void StreamFileLayer::write(const char* data, std::size_t size)
{
    if (!m_out.write(data, static_cast<std::streamsize>(size)))
        failed();
}

void StreamFileLayer::close()
{
    if (!m_out.flush())
        failed();
}
