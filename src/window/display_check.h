#pragma once

// Whether a window can be shown: the platform chosen by a -platform argument
// or QT_QPA_PLATFORM needs no display server (offscreen, minimal, vnc,
// linuxfb, eglfs), or DISPLAY or WAYLAND_DISPLAY names one.
bool displayAvailable(int argc, char** argv);
