/*
 * Compares two paths by their resolved spelling first, and only when those differ by what the
 * system says is stored at each. The first test also works where nothing exists yet. The second
 * needs both files to exist and catches hard links.
 */
#include "files/path_identity.h"

#include "files/utf8_path.h"
#include "files/wide_path.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

fs::path resolved(const std::string& path)
{
    std::error_code error;
    // Made absolute first, since weakly_canonical can leave a relative path relative when its
    // first part does not exist; "out.x" and its full path would then differ.
    const fs::path full = fs::weakly_canonical(fs::absolute(utf8Path(path), error), error);
    // The fallback works on the text alone: it folds "." and ".." but follows no links.
    return error ? fs::absolute(utf8Path(path)).lexically_normal() : full;
}

#ifdef _WIN32
// Windows' stat gives no inode: a file is known by its volume's serial
// number and its index on the volume.
struct FileId {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
};

bool fileId(const std::string& path, FileId& id)
{
    // Access 0 asks for attributes only, and FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be
    // opened too.
    const HANDLE file = ::CreateFileW(widePath(path).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = ::GetFileInformationByHandle(file, &info) != 0;
    ::CloseHandle(file);
    // Filled in even when the query failed, so id counts only when the result is true.
    id = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return known;
}

bool sameStoredFile(const std::string& a, const std::string& b)
{
    FileId first;
    FileId second;
    return fileId(a, first) && fileId(b, second) && first.volume == second.volume
        && first.high == second.high && first.low == second.low;
}
#else
bool sameStoredFile(const std::string& a, const std::string& b)
{
    struct stat first { };
    struct stat second { };
    // A system without inode numbers gives 0 for every file: no match then.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_ino != 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
#endif

} // namespace

bool sameFile(const std::string& a, const std::string& b)
{
    return resolved(a) == resolved(b) || sameStoredFile(a, b);
}
