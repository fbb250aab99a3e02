// The QImage raster surface is built here.
