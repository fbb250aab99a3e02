/*
 * Turns the current tables into a workbook and a drawing beside it, and tells the user how that
 * went. The path is one method, send: missedAccepted may stop it before anything is written, the
 * claimed workbook name gives the drawing's name, both writes run through exportFailure so that an
 * error comes back as text, and report words the outcome. The drawing is tried only after the
 * workbook is written, and both names are released before the outcome is shown. The tables are
 * held by reference and only read here, so their groups must be numbered before send.
 */
#include "window/window_export.h"

#include "draw/raster_surface.h"
#include "files/claimed_name.h"
#include "files/file_error.h"
#include "files/utf8_path.h"
#include "grouping/missed_columns.h"
#include "output/drawing/column_drawing.h"
#include "output/pictures/drawn_pictures.h"
#include "output/pictures/plan_axes.h"
#include "output/sheets/export_sequence.h"
#include "window/export_target.h"
#include "window/group_window.h"
#include "window/program_identity.h"
#include "window/qt_text.h"

#include <memory>

namespace {

// Runs one file output of the export; gives why it failed ("Error 28
// (system): No space left on device"), or nothing when it is written.
QString exportFailure(const std::function<void()>& write)
{
    try {
        write();
    } catch (const FileError& error) {
        // Caught ahead of std::exception, so that a FileError keeps its own number and text
        // instead of "Error 0".
        const std::string text = fileErrorText(error);
        // The first character gives way to a capital: "error 28" becomes "Error 28". The text must
        // not be empty, since substr(1) throws on an empty string.
        return QStringLiteral("E") + qs(text.substr(1));
    } catch (const std::exception& error) {
        return QStringLiteral("Error 0: %1").arg(qs(error.what()));
    }
    return {};
}

// What the missed table says above its rows.
QString missedCaption(const std::vector<MissedEntry>& entries)
{
    int columns = 0;
    int checks = 0;
    int members = 0;
    // The nested choice picks the counter to raise, so an entry counts once: without a size as a
    // member, otherwise by forChecks as a failed check or an ungrouped column.
    for (const MissedEntry& entry : entries)
        ++(entry.size.empty() ? members : entry.forChecks ? checks : columns);
    QStringList parts;
    if (columns > 0)
        parts << (columns == 1 ? QStringLiteral("1 column is in no group")
                               : QStringLiteral("%1 columns are in no group").arg(columns));
    if (checks > 0)
        parts << (checks == 1 ? QStringLiteral("1 column fails a storey check")
                              : QStringLiteral("%1 columns fail a storey check").arg(checks));
    if (members > 0)
        parts << (members == 1 ? QStringLiteral("1 member of a column line has no design record")
                               : QStringLiteral("%1 members of column lines have no design record")
                                     .arg(members));
    // takeLast needs at least one part, so entries must not be empty; missedAccepted returns
    // before calling with none. Counts of 2, 1 and 0 read "2 columns are in no group and 1 column
    // fails a storey check".
    const QString last = parts.takeLast();
    return (parts.isEmpty() ? last
                            : parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last)
        + QStringLiteral(": the workbook and the drawing schedule no bars for them. A member "
                         "without a design record is one the analysis did not design as a "
                         "column; the Columns sheet labels a column in no group \"missed\".");
}

} // namespace

WindowExport::WindowExport(GroupWindow& window, const Tables& tables,
                           const WindowServices& services)
    : m_window(window),
      m_tables(tables),
      m_services(services)
{
}

bool WindowExport::missedAccepted()
{
    const std::vector<MissedEntry> entries = missedEntries(m_tables.project, m_tables.rows);
    if (entries.empty())
        return true;
    WindowTable table;
    table.title = shownProgramName();
    table.caption = missedCaption(entries);
    table.headings = {QStringLiteral("Zone"), QStringLiteral("Size"), QStringLiteral("Column"),
                      QStringLiteral("Member"), QStringLiteral("Reason")};
    for (const MissedEntry& entry : entries)
        table.rows.push_back({QString::number(entry.zone),
                              entry.size.empty() ? QStringLiteral("\u2014") : qs(entry.size),
                              entry.column > 0 ? QString::number(entry.column) : QString(),
                              QString::number(entry.member), qs(entry.reason)});
    table.goOn = QStringLiteral("E&xport anyway");
    table.goBack = QStringLiteral("Cancel");
    return m_services.messages->confirm(table);
}

void WindowExport::send(int pictureWidth, int pictureHeight)
{
    GroupWindow& w = m_window;
    // Asked before beginExport and the claim, so that Cancel has neither to undo.
    if (!missedAccepted()) {
        w.showStatus(QStringLiteral("Not exported: the missed columns are still to be grouped."));
        return;
    }
    w.beginExport();
    // Claimed at once, so that another run cannot take the same names.
    const std::string target = utf8Text(claimExportTarget(utf8Path(m_tables.project.anlPath)));
    w.showExportStep(3);

    const Tables& tables = m_tables;
    RasterSurface surface(pictureWidth, pictureHeight, 1, RasterPixels::greyWhileGrey);
    const auto axes = std::make_unique<PlanAxes>();
    // The pictures draw on surface and axes by reference, so both must outlive the exportWorkbook
    // call below.
    ExportPictures pictures = drawnPictures(
        surface, [&surface] { return surface.png(); }, w.cellGrid().cellMargin, *axes);
    // The capture copies the drawing function before the assignment replaces it; calling
    // pictures.groups inside would call this wrapper again without end. The steps count down: 3
    // once the name is claimed, 2 after the groups picture, 1 before the layout picture, 0 after
    // the writes.
    pictures.groups = [&w, draw = pictures.groups](const Tables& exported) {
        std::vector<uint8_t> png = draw(exported);
        w.showExportStep(2);
        return png;
    };
    pictures.layout = [&w, draw = pictures.layout](const Tables& exported) {
        w.showExportStep(1);
        return draw(exported);
    };
    const std::string drawing = utf8Text(drawingBeside(utf8Path(target)));
    const std::unique_ptr<FileLayer> files = m_services.files();
    const QString failure = exportFailure(
        [&] { exportWorkbook(tables, target, *files, m_services.date, pictures, nullptr); });
    QString drawingFailure;
    if (failure.isEmpty())
        drawingFailure =
            exportFailure([&] { exportDxf(tables, drawing, *files, dateText(m_services.date)); });
    if (failure.isEmpty())
        w.showExportStep(0);
    w.endExport();
    releaseUnusedClaim(target);
    releaseUnusedClaim(drawing);
    if (!failure.isEmpty()) {
        w.showStatus(QStringLiteral("The workbook was not written: %1").arg(failure), true);
        m_services.messages->show(plainMessage(failure, WindowMessage::Icon::warning));
        return;
    }
    if (!drawingFailure.isEmpty())
        m_services.messages->show(
            plainMessage(QStringLiteral("The drawing was not written: %1").arg(drawingFailure),
                         WindowMessage::Icon::warning));
    // The opener runs while the arguments are made up, after the workbook is written. An empty
    // drawing name tells report that the drawing failed.
    report(target, drawingFailure.isEmpty() ? drawing : std::string(), m_services.opener(target));
}

void WindowExport::report(const std::string& target, const std::string& drawing, bool opened)
{
    // Both paths go in through one arg call, so that a "%2" within the first path is not taken for
    // the second one's place.
    const QString saved = drawing.empty()
        ? QStringLiteral("Workbook saved as %1; the drawing was not written").arg(qs(target))
        : QStringLiteral("Workbook saved as %1 and drawing as %2").arg(qs(target), qs(drawing));
    if (opened)
        m_window.showStatus(saved
                                + QStringLiteral("; opened in the desktop's spreadsheet "
                                                 "application."),
                            drawing.empty());
    else
        m_window.showStatus(saved
                                + QStringLiteral("; no application opened it: open it from "
                                                 "its folder."),
                            drawing.empty());
}
