#include "files/claimed_name.h"

#include "files/utf8_path.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef _WIN32
#include "files/wide_path.h"

#include <io.h>
#endif

bool claimNewFile(const std::string& path)
{
#ifdef _WIN32
    const int fd = ::_wopen(widePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_NOINHERIT,
                            _S_IREAD | _S_IWRITE);
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void releaseUnusedClaim(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path claimed = utf8Path(path);
    if (std::filesystem::is_regular_file(claimed, error)
        && std::filesystem::file_size(claimed, error) == 0 && !error)
        std::filesystem::remove(claimed, error);
}
