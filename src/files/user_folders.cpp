/*
 * Locates the user's state folder, derives stable names from file paths and creates folders level
 * by level, with paths taken as UTF-8 wherever their bytes matter.
 */
#include "files/user_folders.h"

#include "files/utf8_path.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

#ifdef _WIN32
// Windows keeps a program's state for the user under the local application
// data folder.
fs::path userStateFolder()
{
    // A relative value is passed over like a missing one, since it would move with the working
    // directory.
    const char* local = std::getenv("LOCALAPPDATA");
    if (local != nullptr && utf8Path(local).is_absolute())
        return utf8Path(local) / "colgroup";
    return {};
}
#else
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
#endif

std::string nameForPath(const fs::path& path, const std::string& suffix)
{
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    // Without a current directory the path is hashed as given rather than failing.
    if (error)
        full = path;
    // FNV-1a, 64 bits, of the path's bytes.
    uint64_t hash = 0xcbf29ce484222325u;
    // Normalising first makes "a/../b" and "b" hash alike; it is purely textual, so a symbolic
    // link and its target get different names.
    for (const char ch : utf8Text(full.lexically_normal())) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3u;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return utf8Text(path.stem()) + "-" + digits + suffix;
}

bool makePrivateFolder(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    if (folder.has_parent_path() && !makePrivateFolder(folder.parent_path()))
        return false;
    // create_directory also returns false when the folder has appeared since the first check,
    // hence the second look.
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder))
        return false;
    fs::permissions(folder, fs::perms::owner_all, error);
    return true;
}
