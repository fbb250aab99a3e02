/*
 * Asks the standard library for the temporary folder and turns a failure into a FileError that
 * names the setting to change.
 */
#include "files/temp_folder.h"

#include "files/file_error.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

std::filesystem::path temporaryFolder()
{
    std::error_code error;
    // The error_code overload reports failure without throwing filesystem_error.
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (!error)
        return folder;
    const char* named = std::getenv("TMPDIR");
    const std::string what = named != nullptr ? std::string(named) : folder.string();
    throw FileError(error.value() != 0 ? error.value() : ENOTDIR,
                    "the temporary folder " + what
                        + ", which TMPDIR names, is no folder; set TMPDIR to a folder or unset it");
}
