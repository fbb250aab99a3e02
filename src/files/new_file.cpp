#include "files/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include "files/wide_path.h"

#include <io.h>
#endif

int openNewFile(const std::string& path)
{
#ifdef _WIN32
    // Binary: Windows' text mode would write each line feed as CR LF.
    return ::_wopen(widePath(path).c_str(),
                    _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}
