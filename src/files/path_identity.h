#pragma once

#include <string>

// Whether paths a and b name one file: the same once symbolic links, "."
// and ".." are resolved as far as the path exists, or, where both exist,
// the same file by device and inode (a hard link).
bool sameFile(const std::string& a, const std::string& b);
