#pragma once

#include "draw/surface.h"
#include "output/export_sequence.h"
#include "output/plan_axes.h"

#include <cstdint>

// The two pictures of the export, drawn on surface as the export asks for
// them: the Groups picture (its cells from cellMargin on; its two messages
// are the export's own, so it shows none) and the plan with its grid. Both
// hand over the surface's image. surface and axes must outlive the export.
ExportPictures sheetPictures(Surface& surface, PlanAxes& axes, int16_t cellMargin);
