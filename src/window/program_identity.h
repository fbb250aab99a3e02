#pragma once

#include <QString>

// The program's own name, as captions and message titles show it.
QString programName();
// Its version, "0.1.0".
QString programVersion();
// Name and version, the caption of the option band and of the export.
QString programCaption();
