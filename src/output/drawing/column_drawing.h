#pragma once

#include "cad/cad_drawing.h"
#include "files/file_layer.h"
#include "files/run_date.h"
#include "grouping/tables.h"

#include <string>

// The run's day as the drawing's title gives it: "18 Dec 2026" (English
// month names whatever the locale).
std::string dateText(const RunDate& date);

// The column drawing of the grouping as it stands, a sheet at 1:100: the
// drawing standards (addDrawingStandards); the column layout of each
// height zone (drawCadLayout), zone z shifted along x by (z - 1) x (zone
// 1's layout width + 10 000 mm), each in a frame titled "COLUMN LAYOUT AT"
// its level and "SCALE 1:100", with zones also "ZONE z: " and its levels;
// below them the schedule (drawCadSchedule), in bands as wide as the
// smallest standard sheet that then holds everything allows; the notes
// (drawingNotes) and the title block with the job title, "COLUMN LAYOUT
// AND SCHEDULE", the scales and sheet, date, the ANL file's name (without
// its folder) and the program's name and version, inside the sheet's
// frame (drawSheet), which is also the sheet a plot takes. The group
// numbers are those of groupNo, as the last numbering left them.
CadDrawing columnDrawing(const Tables& tables, const std::string& date);

// Writes the column drawing as a DXF file at path through files (saveDxf).
// Throws FileError when it cannot be written.
void exportDxf(const Tables& tables, const std::string& path, FileLayer& files,
               const std::string& date);
