/*
 * Reads an ANL file into a session of tables, then turns that session into a saved workbook.
 * startSession fills the tables and assigns the columns; exportWorkbook numbers the groups, hands
 * over the messages, fills the sheets and saves. The pictures are functions called during the
 * export, so they draw from the session as the steps before them left it.
 */
#include "output/export_sequence.h"

#include "grouping/assign_columns.h"
#include "grouping/group_numbering.h"
#include "grouping/view_state.h"
#include "input/anl_reader.h"
#include "input/circ_groups.h"
#include "input/condensation.h"
#include "output/columns_sheet.h"
#include "output/groups_sheet.h"
#include "output/plan.h"
#include "workbook/workbook.h"
#include "workbook/xlsx_writer.h"

namespace {

// The allowable-diameter boxes and the spacing list as the window starts.
constexpr std::array<int16_t, 6> allDiameters{0, 1, 1, 1, 1, 1};
constexpr int16_t startSpacingIdx = 1;  // "50"

void placePicture(Workbook& workbook, int sheet, const SheetPicture& draw, Session& session)
{
    if (!draw)
        return;
    std::vector<uint8_t> png = draw(session);
    // Empty bytes place nothing, just as an empty function does, so the sheet stays without a
    // picture.
    if (!png.empty())
        workbook.placePicture(sheet, 1, 1, std::move(png));
}

} // namespace

Session startSession(const std::string& anlPath)
{
    Session session;
    readAnlFile(*session.project, anlPath);
    condenseColumns(*session.project);
    makeSizeRows(*session.project, *session.rows, allDiameters, startSpacingIdx);
    buildCircGroups(*session.project);
    makeBarTables(*session.catalogue);
    ViewState view;
    // The same index went to makeSizeRows above; the two must agree for the rows and the
    // assignment to go by one spacing.
    view.spacingIndex = startSpacingIdx;
    assignAllRows(*session.project, *session.rows, *session.catalogue, view);
    return session;
}

ExportPictures drawnPictures(Surface& surface, int16_t cellMargin)
{
    ExportPictures pictures;
    pictures.groups = [&surface, cellMargin](Session& session) {
        // Both pictures share the surface, so what an earlier one drew must go first.
        surface.clear();
        writeGroupsSheet(surface, cellMargin, *session.rows, *session.project, *session.catalogue,
                         {});
        return surface.png();
    };
    pictures.layout = [&surface](Session& session) {
        makeColumns(surface, *session.project, *session.axes, *session.rows, *session.catalogue);
        return surface.png();
    };
    return pictures;
}

void exportWorkbook(Session& session, const std::string& outPath, FileLayer& files,
                    const ExportPictures& pictures, const ExportMessage& showMessage)
{
    Workbook workbook;
    numberGroups(*session.rows);
    // Without a receiver the messages are not even gathered.
    if (showMessage)
        for (const std::string& message : missedMessages(*session.project, *session.rows))
            showMessage(message);
    placePicture(workbook, 2, pictures.groups, session);
    writeColumnsSheet(workbook, *session.project, *session.rows, *session.catalogue);
    placePicture(workbook, 3, pictures.layout, session);
    // Saving comes last: an exception in a step above leaves before outPath is used.
    saveWorkbook(workbook, outPath, files);
}
