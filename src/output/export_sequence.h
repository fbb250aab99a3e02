#pragma once

#include "draw/surface.h"
#include "grouping/tables.h"
#include "output/plan_axes.h"
#include "workbook/file_layer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Draws the picture of one sheet; gives the PNG bytes, or nothing when there
// is no picture to place.
using SheetPicture = std::function<std::vector<uint8_t>(Tables& tables)>;

// Hands a message of the export to the user ("Missed Columns ...",
// "Missed Members ...") and returns once it is read.
using ExportMessage = std::function<void(const std::string& text)>;

// The pictures placed at A1 of "Groups" and "Layout". The Groups picture
// is drawn after the groups are numbered, the Layout picture after the
// "Columns" sheet is written; an empty function leaves its sheet empty.
struct ExportPictures {
    SheetPicture groups;
    SheetPicture layout;
};

// The pictures of the export drawn on surface, which must outlive them: the
// Groups picture (its cells from cellMargin, the cell grid's margin) and the
// plan, which fills axes (they too must outlive the pictures), each handed
// over as the surface's PNG. The missed-columns and
// missed-members messages are the export's to show.
ExportPictures drawnPictures(Surface& surface, int16_t cellMargin, PlanAxes& axes);

// The export, in its order: the groups are numbered and the missed-columns
// and missed-members messages handed to showMessage, the "Groups" picture,
// the "Columns" sheet, the "Layout" picture, the "Quantities" sheet after
// the last sheet; then the workbook is saved at
// outPath through files, replacing a file there only when complete. Throws
// WorkbookError when the workbook cannot be made or saved.
void exportWorkbook(Tables& tables, const std::string& outPath, FileLayer& files,
                    const ExportPictures& pictures, const ExportMessage& showMessage);
