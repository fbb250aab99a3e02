#include "draw/raster_surface.h"
#include "draw/raster_surface_image.h"
#include "draw/vector_surface.h"
#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "output/pictures/cell_grid.h"
#include "output/pictures/groups_sheet.h"
#include "output/pictures/plan.h"
#include "test_files.h"
#include "test_resources.h"

#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Whether the document reads as XML to its end.
bool wellFormed(const std::string& svg)
{
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The document at path rendered by rsvg-convert at width x height pixels
// on white, written beside it as a PNG file.
QImage rendered(const std::filesystem::path& path, int width, int height)
{
    std::filesystem::path png = path;
    png.replace_extension(".svg.png");
    int status = 0;
    runCommand("rsvg-convert --background-color=white -w " + std::to_string(width) + " -h "
                   + std::to_string(height) + " -o " + shellQuote(png) + " " + shellQuote(path),
               status);
    QImage image;
    if (status != 0 || !image.load(QString::fromStdString(png.string())))
        ADD_FAILURE() << "rsvg-convert could not render " << path;
    return image.convertToFormat(QImage::Format_RGB32);
}

// The share of pixels of a whose grey level differs by more than 64 from
// every pixel of b within one pixel of it (b dilated by one pixel).
double unmatchedShare(const QImage& a, const QImage& b)
{
    long unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int grey = qGray(a.pixel(x, y));
            int nearest = 256;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int bx = std::clamp(x + dx, 0, b.width() - 1);
                    const int by = std::clamp(y + dy, 0, b.height() - 1);
                    nearest = std::min(nearest, std::abs(qGray(b.pixel(bx, by)) - grey));
                }
            if (nearest > 64)
                ++unmatched;
        }
    }
    return static_cast<double>(unmatched) / (static_cast<double>(a.width()) * a.height());
}

// Draws a picture on the raster and the vector surface alike and checks
// that the SVG, rendered at the raster image's size, shows that image.
void expectSameAsRaster(const std::string& name, const std::function<void(Surface&)>& draw)
{
    RasterSurface raster(1920, 1000);
    VectorSurface vector(1920, 1000);
    draw(raster);
    draw(vector);
    ASSERT_EQ(vector.width(), raster.width()) << name;
    ASSERT_EQ(vector.height(), raster.height()) << name;
    const std::string svg = vector.svg();
    const std::filesystem::path path = testOutFolder() / (name + ".svg");
    writeWholeFile(path, std::vector<uint8_t>(svg.begin(), svg.end()));
    ASSERT_TRUE(wellFormed(svg)) << name;
    const QImage image = surfaceImage(raster);
    const QImage back = rendered(path, image.width(), image.height());
    ASSERT_EQ(back.size(), image.size()) << name;
    EXPECT_LE(unmatchedShare(image, back), 0.01) << name;
    EXPECT_LE(unmatchedShare(back, image), 0.01) << name;
}

} // namespace

TEST(SvgPicture, TheExamplesPicturesMatchTheirRasterImages)
{
    REQUIRE_TEST_RESOURCE(haveProgram("rsvg-convert"), "the SVG renderer rsvg-convert");
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    numberGroups(tables->rows);
    const int16_t margin = CellGrid(1920, 1000).cellMargin;
    expectSameAsRaster("Groups", [&](Surface& surface) {
        writeGroupsSheet(surface, margin, tables->project, tables->rows, tables->catalogue, {});
    });
    // Each drawing of the plan gets axes of its own.
    expectSameAsRaster("Layout", [&](Surface& surface) {
        const auto axes = std::make_unique<PlanAxes>();
        makeColumns(surface, tables->project, tables->rows, tables->catalogue, *axes);
    });
}

TEST(SvgPicture, ADocumentEndsTheDrawingAndTheNextStartsEmpty)
{
    VectorSurface surface(40, 30);
    surface.box(2, 2, 20, 20, true);
    const std::string first = surface.svg();
    EXPECT_TRUE(wellFormed(first));
    EXPECT_NE(first.find("width=\"40"), std::string::npos) << first;
    const std::string second = surface.svg();
    EXPECT_TRUE(wellFormed(second));
    EXPECT_LT(second.size(), first.size());
}
