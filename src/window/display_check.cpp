#include "window/display_check.h"

#include <cstdlib>
#include <string>

namespace {

bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string chosenPlatform()
{
    const char* value = std::getenv("QT_QPA_PLATFORM");
    return value != nullptr ? value : "";
}

} // namespace

bool displayAvailable()
{
    const std::string chosen = chosenPlatform();
    const std::string platform = chosen.substr(0, chosen.find(':'));
    for (const char* serverless : {"offscreen", "minimal", "vnc", "linuxfb", "eglfs"})
        if (platform == serverless)
            return true;
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}
