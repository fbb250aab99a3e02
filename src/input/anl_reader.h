#pragma once

#include "input/line_source.h"
#include "input/project.h"

#include <string>

// Reads an ANL file into the project tables, top to bottom: the length unit,
// joints, members, BETA 90 lists and column design blocks; then orients the
// members, builds the column lines and fills the design nodes and
// missedMembers. path names the file in messages and is kept as anlPath.
// Throws InputError ("PATH:LINE: ..." or "PATH: ...") for a file it cannot
// use; the tables are then not to be used.
void readAnlFile(Project& project, const std::string& path, LineSource& source);

// The same, reading the file at path. Throws InputError "PATH: cannot be
// opened ..." when it cannot be opened.
void readAnlFile(Project& project, const std::string& path);
