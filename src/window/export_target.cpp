#include "window/export_target.h"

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
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}
#endif

fs::path drawingBeside(const fs::path& workbook)
{
    return fs::path(workbook).replace_extension(".dxf");
}

fs::path freeWorkbookName(const fs::path& folder, const fs::path& stem)
{
    const auto taken = [](const fs::path& path) {
        std::error_code error;
        return fs::exists(fs::symlink_status(path, error));
    };
    fs::path candidate = folder / (stem.string() + ".xlsx");
    for (int n = 2; taken(candidate) || taken(drawingBeside(candidate)); ++n)
        candidate = folder / (stem.string() + " (" + std::to_string(n) + ").xlsx");
    return candidate;
}

fs::path exportTarget(const fs::path& anlPath, const std::function<bool(const fs::path&)>& writable)
{
    fs::path folder = anlPath.parent_path();
    if (folder.empty())
        folder = ".";
    if (!writable(folder))
        folder = fs::temp_directory_path();
    return freeWorkbookName(folder, anlPath.stem());
}

fs::path choicesTarget(const fs::path& anlPath,
                       const std::function<bool(const fs::path&)>& writable)
{
    const fs::path beside = choicesPathBeside(anlPath.string());
    fs::path folder = beside.parent_path();
    if (folder.empty())
        folder = ".";
    return writable(folder) ? beside : fs::temp_directory_path() / beside.filename();
}
