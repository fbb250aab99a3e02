/*
 * Reserves an output name by an empty file on disk. The descriptor is closed at once, so the
 * file's existence is the claim, and releaseUnusedClaim withdraws it only while the file is still
 * empty.
 */
#include "files/claimed_name.h"

#include "files/new_file.h"
#include "files/utf8_path.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

bool claimNewFile(const std::string& path)
{
    const int fd = openNewFile(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void releaseUnusedClaim(const std::string& path)
{
    // The error_code overloads report failures here instead of throwing.
    std::error_code error;
    const std::filesystem::path claimed = utf8Path(path);
    if (std::filesystem::is_regular_file(claimed, error)
        && std::filesystem::file_size(claimed, error) == 0 && !error)
        std::filesystem::remove(claimed, error);
}
