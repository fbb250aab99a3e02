#include "window/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

void DesktopMessageBoxes::show(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
