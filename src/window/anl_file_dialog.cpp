#include "window/anl_file_dialog.h"

#include <QFileDialog>

std::string chooseAnlFile(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), anlFileFilter);
    return path.toStdString();
}
