#pragma once

#ifdef _WIN32

#include <string>

// Windows names files in UTF-16; the program's paths are UTF-8 throughout.
// The path as the wide calls take it; a byte sequence that is no UTF-8 is
// carried as U+FFFD, which names no file.
std::wstring widePath(const std::string& path);

// The text of the calling thread's last Windows error (GetLastError), in
// the system's words without the line end.
std::string windowsErrorText(unsigned long error);

// The C library's error number closest to a Windows error.
int errnoOfWindowsError(unsigned long error);

#endif
