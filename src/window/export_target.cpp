/*
 * Chooses where the workbook, its drawing and the choices file go, without overwriting what is
 * there. The workbook side first picks a folder, then counts up through workbookName until both
 * names of the pair are free; freeWorkbookName only looks, while claimWorkbookName creates the
 * files and so holds the names. The choices side prefers the place beside the ANL file and falls
 * back to the user's state folder, for saving and for offering alike.
 */
#include "window/export_target.h"

#include "files/claimed_name.h"
#include "files/user_folders.h"
#include "files/utf8_path.h"
#include "output/choices/choices_file.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

#ifdef _WIN32
// Windows knows no right to enter a folder; a folder that is read-only
// takes no new file.
bool writableFolder(const fs::path& folder)
{
    std::error_code error;
    return fs::is_directory(folder, error) && ::_waccess(folder.c_str(), W_OK) == 0;
}
#else
bool writableFolder(const fs::path& folder)
{
    std::error_code error;
    // Creating a file in a folder takes the right to enter it as well as to write it. A path that
    // is missing or no folder gives false, not an exception.
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}
#endif

fs::path drawingBeside(const fs::path& workbook)
{
    return fs::path(workbook).replace_extension(".dxf");
}

namespace {

// The n-th workbook name for stem in folder: "stem.xlsx", then
// "stem (2).xlsx" and on.
fs::path workbookName(const fs::path& folder, const fs::path& stem, int n)
{
    // The ending is added as text, not with replace_extension, so a stem with a dot keeps its
    // tail: "frame.v2" becomes "frame.v2.xlsx".
    const std::string count = n == 1 ? std::string() : " (" + std::to_string(n) + ")";
    return folder / utf8Path(utf8Text(stem) + count + ".xlsx");
}

} // namespace

fs::path freeWorkbookName(const fs::path& folder, const fs::path& stem)
{
    const auto taken = [](const fs::path& path) {
        std::error_code error;
        // The link itself is looked at, not its target, so a dangling link also counts as taken.
        return fs::exists(fs::symlink_status(path, error));
    };
    fs::path candidate = workbookName(folder, stem, 1);
    for (int n = 2; taken(candidate) || taken(drawingBeside(candidate)); ++n)
        candidate = workbookName(folder, stem, n);
    return candidate;
}

fs::path claimWorkbookName(const fs::path& folder, const fs::path& stem)
{
    // The limit ends the loop in a folder where every claim fails.
    for (int n = 1; n < 10000; ++n) {
        const fs::path workbook = workbookName(folder, stem, n);
        if (!claimNewFile(utf8Text(workbook)))
            continue;
        if (claimNewFile(utf8Text(drawingBeside(workbook))))
            return workbook;
        // With "a.xlsx" free but "a.dxf" taken, the empty workbook just made is given back and "a
        // (2)" is tried.
        releaseUnusedClaim(utf8Text(workbook));
    }
    return {};
}

fs::path claimExportTarget(const fs::path& anlPath)
{
    const fs::path target = exportTarget(anlPath);
    // The stem comes from the ANL file, not from target: that may already be "a (2)", which would
    // lead to "a (2) (2).xlsx".
    const fs::path claimed = claimWorkbookName(target.parent_path(), anlPath.stem());
    return claimed.empty() ? target : claimed;
}

fs::path exportTarget(const fs::path& anlPath, const std::function<bool(const fs::path&)>& writable)
{
    // A bare file name has no parent path; the current folder is meant.
    fs::path folder = anlPath.parent_path();
    if (folder.empty())
        folder = ".";
    // Without a temporary folder the ANL file's own is tried, and writing
    // there says why it fails.
    std::error_code noTemporaryFolder;
    if (!writable(folder)) {
        const fs::path temporary = fs::temp_directory_path(noTemporaryFolder);
        if (!noTemporaryFolder)
            folder = temporary;
    }
    return freeWorkbookName(folder, anlPath.stem());
}

fs::path choicesFallback(const fs::path& anlPath)
{
    const fs::path state = userStateFolder();
    return state.empty() ? fs::path() : state / nameForPath(anlPath, ".colgroup.json");
}

fs::path choicesTarget(const fs::path& anlPath,
                       const std::function<bool(const fs::path&)>& writable)
{
    const fs::path beside = utf8Path(choicesPathBeside(utf8Text(anlPath)));
    fs::path folder = beside.parent_path();
    if (folder.empty())
        folder = ".";
    if (writable(folder))
        return beside;
    const fs::path fallback = choicesFallback(anlPath);
    // The fallback counts only when its folder exists or can be made, since the save does not
    // create it.
    if (fallback.empty() || !makePrivateFolder(fallback.parent_path()))
        return {};
    return fallback;
}

fs::path choicesToOffer(const fs::path& anlPath)
{
    const fs::path beside = utf8Path(choicesPathBeside(utf8Text(anlPath)));
    const fs::path fallback = choicesFallback(anlPath);
    std::error_code error;
    const bool besideThere = fs::exists(beside, error);
    if (fallback.empty() || !fs::exists(fallback, error))
        return besideThere ? beside : fs::path();
    if (!besideThere)
        return fallback;
    const auto besideTime = fs::last_write_time(beside, error);
    const auto fallbackTime = fs::last_write_time(fallback, error);
    // On equal times the file beside the ANL file wins.
    return !error && fallbackTime > besideTime ? fallback : beside;
}
