#pragma once

#include "cad/cad_drawing.h"

#include <vector>

// What a linear dimension draws, as a CAD program draws it in its block.
struct DimensionGeometry {
    // The dimension line between the ends below, then the extension lines
    // (one for each measured point off the dimension line by more than the
    // style's extension offset), then a tick at each end: oblique strokes
    // at 45 degrees of the style's tick size.
    std::vector<CadDrawing::Line> lines;
    // The measured points projected onto the dimension line.
    double startX = 0, startY = 0, endX = 0, endY = 0;
    // The measurement in whole millimetres, centred on the line's middle
    // (moved by the dimension's textShift) the style's text gap above it (to its left when it runs
    // upwards), turned with the line, in the style's text style, on layer "0".
    CadDrawing::Text text;
};

DimensionGeometry dimensionGeometry(const CadDrawing::Dimension& dimension,
                                    const CadDrawing::DimensionStyle& style);
