/*
 * Wraps the drawing of the groups and the plans in functions that share one surface and return its
 * bytes through file. Each drawing's bytes are taken before the next one reuses the surface.
 */
#include "output/pictures/drawn_pictures.h"

#include "output/pictures/groups_sheet.h"
#include "output/pictures/plan.h"

ExportPictures drawnPictures(Surface& surface, const SurfaceFile& file, int16_t cellMargin,
                             PlanAxes& axes)
{
    ExportPictures pictures;
    pictures.groups = [&surface, file, cellMargin](const Tables& tables) {
        surface.clear();
        writeGroupsSheet(surface, cellMargin, tables.project, tables.rows, tables.catalogue, {});
        return file();
    };
    pictures.zoneLayout = [&surface, file, &axes](const Tables& tables, int16_t zone) {
        makeColumns(surface, tables.project, tables.rows, tables.catalogue, axes, zone);
        return file();
    };
    // Zone 1's plan, through a copy of zoneLayout, so replacing that member later leaves this one
    // working.
    pictures.layout = [draw = pictures.zoneLayout](const Tables& tables) {
        return draw(tables, 1);
    };
    pictures.layoutNote = [&axes] { return planScaleNote(axes); };
    return pictures;
}
