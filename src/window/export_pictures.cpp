/*
 * Makes two callbacks that each draw one sheet on the same shared surface and return it as PNG, so
 * every call must take its image before the next one draws.
 */
#include "window/export_pictures.h"

#include "output/groups_sheet.h"
#include "output/plan.h"

ExportPictures sheetPictures(Surface& surface, PlanAxes& axes, int16_t cellMargin)
{
    ExportPictures pictures;
    pictures.groups = [&surface, cellMargin](Session& session) {
        writeGroupsSheet(surface, cellMargin, *session.rows, *session.project, *session.catalogue,
                         ShowMessage{});
        return surface.png();
    };
    pictures.layout = [&surface, &axes](Session& session) {
        makeColumns(surface, *session.project, axes, *session.rows, *session.catalogue);
        return surface.png();
    };
    return pictures;
}
