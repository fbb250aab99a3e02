#pragma once

#include "cad/cad_drawing.h"
#include "files/file_layer.h"
#include "files/run_date.h"
#include "grouping/tables.h"

#include <string>

// The run's day as the drawing's title gives it: "18 Dec 2026" (English
// month names whatever the locale).
std::string dateText(const RunDate& date);

// The column drawing of the grouping as it stands: the layers, the ground
// storey's column layout at true scale (drawCadLayout), with height zones
// one layout per zone, zone z shifted along x by (z - 1) x (zone 1's
// layout width + 10 000 mm) and titled "ZONE z: " and its levels, the group
// schedule on the right of the last layout (drawCadSchedule), and below
// the first layout the title text naming the ANL file (without its folder)
// and date. The group numbers are those of groupNo, as the last numbering
// left them.
CadDrawing columnDrawing(const Tables& tables, const std::string& date);

// Writes the column drawing as a DXF file at path through files (saveDxf).
// Throws FileError when it cannot be written.
void exportDxf(const Tables& tables, const std::string& path, FileLayer& files,
               const std::string& date);
