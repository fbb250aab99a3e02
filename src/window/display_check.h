#pragma once

#include <functional>
#include <string>

// What the environment offers to show the window on.
struct DisplayCheck {
    enum class State {
        none, // neither DISPLAY nor WAYLAND_DISPLAY is set
        reachable, // a display answers, or the platform needs none
        unreachable, // a display is named but cannot be opened
    };
    State state = State::none;
    std::string sentence; // why, when unreachable
};

// The side effects of the check, replaceable for tests.
struct DisplayProbe {
    // The environment variable name's value, or nullptr.
    std::function<const char*(const char* name)> variable;
    // Connects to the X display named (DISPLAY's value) and disconnects;
    // gives 0 or libxcb's connection error number.
    std::function<int(const std::string& display)> connectX;
    // Connects to the Unix socket at path and closes it; gives 0 or errno.
    std::function<int(const std::string& path)> connectSocket;
};

// The probe over the process's environment, libxcb and the system's sockets.
DisplayProbe systemDisplayProbe();

// Whether a window can be shown, found out before Qt tries, so that a display
// that does not answer is one sentence rather than Qt's abort. A platform in
// QT_QPA_PLATFORM that needs no display server (offscreen, minimal, vnc,
// linuxfb, eglfs) is reachable. Otherwise the displays the platform may use
// are tried: "xcb" the X display in DISPLAY, "wayland" the socket
// $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY (or WAYLAND_DISPLAY itself when it is a
// full path), and no platform (or a list of them) either, X first;
// reachable when one answers, none when neither variable is set.
DisplayCheck checkDisplay(const DisplayProbe& probe);
