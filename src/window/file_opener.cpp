#include "window/file_opener.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QString>
#include <QUrl>

namespace {

// False only when the desktop answers that no application is registered for
// the file's type; a desktop without xdg-mime is not asked.
bool applicationRegistered(const QString& path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit
        || query.exitCode() != 0)
        return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool openWithDesktop(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    return applicationRegistered(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
