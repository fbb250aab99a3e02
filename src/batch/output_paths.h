#pragma once

#include "batch/command_line.h"

#include <string>

// The refusal of a run whose outputs would replace one of its inputs (the
// ANL file, the choices file) or one another, before anything is written:
// "c.json: --dxf would replace the choices file c.json; nothing is
// written". Each output path (the workbook, the drawing, the bar bending
// schedule, each picture the
// --svg folder takes, Layout-Z2.svg and on for zones 2 to zones) is held
// against each input and each other output by sameFile; stdout ("-") is
// no file. "" when no two name one file.
std::string outputCollision(const CommandLine& command, int zones);
