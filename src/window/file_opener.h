#pragma once

#include <functional>
#include <string>

// Opens a file with the desktop's default application for its type; true
// when an application took it.
using FileOpener = std::function<bool(const std::string& path)>;

// The desktop opener. xdg-open starts and reports success even when it then
// finds no application, so the desktop is asked first (xdg-mime) whether an
// application is registered for the file's type: false when none is, or
// when QDesktopServices cannot start one.
bool openWithDesktop(const std::string& path);
