#pragma once

#include <QString>
#include <QStringList>
#include <vector>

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

// A message under the program's name, with no caption.
WindowMessage plainMessage(const QString& text,
                           WindowMessage::Icon icon = WindowMessage::Icon::none);

// A question over a table: a caption, the table's headings and rows, and
// the captions of the buttons that go on and that go back.
struct WindowTable {
    QString title;
    QString caption;
    QStringList headings;
    std::vector<QStringList> rows;
    QString goOn;
    QString goBack;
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
    // Shows table and waits; true for its goOn button, false for goBack or
    // when it is closed.
    virtual bool confirm(const WindowTable& table) = 0;
};

// text as a message box shows it: the blanks inside a bracketed figure
// ("179 ( 3275 )") do not break, so a list of columns wraps between its
// entries only.
QString unbrokenFigures(QString text);

// Modal QMessageBox, centred over the active window.
class DesktopMessageBoxes : public MessageBoxes {
public:
    void show(const WindowMessage& message) override;
    bool ask(const QString& title, const QString& question) override;
    bool confirm(const WindowTable& table) override;
};
