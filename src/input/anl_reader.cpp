/*
 * Fills the project by passing one cursor through the reading steps, each going on from where the
 * last one stopped, so their order is that of the file. The closing steps need the tables already
 * filled.
 */
#include "input/anl_reader.h"

#include "input/anl_cursor.h"
#include "input/beta90_lists.h"
#include "input/closing_steps.h"
#include "input/design_blocks.h"
#include "input/file_line_source.h"
#include "input/geometry_sections.h"

void readAnlFile(Project& project, const std::string& path, LineSource& source)
{
    project.anlPath = path;
    AnlCursor cursor(source, path);
    readUnit(cursor, project);
    readJoints(cursor, project);
    readMembers(cursor, project);
    readBeta90Lists(cursor, project);
    readDesignBlocks(cursor, project);
    runClosingSteps(project);
}

void readAnlFile(Project& project, const std::string& path)
{
    FileLineSource source(path);
    readAnlFile(project, path, source);
}
