#include "batch/batch_run.h"
#include "batch/command_line.h"
#include "batch/prefixed_lines.h"
#include "files/claimed_name.h"
#include "files/file_layer.h"
#include "files/file_size_limit.h"
#include "files/run_date.h"
#include "files/standard_streams.h"
#include "files/utf8_path.h"
#include "program_version.h"

#if COLGROUP_WINDOW
#include "draw/raster_surface.h"
#include "draw/vector_surface.h"
#include "output/pictures/cell_grid.h"
#include "output/pictures/plan_axes.h"
#include "window/anl_file_dialog.h"
#include "window/display_check.h"
#include "window/export_target.h"
#include "window/file_opener.h"
#include "window/message_boxes.h"
#include "window/program_fonts.h"
#include "window/window_session.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSettings>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

#ifdef _WIN32
// Windows' text mode would write each line feed as CR LF: the outputs are
// the same bytes as on any other system.
void binaryStandardStreams()
{
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}
#else
void binaryStandardStreams()
{
}
#endif

// 0 when what was printed on stdout reached it; otherwise 1, after saying
// on err that what (a noun phrase) could not be written.
int toldOnStdout(const char* what, std::ostream& err)
{
    if (std::cout.flush())
        return 0;
    err << "-: " << what << " could not be written to stdout\n";
    return 1;
}

// The ANL file's full path; "" (no file given) stays "".
std::string fullPath(const std::string& file)
{
    if (file.empty())
        return file;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(utf8Path(file), error);
    return error ? file : utf8Text(full.lexically_normal());
}

#if COLGROUP_WINDOW

// Qt's messages on stderr, each line with the program's prefix.
void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    PrefixedLines err(std::cerr, messagePrefix);
    err << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

// The pictures are drawn on an image in memory, which needs no display.
// The batch run's stderr carries its own lines only: Qt's remark that the
// session has no runtime folder (it needs none to draw images) is dropped.
void batchQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    qtMessage(type, context, message);
}

// Qt sees no argument but the program's name: the command line is ours, and
// QT_QPA_PLATFORM chooses the platform.
struct QtArguments {
    int argc = 1;
    std::vector<char*> argv;
    explicit QtArguments(char* program)
        : argv {program, nullptr}
    {
    }
};

int runBatchOutputs(const CommandLine& command, const RunDate& date, char* program,
                    std::ostream& err)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(batchQtMessage);
    QtArguments qt(program);
    QGuiApplication app(qt.argc, qt.argv.data());
    addProgramFonts();
    // The pictures use the cell grid of a 1920 x 1000 pixel drawing area.
    constexpr int areaWidth = 1920;
    constexpr int areaHeight = 1000;
    RasterSurface surface(areaWidth, areaHeight, 1, RasterPixels::greyWhileGrey);
    const CellGrid grid(areaWidth, areaHeight);
    PosixFileLayer files;
    const auto axes = std::make_unique<PlanAxes>();
    const ExportPictures pictures = drawnPictures(
        surface, [&surface] { return surface.png(); }, grid.cellMargin, *axes);
    // The same pictures as SVG, drawn on a vector surface with axes of their own.
    VectorSurface vector(areaWidth, areaHeight);
    const auto svgAxes = std::make_unique<PlanAxes>();
    const ExportPictures svgPictures = drawnPictures(
        vector,
        [&vector] {
            const std::string svg = vector.svg();
            return std::vector<uint8_t>(svg.begin(), svg.end());
        },
        grid.cellMargin, *svgAxes);
    return runBatch(command, files, date, pictures, std::cout, err, svgPictures);
}

int runWindow(const CommandLine& command, const RunDate& date, char* program)
{
    qInstallMessageHandler(qtMessage);
    QtArguments qt(program);
    chooseFontEngine("windows");
    QApplication app(qt.argc, qt.argv.data());
    addProgramFonts();
    QApplication::setApplicationName(QString::fromUtf8(programName));
    QApplication::setApplicationVersion(QString::fromUtf8(programVersion));
    DesktopMessageBoxes messages;
    QSettings settings(QString::fromUtf8(programName), QString::fromUtf8(programName));
    WindowServices services {&messages, openWithDesktop,
                             [&settings] { return chooseAnlFile(nullptr, settings); },
                             [] { return std::make_unique<PosixFileLayer>(); }};
    services.date = date;
    services.choicesOffered = [](const std::string& anl) { return choicesToOffer(anl).string(); };
    services.fileOpened = [&settings](const std::string& path) {
        rememberAnlFile(settings, QString::fromStdString(path));
    };
    WindowSession session(std::move(services));
    if (!session.start(command.anlFile, command.zoneBreaks, command.choicesFile))
        return session.exitCode();
    if (command.optimise)
        session.optimise(*command.optimise);
    return QApplication::exec();
}

#ifdef _WIN32
// Windows always has its desktop to show the window on.
int runWindowOrExport(const CommandLine& command, const RunDate& date, char* program,
                      std::ostream& /*err*/)
{
    return runWindow(command, date, program);
}
#else

// Without a display the window cannot open: the file is exported as the
// window's "Send to Excel" would, with every row as start-up leaves it.
int runWithoutDisplay(CommandLine command, const RunDate& date, char* program, std::ostream& err)
{
    if (command.anlFile.empty()) {
        err << "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set) and "
               "no ANL file to export instead: name one (colgroup FILE.anl)\n";
        return 2;
    }
    err << "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
           "exporting the workbook instead\n";
    // The names are claimed before the export, so that runs at once each
    // write their own pair.
    command.exportPath = utf8Text(claimExportTarget(utf8Path(command.anlFile)));
    command.dxfPath = utf8Text(drawingBeside(utf8Path(command.exportPath)));
    const int code = runBatchOutputs(command, date, program, err);
    if (code != 0) {
        releaseUnusedClaim(command.exportPath);
        releaseUnusedClaim(command.dxfPath);
        return code;
    }
    std::cout << messagePrefix << "workbook written to " << command.exportPath << " and drawing to "
              << command.dxfPath << '\n';
    return toldOnStdout("where the files went", err);
}

// The run that opens the window: without a display the file is exported
// instead, a display that does not answer is one sentence.
int runWindowOrExport(const CommandLine& command, const RunDate& date, char* program,
                      std::ostream& err)
{
    const DisplayCheck display = checkDisplay(systemDisplayProbe());
    switch (display.state) {
    case DisplayCheck::State::none:
        return runWithoutDisplay(command, date, program, err);
    case DisplayCheck::State::unreachable:
        err << display.sentence << '\n';
        return 2;
    case DisplayCheck::State::reachable:
        break;
    }
    return runWindow(command, date, program);
}
#endif

#else

// Without Qt there is nothing to draw the pictures with: the outputs that
// need none run, the workbook and the SVG pictures are refused.
int runBatchOutputs(const CommandLine& command, const RunDate& date, char* /*program*/,
                    std::ostream& err)
{
    const char* drawn = !command.exportPath.empty() ? "--export"
        : !command.svgFolder.empty()                ? "--svg"
                                                    : nullptr;
    if (drawn != nullptr) {
        err << drawn
            << " is not in this build: it was built without Qt, which draws the "
               "pictures\n";
        return 2;
    }
    PosixFileLayer files;
    return runBatch(command, files, date, ExportPictures {}, std::cout, err);
}

int runWindowOrExport(const CommandLine& /*command*/, const RunDate& /*date*/, char* /*program*/,
                      std::ostream& err)
{
    err << "the window is not in this build: it was built without Qt; --summary, --report and "
           "--dxf need no window\n";
    return 2;
}

#endif

} // namespace

int main(int argc, char** argv)
{
    holdClosedStandardStreams();
    binaryStandardStreams();
    reportFileSizeLimitAsError();
    PrefixedLines err(std::cerr, messagePrefix);
    CommandLine command;
    try {
        command = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        err << error.what() << '\n' << usageLine() << '\n';
        return 2;
    } catch (const RefusedArguments& error) {
        err << error.what() << '\n';
        return 2;
    }
    // Progress lines are for a person watching; a log or a pipe gets none.
    if (command.progress && ::isatty(STDERR_FILENO) == 0)
        command.progress = false;
    switch (command.action) {
    case CommandLine::Action::help:
        std::cout << helpText();
        return toldOnStdout("the help", err);
    case CommandLine::Action::version:
        std::cout << programName << ' ' << programVersion << '\n';
        return toldOnStdout("the version", err);
    case CommandLine::Action::run:
        break;
    }
    // The workbook prints the ANL file's full path, and the window's workbook
    // goes beside it; the other outputs read the file under the name given,
    // which their messages then show.
    if (!command.exportPath.empty() || !command.hasOutput())
        command.anlFile = fullPath(command.anlFile);
    // Read once: every output of the run carries the same date.
    RunDate date;
    try {
        date = runDateFromEnvironment();
    } catch (const RunDateError& error) {
        err << error.what() << '\n';
        return 2;
    }
    if (command.hasOutput())
        return runBatchOutputs(command, date, argv[0], err);
    return runWindowOrExport(command, date, argv[0], err);
}
