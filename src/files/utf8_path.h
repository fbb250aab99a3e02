#pragma once

#include <filesystem>
#include <string>

// The program's paths are UTF-8 text; std::filesystem reads a narrow string
// in the C library's code page, which on Windows is not UTF-8. These two
// carry a path across without a change on any system.

// The path named by utf8.
std::filesystem::path utf8Path(const std::string& utf8);

// The path as UTF-8 text.
std::string utf8Text(const std::filesystem::path& path);
