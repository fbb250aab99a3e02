#include "draw/raster_surface.h"
#include "output/cell_grid.h"
#include "output/export_run.h"
#include "output/summary_json.h"
#include "workbook/file_layer.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

int usage()
{
    std::cerr << "usage: colgroup [FILE.anl] | colgroup --summary FILE.anl"
                 " | colgroup --export OUT.xlsx FILE.anl\n";
    return 2;
}

// The batch export draws its pictures on a raster surface of its own, with
// the cell grid of a 1920 x 1000 pixel drawing area; nothing is shown.
int batchExport(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    constexpr int areaWidth = 1920;
    constexpr int areaHeight = 1000;
    RasterSurface surface(areaWidth, areaHeight);
    const CellGrid grid(areaWidth, areaHeight);
    PosixFileLayer files;
    return runExport(argv[2], argv[3], files, drawnPictures(surface, grid.cellMargin), std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--summary") == 0)
        return runSummary(argv[2], std::cout, std::cerr);
    if (argc == 4 && std::strcmp(argv[1], "--export") == 0)
        return batchExport(argc, argv);
    return usage();
}
