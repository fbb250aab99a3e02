#include "files/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

#ifdef _WIN32
// A Windows program started without a console stream has none to lend.
void holdClosedStandardStreams()
{
}
#else
void holdClosedStandardStreams()
{
    // The lowest free number is the closed stream's own, taken in order:
    // stdin opened for writing only, stdout and stderr for reading only.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
        if (held >= 0 && held != fd)
            ::close(held);
    }
}
#endif
