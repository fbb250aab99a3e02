#include "window/message_boxes.h"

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

void DesktopMessageBoxes::show(const WindowMessage& message)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::Ok,
                    QApplication::activeWindow());
    if (!message.caption.isEmpty()) {
        box.setText(message.caption);
        box.setInformativeText(message.text);
    }
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool DesktopMessageBoxes::ask(const QString& title, const QString& question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool DesktopMessageBoxes::confirm(const WindowTable& table)
{
    TableDialog dialog(table, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
