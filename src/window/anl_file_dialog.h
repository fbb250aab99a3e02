#pragma once

#include <QString>
#include <string>

class QWidget;

// The filter of the ANL file choice; Linux file names are case-sensitive, so
// the STAAD filter takes both spellings of the extension.
inline const QString anlFileFilter =
    QStringLiteral("Staad Files(*.ANL *.anl);;All Files(*)");

// Asks for the ANL file with a modal open dialog; the full path, or empty
// when the user cancels.
std::string chooseAnlFile(QWidget* parent);
