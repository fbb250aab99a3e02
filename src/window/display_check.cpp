#include "window/display_check.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string chosenPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return argv[i + 1];
    const char* value = std::getenv("QT_QPA_PLATFORM");
    return value != nullptr ? value : "";
}

} // namespace

bool displayAvailable(int argc, char** argv)
{
    const std::string chosen = chosenPlatform(argc, argv);
    const std::string platform = chosen.substr(0, chosen.find(':'));
    for (const char* serverless : {"offscreen", "minimal", "vnc", "linuxfb", "eglfs"})
        if (platform == serverless)
            return true;
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}
