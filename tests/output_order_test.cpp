#include "batch/summary_json.h"
#include "draw/raster_surface.h"
#include "draw/vector_surface.h"
#include "files/run_date.h"
#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "output/drawing/column_drawing.h"
#include "output/pictures/cell_grid.h"
#include "output/pictures/svg_pictures.h"
#include "output/sheets/export_sequence.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Output {
    workbook,
    drawing,
    pictures,
    summary
};

// The outputs of the example grouped in three height zones, written in
// order into folder as one run writes them: the groups numbered once, then
// the DXF, the workbook with its PNG pictures, the SVG pictures and the
// summary as order lists them, the pictures on surfaces and axes of their
// own.
void writeOutputs(const std::vector<Output>& order, const fs::path& folder)
{
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string(), {6, 12});
    numberGroups(tables->rows);
    const CellGrid grid(1920, 1000);
    RasterSurface raster(1920, 1000);
    const auto rasterAxes = std::make_unique<PlanAxes>();
    const ExportPictures png = drawnPictures(
        raster, [&raster] { return raster.png(); }, grid.cellMargin, *rasterAxes);
    VectorSurface vector(1920, 1000);
    const auto vectorAxes = std::make_unique<PlanAxes>();
    const ExportPictures svg = drawnPictures(
        vector,
        [&vector] {
            const std::string text = vector.svg();
            return std::vector<uint8_t>(text.begin(), text.end());
        },
        grid.cellMargin, *vectorAxes);
    const RunDate date = runDate(std::string("1798761600"), 0); // 1 Jan 2027
    PosixFileLayer files;
    for (const Output output : order) {
        switch (output) {
        case Output::workbook:
            exportWorkbook(*tables, (folder / "out.xlsx").string(), files, date, png, {});
            break;
        case Output::drawing:
            exportDxf(*tables, (folder / "out.dxf").string(), files, dateText(date));
            break;
        case Output::pictures:
            exportSvgPictures(*tables, (folder / "svg").string(), files, svg);
            break;
        case Output::summary: {
            std::ofstream summary(folder / "summary.json", std::ios::binary);
            writeSummary(*tables, summary);
            break;
        }
        }
    }
}

// Every file under folder, by its path below it.
std::map<std::string, std::string> writtenFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] =
                readWholeFile(entry.path());
    return files;
}

} // namespace

// The outputs read the tables and never write them: written in two orders,
// they are the same files.
TEST(OutputOrder, EveryOrderWritesTheSameFiles)
{
    const fs::path forward = freshTestFolder("output-order-forward");
    const fs::path backward = freshTestFolder("output-order-backward");
    writeOutputs({Output::drawing, Output::workbook, Output::pictures, Output::summary}, forward);
    writeOutputs({Output::summary, Output::pictures, Output::workbook, Output::drawing}, backward);
    const std::map<std::string, std::string> first = writtenFiles(forward);
    const std::map<std::string, std::string> second = writtenFiles(backward);
    for (const char* file :
         {"out.xlsx", "out.dxf", "summary.json", "svg/Layout.svg", "svg/Layout-Z3.svg"})
        EXPECT_EQ(first.count(file), 1u) << file;
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between the orders";
    }
}
