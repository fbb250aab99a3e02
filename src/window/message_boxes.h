#pragma once

#include <QString>

// One modal message: a title, an optional caption in bold above the text
// (saying what the text is), and an icon.
struct WindowMessage {
    enum class Icon {
        none,
        information,
        warning
    };
    QString title;
    QString caption;
    QString text;
    Icon icon = Icon::none;
};

// Where the window's modal messages go. The desktop implementation shows a
// message box and returns when it is closed; tests put a recorder in its
// place.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows message with one OK button and waits until the user closes it.
    virtual void show(const WindowMessage& message) = 0;
    // Asks question with "Yes" and "No" buttons; true for "Yes".
    virtual bool ask(const QString& title, const QString& question) = 0;
};

// Modal QMessageBox, centred over the active window.
class DesktopMessageBoxes : public MessageBoxes {
public:
    void show(const WindowMessage& message) override;
    bool ask(const QString& title, const QString& question) override;
};
