#include "files/path_identity.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path resolved(const std::string& path)
{
    std::error_code error;
    const fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::absolute(path).lexically_normal() : full;
}

} // namespace

bool sameFile(const std::string& a, const std::string& b)
{
    if (resolved(a) == resolved(b))
        return true;
    struct stat first { };
    struct stat second { };
    // A system without inode numbers gives 0 for every file: no match then.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0
        && first.st_ino != 0 && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
