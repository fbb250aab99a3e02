#include "files/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

#ifdef _WIN32
// Windows has no named pipes or sockets among its file names, so an open
// never waits; the file is opened binary, since text mode would stop at a
// Ctrl+Z byte and drop carriage returns.
int openWithoutWaiting(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_BINARY | O_NOINHERIT);
}

void waitOnReads(int)
{
}
#else
// Opened without waiting, so that a named pipe with no writer is refused
// at once instead of blocking.
int openWithoutWaiting(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Reads wait again once the file is known to be a regular file.
void waitOnReads(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}
#endif

// What a file that is not a regular file is.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
#ifdef S_ISSOCK
    if (S_ISSOCK(mode))
        return "a socket";
#endif
    return "";
}

// The refusal of a file of mode's kind.
std::string kindRefusal(mode_t mode)
{
    const std::string kind = kindOf(mode);
    if (kind.empty())
        return "cannot be opened: it is not a regular file";
    return "cannot be opened: it is " + kind + (S_ISDIR(mode) ? "" : ", not a regular file");
}

} // namespace

OpenedFile openRegularFile(const std::string& path)
{
    const int fd = openWithoutWaiting(path);
    if (fd < 0)
        return {-1, 0, std::string("cannot be opened: ") + std::strerror(errno)};
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {-1, 0, kindRefusal(status.st_mode)};
    }
    waitOnReads(fd);
    return {fd, static_cast<int64_t>(status.st_size), ""};
}

std::string readRegularFile(const std::string& path, std::size_t cap, const std::string& limitName,
                            std::string& refusal)
{
    OpenedFile file = openRegularFile(path);
    refusal = file.refusal;
    std::string text;
    if (file.fd < 0)
        return text;
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            refusal = std::string("cannot be read: ") + std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        if (text.size() + static_cast<std::size_t>(got) > cap) {
            refusal =
                "is larger than " + std::to_string(cap) + " bytes, the limit for " + limitName;
            break;
        }
        text.append(block, static_cast<std::size_t>(got));
    }
    ::close(file.fd);
    if (!refusal.empty())
        text.clear();
    return text;
}

bool isNonRegularFile(const std::string& path, std::string& kind)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return false;
    kind = kindOf(status.st_mode);
    if (kind.empty())
        kind = "not a regular file";
    return true;
}
