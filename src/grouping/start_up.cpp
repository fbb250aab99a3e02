/*
 * Takes an ANL file to a grouped and assigned set of columns held in one Tables object. Opening
 * reads the project and sets the spacing choice; grouping condenses the columns by zone, builds
 * the size rows, circular groups and bar tables, and assigns the rows. Grouping works on the
 * project that opening left in tables, so opening comes first.
 */
#include "grouping/start_up.h"

#include "grouping/assign_columns.h"
#include "grouping/row_handlers.h"
#include "input/anl_reader.h"
#include "input/circ_groups.h"
#include "input/condensation.h"
#include "input/zones.h"

#include <utility>

Redraw setStartOptions(Tables& tables)
{
    return setSpacingIndex(tables, startSpacingIdx);
}

Redraw openProject(Tables& tables, const std::string& anlPath)
{
    readAnlFile(tables.project, anlPath);
    return setStartOptions(tables);
}

Redraw openProject(Tables& tables, const std::string& anlPath, LineSource& source)
{
    readAnlFile(tables.project, anlPath, source);
    return setStartOptions(tables);
}

Redraw groupColumns(Tables& tables)
{
    ColumnHeights heights(tables.project);
    makeSizeRows(tables.project, heights, tables.rows, tables.view.diaBox,
                 tables.view.spacingIndex);
    buildCircGroups(tables.project);
    // Moved in only now: makeSizeRows still reads the local object, and a throw above leaves
    // tables.heights as it was.
    tables.heights = std::move(heights);
    makeBarTables(tables.catalogue);
    Redraw redraw = assignAllRows(tables.project, tables.rows, tables.catalogue, tables.view);
    redraw |= onSelect(tables, 1);
    return redraw;
}

Redraw groupWithZones(Tables& tables, const std::vector<double>& zoneBreaks)
{
    setZoneBreaks(tables.project, zoneBreaks);
    condenseColumns(tables.project);
    return groupColumns(tables);
}

void startUp(Tables& tables, const std::string& anlPath, const std::vector<double>& zoneBreaks)
{
    openProject(tables, anlPath);
    groupWithZones(tables, zoneBreaks);
}
