/*
 * Finds out whether a display answers by trying to connect to it, and puts a failure into one
 * sentence. checkDisplay reads the environment and picks the displays to try; xFailure and
 * waylandFailure each return an empty string for success or the reason for failure. All outside
 * access goes through the DisplayProbe, for which systemDisplayProbe supplies the real functions,
 * chosen per system at compile time.
 */
#include "window/display_check.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
// Windows' desktop is always there: its probe connects to nothing.
namespace {

int connectXServer(const std::string&)
{
    // Any nonzero result counts as a failed connection, so a display named in the environment is
    // reported as unreachable here.
    return ENOSYS;
}

int connectUnixSocket(const std::string&)
{
    return ENOSYS;
}

} // namespace
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

int connectXServer(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // The error has to be read before the disconnect, which frees the connection. xcb_connect
    // gives an object even when it fails, so the disconnect is due in both cases.
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return error;
}

int connectUnixSocket(const std::string& path)
{
    sockaddr_un address {};
    // The path needs room for its closing zero byte, which the copy below includes: with a field
    // of 108 bytes, 107 characters is the longest path that passes.
    if (path.size() >= sizeof address.sun_path)
        return ENAMETOOLONG;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    const int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Taken before close, which may overwrite errno.
    const int error = result == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace
#endif

namespace {

// libxcb's connection errors the sentence tells apart.
constexpr int xParseError = 5; // XCB_CONN_CLOSED_PARSE_ERR
constexpr int xInvalidScreen = 6; // XCB_CONN_CLOSED_INVALID_SCREEN
#ifndef _WIN32
// The numbers are spelled out above because the Windows build does not include xcb.h; where the
// header is there, this ties them to it.
static_assert(xParseError == XCB_CONN_CLOSED_PARSE_ERR
              && xInvalidScreen == XCB_CONN_CLOSED_INVALID_SCREEN);
#endif

std::string inQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

// An unset variable and an empty one are treated alike from here on.
std::string value(const DisplayProbe& probe, const char* name)
{
    const char* text = probe.variable(name);
    return text != nullptr ? text : "";
}

// Why the X display cannot be opened, or "" when it answers.
std::string xFailure(const DisplayProbe& probe)
{
    // Can be empty although checkDisplay found a display: with QT_QPA_PLATFORM=xcb and only
    // WAYLAND_DISPLAY set.
    const std::string display = value(probe, "DISPLAY");
    if (display.empty())
        return "the platform xcb needs an X display, and DISPLAY is not set";
    const int error = probe.connectX(display);
    if (error == 0)
        return "";
    const char* why = error == xParseError ? "that is no display name"
        : error == xInvalidScreen          ? "it has no such screen"
                                           : "no X server accepts a connection";
    return "cannot open the X display " + inQuotes(display) + " named by DISPLAY: " + why;
}

// Why the Wayland display cannot be opened, or "" when it answers.
std::string waylandFailure(const DisplayProbe& probe)
{
    const std::string name = value(probe, "WAYLAND_DISPLAY");
    if (name.empty())
        return "the platform wayland needs a Wayland display, and WAYLAND_DISPLAY is not set";
    // wayland-0 with XDG_RUNTIME_DIR=/run/user/1000 gives /run/user/1000/wayland-0; a name
    // starting with a slash is used as it is.
    std::string path = name;
    if (name[0] != '/') {
        const std::string folder = value(probe, "XDG_RUNTIME_DIR");
        if (folder.empty())
            return "cannot open the Wayland display " + inQuotes(name)
                + " named by WAYLAND_DISPLAY: XDG_RUNTIME_DIR is not set";
        path = folder + "/" + name;
    }
    const int error = probe.connectSocket(path);
    if (error == 0)
        return "";
    return "cannot open the Wayland display " + inQuotes(path)
        + " named by WAYLAND_DISPLAY: " + std::strerror(error);
}

DisplayCheck reachable()
{
    return {DisplayCheck::State::reachable, ""};
}

DisplayCheck unreachable(const std::string& sentence)
{
    return {DisplayCheck::State::unreachable, sentence};
}

} // namespace

DisplayProbe systemDisplayProbe()
{
    return {[](const char* name) -> const char* { return std::getenv(name); }, connectXServer,
            connectUnixSocket};
}

DisplayCheck checkDisplay(const DisplayProbe& probe)
{
    const std::string chosen = value(probe, "QT_QPA_PLATFORM");
    // "xcb:arguments"; a list "wayland;xcb" leaves Qt the choice.
    const std::string platform =
        chosen.find(';') != std::string::npos ? "" : chosen.substr(0, chosen.find(':'));
    // Tested before the display variables, so that these platforms pass on a machine where neither
    // is set.
    for (const char* serverless : {"offscreen", "minimal", "vnc", "linuxfb", "eglfs"})
        if (platform == serverless)
            return reachable();
    const bool x = !value(probe, "DISPLAY").empty();
    const bool wayland = !value(probe, "WAYLAND_DISPLAY").empty();
    if (!x && !wayland)
        return {};
    if (platform == "xcb") {
        const std::string failure = xFailure(probe);
        return failure.empty() ? reachable() : unreachable(failure);
    }
    // A prefix test, so that names such as wayland-egl take this way too.
    if (platform.rfind("wayland", 0) == 0) {
        const std::string failure = waylandFailure(probe);
        return failure.empty() ? reachable() : unreachable(failure);
    }
    // No platform chosen: Qt takes one of them, the X display first.
    const std::string xFailed = x ? xFailure(probe) : "";
    // Any other platform name also arrives here and is treated like no choice. An X display that
    // answers ends the check, and the Wayland socket is not tried.
    if (x && xFailed.empty())
        return reachable();
    const std::string waylandFailed = wayland ? waylandFailure(probe) : "";
    if (wayland && waylandFailed.empty())
        return reachable();
    // At least one variable is set here, so the sentence is never empty; when both displays fail,
    // the one about X is given.
    return unreachable(x ? xFailed : waylandFailed);
}
