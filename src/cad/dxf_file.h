#pragma once

#include "cad/cad_drawing.h"
#include "files/file_layer.h"

#include <string>

// Writes drawing as an ASCII DXF file (AutoCAD 2000) at path, model space in
// millimetres: its linetypes, its layers (plus layer "0") with their
// colours, lineweights and linetypes, the standard text style and the
// drawing's, its dimension style as "Standard" (also as the header's
// dimension variables), its sheet as the header's paper settings, and
// every entity on its layer in BYLAYER colour, linetype and lineweight;
// filled circles and polygons become their outline (CIRCLE, closed
// LWPOLYLINE) with a SOLID hatch; each dimension a DIMENSION entity with
// its measurement and an anonymous block "*Dn" drawing it
// (dimensionGeometry). Texts are written in ASCII (dxfText). The bytes go through files into a new
// temporary file in path's folder, renamed over path only when complete: a failed save leaves no
// partial file and no temporary file behind. Throws FileError (the file layer's error) when the
// file cannot be written.
void saveDxf(const CadDrawing& drawing, const std::string& path, FileLayer& files);
