#pragma once

// Whether a window can be shown: QT_QPA_PLATFORM names a platform that needs
// no display server (offscreen, minimal, vnc, linuxfb, eglfs), or DISPLAY or
// WAYLAND_DISPLAY names one.
bool displayAvailable();
