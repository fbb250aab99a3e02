#pragma once

// The pictures are drawn in Liberation Sans. Linux has it among the
// system's fonts; the Windows program carries it in the folder "fonts"
// beside the executable and adds it for the run. Call once the
// QGuiApplication exists; a missing folder adds nothing.
void addProgramFonts();

// On Windows, the platform the run is to use, unless QT_QPA_PLATFORM chose
// one: platform, with FreeType drawing the texts as on Linux. Call before
// the QGuiApplication is made; elsewhere nothing is changed.
void chooseFontEngine(const char* platform);
