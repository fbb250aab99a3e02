#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QSettings;
class QWidget;

// The filter of the ANL file choice; Linux file names are case-sensitive, so
// the STAAD filter takes both spellings of the extension.
inline const QString anlFileFilter = QStringLiteral("Staad Files(*.ANL *.anl);;All Files(*)");

// How many opened files the settings keep.
inline constexpr int recentFileCount = 8;

// The files opened last, the latest first, as rememberAnlFile kept them.
QStringList recentAnlFiles(const QSettings& settings);

// Notes that path was opened: it becomes the first of the recent files
// (once), and its folder the one the next file choice starts in.
void rememberAnlFile(QSettings& settings, const QString& path);

// Asks for the ANL file with a modal open dialog that starts in the folder
// used last with the latest file chosen, and offers the recent files'
// folders at its side and in its history; the full path, or empty when the
// user cancels.
std::string chooseAnlFile(QWidget* parent, const QSettings& settings);
