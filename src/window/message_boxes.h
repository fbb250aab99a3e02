#pragma once

#include <QString>

// Where the window's modal messages go. The desktop implementation shows a
// message box with one OK button and returns when it is closed; tests put a
// recorder in its place.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows text under title and waits until the user closes it.
    virtual void show(const QString& title, const QString& text) = 0;
};

// Modal QMessageBox with an OK button, centred over the active window.
class DesktopMessageBoxes : public MessageBoxes {
public:
    void show(const QString& title, const QString& text) override;
};
