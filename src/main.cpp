#include "output/summary_json.h"
#include "window/anl_file_dialog.h"
#include "window/display_check.h"
#include "window/file_opener.h"
#include "window/message_boxes.h"
#include "window/window_session.h"

#include <QApplication>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: colgroup [-platform NAME] [FILE.anl] | colgroup --summary FILE.anl\n";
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

int runWindow(int& argc, char** argv, const std::string& file)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("colgroup"));
    DesktopMessageBoxes messages;
    WindowServices services{&messages, openWithDesktop, [] { return chooseAnlFile(nullptr); }};
    WindowSession session(std::move(services));
    if (!session.start(file))
        return session.exitCode();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--summary") == 0)
        return runSummary(argv[2], std::cout, std::cerr);
    const std::optional<std::string> file = windowFile(argc, argv);
    if (!file)
        return usage();
    if (!displayAvailable(argc, argv)) {
        std::cerr << "colgroup: no display to show the window on (DISPLAY and WAYLAND_DISPLAY "
                     "are not set)\n";
        return 2;
    }
    return runWindow(argc, argv, *file);
}
