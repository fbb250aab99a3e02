#pragma once

#include "program_version.h"

#include <QString>

// The program's own name, as captions and message titles show it.
inline QString shownProgramName()
{
    return QString::fromUtf8(programName);
}

// Name and version, the caption of the option band and of the export.
inline QString programCaption()
{
    return shownProgramName() + QLatin1Char(' ') + QString::fromUtf8(programVersion);
}
