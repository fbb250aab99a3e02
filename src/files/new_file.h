#pragma once

#include <string>

// Creates path as a new file and opens it for writing, in one step that
// fails when anything stands at path: binary, kept from child processes,
// with the permissions of any new file (0666 less the umask). The file
// descriptor, or -1 with errno set.
int openNewFile(const std::string& path);
