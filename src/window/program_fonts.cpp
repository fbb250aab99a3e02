#include "window/program_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

void addProgramFonts()
{
#ifdef _WIN32
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    // The FreeType font database of the offscreen platform reads its fonts
    // from this folder and no other; told of none, it says it found none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", folder.absolutePath().toUtf8());
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(file.filePath());
#endif
}

void chooseFontEngine(const char* platform)
{
#ifdef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray(platform) + ":fontengine=freetype");
#else
    (void)platform;
#endif
}
