#pragma once

#include "input/anl_cursor.h"
#include "input/project.h"

// Collects the member numbers of every "BETA 90 MEMB" command into
// beta90List, ranges "a TO b" expanded, in file order, duplicates kept. The
// scan starts on the line after curLine and stops at the first column design
// header (left in curLine) or at the end of the file. Refuses more than 1000
// entries, a file ending inside a list and numbers outside their range.
void readBeta90Lists(AnlCursor& cursor, Project& project);
