#include "draw/raster_surface.h"
#include "output/cell_grid.h"
#include "output/export_run.h"
#include "output/plan_axes.h"
#include "output/summary_json.h"
#include "window/anl_file_dialog.h"
#include "window/display_check.h"
#include "window/export_target.h"
#include "window/file_opener.h"
#include "window/message_boxes.h"
#include "window/window_session.h"
#include "workbook/file_layer.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

// The ANL file's full path, which the sheets print and beside which the
// window's workbook goes; "" (no file given) stays "".
std::string fullPath(const std::string& file)
{
    if (file.empty())
        return file;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error);
    return error ? file : full.lexically_normal().string();
}

int usage()
{
    std::cerr << "usage: colgroup [-platform NAME] [FILE.anl] | colgroup --summary FILE.anl"
                 " | colgroup --export OUT.xlsx FILE.anl\n";
    return 2;
}

// The ANL file of a window run: the one argument that is no Qt option, or
// "" when none is given; nothing when the arguments are not understood.
std::optional<std::string> windowFile(int argc, char** argv)
{
    std::string file;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 && i + 1 < argc) {
            ++i;
        } else if (argv[i][0] == '-' || !file.empty()) {
            return std::nullopt;
        } else {
            file = argv[i];
        }
    }
    return file;
}

// The pictures are drawn on an image in memory, which needs no display.
// The batch run's stderr carries its own lines only: Qt's remark that the
// session has no runtime folder (it needs none to draw images) is dropped.
void batchQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

int runBatchExport(int& argc, char** argv, const std::string& outPath, const std::string& anlPath)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(batchQtMessage);
    QGuiApplication app(argc, argv);
    // The pictures use the cell grid of a 1920 x 1000 pixel drawing area.
    constexpr int areaWidth = 1920;
    constexpr int areaHeight = 1000;
    RasterSurface surface(areaWidth, areaHeight);
    const CellGrid grid(areaWidth, areaHeight);
    PosixFileLayer files;
    const auto axes = std::make_unique<PlanAxes>();
    return runExport(outPath, anlPath, files, drawnPictures(surface, grid.cellMargin, *axes),
                     std::cerr);
}

int runWindow(int& argc, char** argv, const std::string& file)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("colgroup"));
    DesktopMessageBoxes messages;
    WindowServices services{&messages, openWithDesktop, [] { return chooseAnlFile(nullptr); },
                            [] { return std::make_unique<PosixFileLayer>(); }};
    WindowSession session(std::move(services));
    if (!session.start(file))
        return session.exitCode();
    return QApplication::exec();
}

// Without a display the window cannot open: the file is exported as the
// window's "Send to Excel" would, with every row as start-up leaves it.
int runWithoutDisplay(int& argc, char** argv, const std::string& file)
{
    std::cerr << "colgroup: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
                 "not set); exporting the workbook instead\n";
    if (file.empty()) {
        std::cerr << "colgroup: no ANL file given\n";
        return 2;
    }
    const std::string target = exportTarget(file).string();
    const int code = runBatchExport(argc, argv, target, file);
    if (code == 0)
        std::cout << "colgroup: workbook written to " << target << '\n';
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--summary") == 0)
        return runSummary(argv[2], std::cout, std::cerr);
    if (argc == 4 && std::strcmp(argv[1], "--export") == 0)
        return runBatchExport(argc, argv, argv[2], fullPath(argv[3]));
    const std::optional<std::string> file = windowFile(argc, argv);
    if (!file)
        return usage();
    if (!displayAvailable(argc, argv))
        return runWithoutDisplay(argc, argv, fullPath(*file));
    return runWindow(argc, argv, fullPath(*file));
}
