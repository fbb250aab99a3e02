#include "files/user_folders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

fs::path userStateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && fs::path(state).is_absolute())
        return fs::path(state) / "colgroup";
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "state" / "colgroup";
    return {};
}

std::string nameForPath(const fs::path& path, const std::string& suffix)
{
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    if (error)
        full = path;
    // FNV-1a, 64 bits, of the path's bytes.
    uint64_t hash = 0xcbf29ce484222325u;
    for (const char ch : full.lexically_normal().string()) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3u;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return path.stem().string() + "-" + digits + suffix;
}

bool makePrivateFolder(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    if (folder.has_parent_path() && !makePrivateFolder(folder.parent_path()))
        return false;
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder))
        return false;
    fs::permissions(folder, fs::perms::owner_all, error);
    return true;
}
