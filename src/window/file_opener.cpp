#include "window/file_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool openWithDesktop(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
