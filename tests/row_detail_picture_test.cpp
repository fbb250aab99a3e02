#include "output/row_detail.h"

#include "draw/raster_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>

namespace {

float barArea(int dia)
{
    return static_cast<float>(std::numbers::pi * dia * dia / 4);
}

// A small catalogue of face patterns in ascending order of area, as the bar
// tables list them.
Catalogue realisticCatalogue()
{
    const std::initializer_list<std::initializer_list<int16_t>> faces = {
        {12, 12},         {16, 16},         {12, 12, 12},     {16, 12, 16},
        {16, 16, 16},     {20, 16, 20},     {16, 12, 12, 16}, {20, 20, 20},
        {16, 16, 16, 16}, {20, 16, 16, 20}, {25, 20, 25},     {20, 20, 20, 20},
        {25, 25, 25},     {25, 20, 20, 25}, {25, 25, 25, 25}, {32, 25, 25, 32}};
    Catalogue catalogue;
    for (const auto& face : faces) {
        Arrangement& arr = catalogue.barCatalogue[++catalogue.nArrangements];
        arr.faceBars = static_cast<int16_t>(face.size());
        int q = 1;
        for (int16_t dia : face)
            arr.faceDia[q++] = dia;
        for (int p = 1; p <= arr.faceBars; ++p) {
            const bool corner = p == 1 || p == arr.faceBars;
            arr.totalArea += barArea(arr.faceDia[p]) * (corner ? 2 : 4);
        }
    }
    std::sort(catalogue.barCatalogue.begin() + 1,
              catalogue.barCatalogue.begin() + 1 + catalogue.nArrangements,
              [](const Arrangement& a, const Arrangement& b) { return a.totalArea < b.totalArea; });
    return catalogue;
}

// A 230 x 450 row whose largest requirement first fits candidate 6.
SizeRow realisticRow(const Catalogue& catalogue)
{
    SizeRow row;
    row.sizeB = 230;
    row.sizeD = 450;
    row.nCand = catalogue.nArrangements;
    row.firstFit = 6;
    for (int k = 1; k <= row.nCand; ++k) {
        const Arrangement& arr = catalogue.barCatalogue[k];
        row.candArr[k] = static_cast<int16_t>(k);
        row.candArea[k] = static_cast<int16_t>(std::ceil(arr.totalArea));
        const float gap = (230 - 80 - arr.faceDia[1]) / static_cast<float>(arr.faceBars - 1);
        row.candSpacing[k] = static_cast<int16_t>(std::nearbyint(gap - arr.faceDia[2]));
        row.candOn[k] = 1;
    }
    return row;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(RowDetailPicture, RendersARealisticRow)
{
    const char* outDir = std::getenv("COLGROUP_TEST_OUT");
    ASSERT_NE(outDir, nullptr);
    const Catalogue catalogue = realisticCatalogue();
    const SizeRow row = realisticRow(catalogue);
    const CellGrid grid(1280, 400);

    RasterSurface surface(1280, 400);
    surface.setFontSize(8.25f);
    const RowDetailControls controls = showRowDetail(surface, grid, row, catalogue);
    ASSERT_EQ(controls.count, 16);
    writeFile(std::filesystem::path(outDir) / "row_detail.png", surface.png());

    // Every sketch outline is drawn where the cells lie: black for the first
    // six candidates, red after.
    const int margin = grid.cellMargin;
    EXPECT_EQ(surface.pixel(margin + 79, 40), (Rgb{0, 0, 0}));
    EXPECT_EQ(surface.pixel(margin + 79 + 600, 40), (Rgb{255, 0, 0}));
    EXPECT_EQ(surface.pixel(margin + 79 + 300, 155 + 40), (Rgb{255, 0, 0}));

    // The same picture with the places of the check boxes (13 x 13) and the
    // count labels (22 x 13) marked, to look at the cells as the window shows them.
    surface.setForeColor({160, 160, 160});
    for (int k = 1; k <= controls.count; ++k) {
        const CandidateControls& cand = controls.cand[k];
        surface.box(cand.check.left, cand.check.top, cand.check.left + 12, cand.check.top + 12,
                    false);
        surface.box(cand.label.left, cand.label.top, cand.label.left + 21, cand.label.top + 12,
                    false);
    }
    writeFile(std::filesystem::path(outDir) / "row_detail_controls.png", surface.png());
}
