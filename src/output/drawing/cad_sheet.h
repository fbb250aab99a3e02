#pragma once

#include "cad/cad_drawing.h"
#include "output/drawing/cad_layout.h"

#include <string>
#include <vector>

// A drawing sheet: its ISO name and its size on paper, mm.
struct SheetSize {
    const char* name;
    double width, height;
};

// The fields of the title block.
struct TitleBlockFields {
    std::string project; // the job title
    std::string drawingTitle;
    std::string scale;
    std::string date;
    std::string file; // the ANL file's name
    std::string program; // the program's name and version
};

// The width on paper (mm) of the strip at the sheet's right edge that holds
// the notes, the revision box and the title block.
inline constexpr double sheetStripWidth = 180;

// The sheets the drawing is drawn on, smallest first: A1, A0.
inline constexpr SheetSize standardSheets[] = {{"A1", 841, 594}, {"A0", 1189, 841}};

// The width (model-space mm at 1:100) that content may take on sheet:
// the sheet less a 20 mm filing margin on the left and 10 mm on the other
// sides, less the strip and a 10 mm gap round it and round content.
double contentWidthOn(const SheetSize& sheet);

// Whether sheet holds content (model-space mm at 1:100) and the strip,
// stripHeight high, beside it.
bool fitsOn(const SheetSize& sheet, const CadExtent& content, double stripHeight);

// The first of the standard sheets that holds content and the strip; A0
// stretched to fit when even that is too small.
SheetSize sheetFor(const CadExtent& content, double stripHeight);

// The notes as the strip's lines: each note numbered ("1.  ") and broken
// at blanks to the strip's width, its further lines indented as far.
std::vector<std::string> noteLines(const std::vector<std::string>& notes);

// The height on paper (mm) that the notes' lines (noteLines) take in the
// strip with the revision box and the title block.
double stripHeight(const std::vector<std::string>& lines);

// Draws the sheet around content: the trimmed sheet's edge and the border
// on FRAME, 20 mm left of and 10 mm above content's top-left corner, at
// 1:100; in its bottom-right corner the title block (TITLEBLOCK) with the
// fields, above it a blank revision box, and above that the notes' lines
// (noteLines) under "NOTES", on NOTES. Returns the sheet's edge.
CadExtent drawSheet(CadDrawing& drawing, const CadExtent& content, const SheetSize& sheet,
                    const TitleBlockFields& fields, const std::vector<std::string>& lines);
