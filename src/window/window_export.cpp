#include "window/window_export.h"

#include "draw/raster_surface.h"
#include "files/file_error.h"
#include "output/drawing/column_drawing.h"
#include "output/pictures/drawn_pictures.h"
#include "output/pictures/plan_axes.h"
#include "output/sheets/export_sequence.h"
#include "window/export_target.h"
#include "window/group_window.h"
#include "window/program_identity.h"

#include <memory>

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

WindowMessage warning(const QString& text)
{
    return {shownProgramName(), QString(), text, WindowMessage::Icon::warning};
}

// Runs one file output of the export; gives why it failed ("Error 28
// (system): No space left on device"), or nothing when it is written.
QString exportFailure(const std::function<void()>& write)
{
    try {
        write();
    } catch (const FileError& error) {
        const std::string text = fileErrorText(error);
        return QStringLiteral("E") + qs(text.substr(1));
    } catch (const std::exception& error) {
        return QStringLiteral("Error 0: %1").arg(qs(error.what()));
    }
    return {};
}

} // namespace

WindowExport::WindowExport(GroupWindow& window, const Tables& tables,
                           const WindowServices& services)
    : m_window(window),
      m_tables(tables),
      m_services(services)
{
}

void WindowExport::send(int pictureWidth, int pictureHeight)
{
    GroupWindow& w = m_window;
    w.beginExport();
    const std::string target = exportTarget(m_tables.project.anlPath).string();
    w.showExportStep(3);

    const Tables& tables = m_tables;
    RasterSurface surface(pictureWidth, pictureHeight, 1, RasterPixels::greyWhileGrey);
    const auto axes = std::make_unique<PlanAxes>();
    ExportPictures pictures = drawnPictures(
        surface, [&surface] { return surface.png(); }, w.cellGrid().cellMargin, *axes);
    pictures.groups = [&w, draw = pictures.groups](const Tables& exported) {
        std::vector<uint8_t> png = draw(exported);
        w.showExportStep(2);
        return png;
    };
    pictures.layout = [&w, draw = pictures.layout](const Tables& exported) {
        w.showExportStep(1);
        return draw(exported);
    };
    const auto showMessage = [this](const std::string& text) {
        m_services.messages->show(warning(qs(text)));
    };
    const std::string drawing = drawingBeside(target).string();
    const std::unique_ptr<FileLayer> files = m_services.files();
    const QString failure = exportFailure(
        [&] { exportWorkbook(tables, target, *files, m_services.date, pictures, showMessage); });
    QString drawingFailure;
    if (failure.isEmpty())
        drawingFailure =
            exportFailure([&] { exportDxf(tables, drawing, *files, dateText(m_services.date)); });
    if (failure.isEmpty())
        w.showExportStep(0);
    w.endExport();
    if (!failure.isEmpty()) {
        w.showStatus(QStringLiteral("The workbook was not written: %1").arg(failure), true);
        m_services.messages->show(warning(failure));
        return;
    }
    if (!drawingFailure.isEmpty())
        m_services.messages->show(
            warning(QStringLiteral("The drawing was not written: %1").arg(drawingFailure)));
    report(target, drawingFailure.isEmpty() ? drawing : std::string(), m_services.opener(target));
}

void WindowExport::report(const std::string& target, const std::string& drawing, bool opened)
{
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
                            true);
}
