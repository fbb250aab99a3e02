#include "files/temp_names.h"

#include "files/digits.h"
#include "files/utf8_path.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view folderPrefix = "colgroup-";

// The longest file name a folder holds, and what a temporary file's name
// adds to the target's: two points, a process id of up to ten digits, a
// dash, six digits and ".tmp".
constexpr size_t longestName = 255;
constexpr size_t tempNameAdds = 2 + 10 + 1 + 6 + 4;

// The part of targetName a temporary file's name carries: all of it, or
// its first bytes where the whole would make the name too long.
std::string_view nameInTemp(const std::string& targetName)
{
    return std::string_view(targetName).substr(0, longestName - tempNameAdds);
}

// The process id that text, all digits, names; nullopt for none.
std::optional<pid_t> pidOf(std::string_view text)
{
    if (!isDigits(text) || text.size() > 9)
        return std::nullopt;
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(text)));
    return pid > 0 ? std::optional<pid_t>(pid) : std::nullopt;
}

#ifdef _WIN32
// True when no process has the id: none can be opened under it, or the one
// opened has ended (one of another user, which cannot be opened for lack of
// rights, counts as running).
bool processGone(pid_t pid)
{
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool ended = ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    ::CloseHandle(process);
    return ended;
}

// The temporary folder and the folders a user saves in are the user's own
// on Windows; what another user's process left there cannot be removed
// anyway.
bool ownedByUs(const fs::path&)
{
    return true;
}
#else
// True when no process has the id (one of another user counts as running).
bool processGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool ownedByUs(const fs::path& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 && status.st_uid == ::getuid();
}
#endif

// The process id of a build folder's name "colgroup-PID-XXXXXX".
std::optional<pid_t> buildFolderPid(std::string_view name)
{
    if (name.substr(0, folderPrefix.size()) != folderPrefix)
        return std::nullopt;
    name.remove_prefix(folderPrefix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos || name.size() - dash - 1 != 6)
        return std::nullopt;
    return pidOf(name.substr(0, dash));
}

// The process id of a temporary file's name ".NAME.PID-NUMBER.tmp".
std::optional<pid_t> targetTempPid(std::string_view name, const std::string& targetName)
{
    const std::string head = "." + std::string(nameInTemp(targetName)) + ".";
    constexpr std::string_view tail = ".tmp";
    if (name.size() <= head.size() + tail.size() || name.substr(0, head.size()) != head
        || name.substr(name.size() - tail.size()) != tail)
        return std::nullopt;
    const std::string_view middle =
        name.substr(head.size(), name.size() - head.size() - tail.size());
    const size_t dash = middle.find('-');
    if (dash == std::string_view::npos || !isDigits(middle.substr(dash + 1))
        || middle.size() - dash - 1 != 6)
        return std::nullopt;
    return pidOf(middle.substr(0, dash));
}

// Removes what folder holds under a name whose process id, as pidInName
// reads it, names a process that is gone.
template <typename PidInName>
void sweep(const std::string& folder, PidInName pidInName, bool folders)
{
    std::error_code error;
    for (fs::directory_iterator it(utf8Path(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> pid = pidInName(utf8Text(it->path().filename()));
        if (!pid || *pid == ::getpid() || !processGone(*pid) || !ownedByUs(it->path()))
            continue;
        std::error_code ignored;
        if (folders ? it->is_directory(ignored) && !it->is_symlink(ignored)
                    : it->is_regular_file(ignored) && !it->is_symlink(ignored))
            fs::remove_all(it->path(), ignored);
    }
}

} // namespace

std::string buildFolderPattern(pid_t pid)
{
    return std::string(folderPrefix) + std::to_string(pid) + "-XXXXXX";
}

std::string targetTempName(const std::string& targetName, pid_t pid, int number)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06d", number % 1000000);
    return "." + std::string(nameInTemp(targetName)) + "." + std::to_string(pid) + "-" + digits
        + ".tmp";
}

void sweepBuildFolders(const std::string& folder)
{
    sweep(folder, buildFolderPid, true);
}

void sweepTargetTemps(const std::string& folder, const std::string& targetName)
{
    sweep(
        folder, [&targetName](std::string_view name) { return targetTempPid(name, targetName); },
        false);
}
