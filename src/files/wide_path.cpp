/*
 * Converts UTF-8 paths to UTF-16 and Windows error numbers to text or errno values; on other
 * systems it compiles to nothing.
 */
#include "files/wide_path.h"

#ifdef _WIN32

#include <cerrno>
#include <windows.h>

std::wstring widePath(const std::string& path)
{
    // MultiByteToWideChar fails on a length of 0, so an empty path is answered here.
    if (path.empty())
        return {};
    const int size = static_cast<int>(path.size());
    // The first call only measures. The size leaves out the terminator, so none is counted; the
    // wstring brings its own.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, path.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), length);
    return wide;
}

std::string windowsErrorText(unsigned long error)
{
    char* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast and the
    // LocalFree after the copy.
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message =
        length > 0 ? std::string(text, length) : "Windows error " + std::to_string(error);
    ::LocalFree(text);
    while (!message.empty()
           && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'
               || message.back() == ' '))
        message.pop_back();
    return message;
}

int errnoOfWindowsError(unsigned long error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        return EIO;
    }
}

#endif
