#pragma once

#include "draw/surface.h"
#include "grouping/tables.h"
#include "output/pictures/plan_axes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Draws the picture of one sheet; gives the PNG bytes, or nothing when there
// is no picture to place.
using SheetPicture = std::function<std::vector<uint8_t>(const Tables& tables)>;

// Draws the plan of one height zone (2 and up); PNG bytes as SheetPicture.
using ZonePicture = std::function<std::vector<uint8_t>(const Tables& tables, int16_t zone)>;

// The pictures placed at A1 of "Groups", "Layout" and, with height zones,
// "Layout Z2", "Layout Z3" ... (one plan per zone above the first). The
// plans are drawn after the "Columns" sheet is written; an empty function
// leaves its sheets empty.
// layoutNote, asked once each plan is drawn, gives a note about it ("" for
// none); a note stands in A1 and the plan then at A2.
struct ExportPictures {
    SheetPicture groups;
    SheetPicture layout;
    ZonePicture zoneLayout;
    std::function<std::string()> layoutNote;
};

// What a surface holds once a picture is drawn on it, as the bytes of its
// file (a raster surface's PNG, a vector surface's SVG).
using SurfaceFile = std::function<std::vector<uint8_t>()>;

// The pictures of the export drawn on surface, which must outlive them: the
// Groups picture (its cells from cellMargin, the cell grid's margin) and the
// plan, which fills axes (they too must outlive the pictures), each handed
// over as file gives it, with the note of a plan drawn at a smaller scale
// (planScaleNote). The missed-columns and missed-members messages are the
// export's to show.
ExportPictures drawnPictures(Surface& surface, const SurfaceFile& file, int16_t cellMargin,
                             PlanAxes& axes);
