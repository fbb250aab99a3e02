#include "files/scratch_file.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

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
