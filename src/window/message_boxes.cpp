/*
 * Puts the window's messages and questions into modal Qt dialogs parented to the active window;
 * each call blocks until the user answers. Messages pass through unbrokenFigures before display,
 * while questions go in as given and tables are handed to TableDialog.
 */
#include "window/message_boxes.h"

#include "window/program_identity.h"
#include "window/table_dialog.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(WindowMessage::Icon icon)
{
    switch (icon) {
    case WindowMessage::Icon::information:
        return QMessageBox::Information;
    case WindowMessage::Icon::warning:
        return QMessageBox::Warning;
    case WindowMessage::Icon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

WindowMessage plainMessage(const QString& text, WindowMessage::Icon icon)
{
    return {shownProgramName(), QString(), text, icon};
}

// Edits its own copy of the text: in "179 ( 3275 ), 180" the blanks on both sides of "(" and
// before ")" become U+00A0, while the one after the comma stays an ordinary place to wrap.
QString unbrokenFigures(QString text)
{
    const QChar unbroken(0x00A0);
    return text.replace(QStringLiteral(" ( "), QString(unbroken) + u'(' + unbroken)
        .replace(QStringLiteral(" )"), QString(unbroken) + u')');
}

void DesktopMessageBoxes::show(const WindowMessage& message)
{
    const QString text = unbrokenFigures(message.text);
    QMessageBox box(boxIcon(message.icon), message.title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // With a caption, the caption takes over as main text and the message moves to the informative
    // text below it.
    if (!message.caption.isEmpty()) {
        box.setText(message.caption);
        box.setInformativeText(text);
    }
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool DesktopMessageBoxes::ask(const QString& title, const QString& question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape counts as No here, so it gives false.
    return box.exec() == QMessageBox::Yes;
}

bool DesktopMessageBoxes::confirm(const WindowTable& table)
{
    TableDialog dialog(table, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
