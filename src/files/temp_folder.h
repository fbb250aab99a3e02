#pragma once

#include <filesystem>

// The system's temporary folder (TMPDIR, or the system's own). Throws
// FileError when what TMPDIR names is no folder: "the temporary folder
// /no/such, which TMPDIR names, is no folder; set TMPDIR to a folder or
// unset it".
std::filesystem::path temporaryFolder();
