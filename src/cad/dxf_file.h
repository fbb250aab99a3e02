#pragma once

#include "cad/cad_drawing.h"
#include "files/file_layer.h"

#include <string>

// Writes drawing as an ASCII DXF file (AutoCAD 2000) at path, model space in
// millimetres: its layers (plus layer "0"), one text style, and every entity
// on its layer in BYLAYER colour; filled circles and polygons become their
// outline (CIRCLE, closed LWPOLYLINE) with a SOLID hatch. Texts are written
// in ASCII (dxfText). The bytes go through files into a new temporary file
// in path's folder, renamed over path only when complete: a failed save
// leaves no partial file and no temporary file behind. Throws FileError
// (the file layer's error) when the file cannot be written.
void saveDxf(const CadDrawing& drawing, const std::string& path, FileLayer& files);
