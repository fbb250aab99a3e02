#include "files/scratch_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <random>
#include <sys/stat.h>

// Windows cannot remove a file that is open: the file is opened to be
// deleted when its last handle closes, binary so that what is written comes
// back byte for byte.
int openScratchFile()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return -1;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name = folder
            / ("colgroup-stderr-" + std::to_string(::getpid()) + "-"
               + std::to_string(random() % 1000000));
        const int file = ::_wopen(
            name.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_TEMPORARY | _O_NOINHERIT,
            _S_IREAD | _S_IWRITE);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}
#else
int openScratchFile()
{
    std::error_code error;
    std::string name =
        (std::filesystem::temp_directory_path(error) / "colgroup-stderr-XXXXXX").string();
    const int file = error ? -1 : ::mkstemp(name.data());
    if (file >= 0)
        ::unlink(name.c_str());
    return file;
}
#endif
