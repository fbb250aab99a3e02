/*
 * Keeps the list of opened files and the last folder in the settings, and builds the open dialog
 * from them. Both the writing and the choosing side read the list through recentAnlFiles.
 * chooseAnlFile stores nothing, so a chosen path shapes the next dialog only once rememberAnlFile
 * has been given it.
 */
#include "window/anl_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

const QString recentKey = QStringLiteral("recentFiles");
const QString folderKey = QStringLiteral("lastFolder");

} // namespace

QStringList recentAnlFiles(const QSettings& settings)
{
    return settings.value(recentKey).toStringList();
}

void rememberAnlFile(QSettings& settings, const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentAnlFiles(settings);
    // Entries are compared as absolute paths, so reopening a listed file moves it to the front
    // instead of listing it twice.
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > recentFileCount)
        recent.removeLast();
    settings.setValue(recentKey, recent);
    settings.setValue(folderKey, QFileInfo(full).absolutePath());
}

std::string chooseAnlFile(QWidget* parent, const QSettings& settings)
{
    QFileDialog dialog(parent, QStringLiteral("Open the ANL file"),
                       settings.value(folderKey, QDir::homePath()).toString(), anlFileFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList recent = recentAnlFiles(settings);
    QStringList folders;
    QList<QUrl> side = dialog.sidebarUrls();
    for (const QString& file : recent) {
        const QString folder = QFileInfo(file).absolutePath();
        // Two recent files in one folder give one sidebar entry; the order stays latest first.
        if (!folders.contains(folder)) {
            folders.append(folder);
            side.append(QUrl::fromLocalFile(folder));
        }
    }
    dialog.setHistory(folders);
    dialog.setSidebarUrls(side);
    // The stored folder may be gone and the dialog stand elsewhere; then no file is preselected.
    if (!recent.isEmpty()
        && QFileInfo(recent.first()).absolutePath() == dialog.directory().absolutePath())
        dialog.selectFile(recent.first());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}
