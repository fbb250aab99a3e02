#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reading only regular files: a named pipe, a device or a directory given
// as an input is refused at once, never waited on or read without end.

// A file opened for reading, or why it was not.
struct OpenedFile {
    int fd = -1; // open, with close-on-exec, when refusal is empty
    int64_t bytes = 0; // the file's size when it was opened
    // Why it was not opened, after the path and ": ": "cannot be opened: it
    // is a directory", "cannot be opened: No such file or directory".
    std::string refusal;
};

// Opens path for reading without waiting on a named pipe that has no
// writer; only a regular file is kept open (blocking again), any other is
// closed at once and refused by its kind.
OpenedFile openRegularFile(const std::string& path);

// The whole regular file at path when it holds at most cap bytes; otherwise
// refusal says why, after the path and ": " ("cannot be opened: it is a
// named pipe, not a regular file", "cannot be read: ...", "is larger than
// 1048576 bytes, the limit for LIMITNAME"), and the text is empty.
std::string readRegularFile(const std::string& path, std::size_t cap, const std::string& limitName,
                            std::string& refusal);

// Whether something other than a regular file stands at path (a symbolic
// link counts as what it points to); its kind ("a directory", "a named
// pipe", "a device", "a socket") in kind then.
bool isNonRegularFile(const std::string& path, std::string& kind);
