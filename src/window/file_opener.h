#pragma once

#include <functional>
#include <string>

// Opens a file with the desktop's default application for its type; true
// when an application took it.
using FileOpener = std::function<bool(const std::string& path)>;

// The desktop opener: QDesktopServices on a file URL.
bool openWithDesktop(const std::string& path);
