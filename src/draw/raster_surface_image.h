#pragma once

#include "draw/raster_surface.h"

#include <QImage>

// The image a raster surface draws into, to show it in a widget. The
// reference stays valid as long as the surface; it shows the surface's
// current image, also after a resize.
const QImage& surfaceImage(const RasterSurface& surface);
