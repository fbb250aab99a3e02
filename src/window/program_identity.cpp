/*
 * Supplies the program's name and version, and joins them with one space.
 */
#include "window/program_identity.h"

QString programName()
{
    return QStringLiteral("colgroup");
}

QString programVersion()
{
    return QStringLiteral("0.1.0");
}

QString programCaption()
{
    return programName() + QLatin1Char(' ') + programVersion();
}
