/*
 * Draws the Groups picture and the column plan on raster surfaces and checks their sizes, pixels
 * and PNG headers. The tables come from a small frame built here, from the example model or, where
 * present, from a real one. Drawing resizes the surface and replaces its picture, so each test
 * takes the PNG or the size before it draws the next picture on the same surface. Some PNG files
 * are also written to the test output folder.
 */
#include "draw/raster_surface.h"
#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "grouping/tables.h"
#include "grouping_fixture.h"
#include "output/pictures/cell_grid.h"
#include "output/pictures/groups_sheet.h"
#include "output/pictures/plan.h"
#include "output/sheets/export_sequence.h"
#include "test_files.h"
#include "test_resources.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// A failed ASSERT leaves only this helper, not the calling test; the file is then not written.
void writePng(const RasterSurface& surface, const std::string& name)
{
    const std::vector<uint8_t> png = surface.png();
    // A PNG signature alone takes 8 bytes, so a usable picture must be longer.
    ASSERT_GT(png.size(), 8u);
    writeWholeFile(testOutFolder() / name, png);
}

// A four-bay, three-line frame: rectangular columns in two groups, a turned
// one, two circular ones and one without a design record.
struct Frame : TestTables {
    // Fills one size row with 14 candidates, two circular groups and the lists of missed columns
    // and members, then places 15 members on a grid of 5 x lines and 3 z lines. The tables count
    // from 1, hence the increments before each index.
    Frame()
    {
        project.anlPath = "models/frame.anl";
        SizeRow& row = rows.sizeRow[++rows.nRows];
        row.sizeB = 300;
        row.sizeD = 600;
        for (int k = 1; k <= 14; ++k) {
            // Candidate k stands for arrangement 8k, whose area comes from the catalogue entry of
            // that same index; addColumn relies on this pairing.
            row.candArr[k] = static_cast<int16_t>(8 * k);
            row.candArea[k] = static_cast<int16_t>(catalogue.barCatalogue[8 * k].totalArea);
            row.candCount[k] = static_cast<int16_t>(k % 3);
            row.candTie[0][k] = 8;
            row.candTie[1][k] = 190;
            row.candCols[k] = "101  102  103";
        }
        row.nCand = 14;
        row.missedCols = "140  141  ";
        project.circGroup[1] = {450, 1608, 16, 8, 8, 200, "201  202"};
        project.circGroup[2] = {600, 3927, 25, 8, 10, 150, "203"};
        project.nCircGroups = 2;
        project.missedMembers = "301  302";

        // The last two lines lie only 15 apart, against 450 or more between the others, so the
        // plan also has to cope with neighbours that nearly touch.
        const int32_t xs[] = {0, 600, 1050, 1500, 1515};
        const int32_t zs[] = {0, 450, 900};
        int member = 0;
        for (int32_t x : xs) {
            // Members are numbered along z first: 1 to 3 stand on x = 0, and 13 to 15 on x = 1515.
            for (int32_t z : zs) {
                ++member;
                const int32_t bottom = addJoint(x, 0, z);
                const int32_t top = addJoint(x, 350, z);
                // The joint at 700 belongs to no member; each member ends at 350.
                addJoint(x, 700, z);
                project.memberInc[++project.nMembers] = {member, bottom, top};
                addColumn(member, bottom);
            }
        }
    }

    // Returns the joint's index, which is also its number, so members can refer to it directly.
    int32_t addJoint(int32_t x, int32_t y, int32_t z)
    {
        const int j = ++project.nJoints;
        project.jointCoord[j] = {j, x, y, z};
        return j;
    }

    // The member number decides the kind of column: 7 and 14 get no record, 5, 10 and 15 are
    // circular, and 4, 8 and 12 are turned through the beta 90 list.
    void addColumn(int member, int32_t node)
    {
        if (member % 7 == 0)
            return; // no design record
        const bool circular = member % 5 == 0;
        const int16_t i = ++project.nDesign;
        auto& design = project.designRec[i];
        design[rec::node] = static_cast<float>(node);
        design[rec::memberNo] = static_cast<float>(member);
        design[rec::sizeB] = circular ? 450 : 300;
        // A depth of 0 marks a circular section, with the diameter in sizeB.
        design[rec::sizeD] = circular ? 0 : 600;
        design[rec::rowNo] = 1;
        // Even members take candidate 1 with arrangement 8, odd ones candidate 2 with arrangement
        // 16, matching the size row's 8k.
        design[rec::candNo] = static_cast<float>(1 + member % 2);
        design[rec::arrangementNo] = static_cast<float>(8 * (1 + member % 2));
        auto& column = project.colRec[++project.nCols];
        // The design record is copied first, and the fields that only the column record needs are
        // set after it. Changing the design record later would not reach this copy.
        column = design;
        column[rec::designIdx] = i;
        column[rec::nBars] = 8;
        column[rec::barDia] = circular ? 16 : 20;
        if (member % 4 == 0)
            project.beta90List[++project.nBeta90] = member;
    }
};

} // namespace

TEST(PictureRender, GroupsPictureAndPlanOfAFrame)
{
    Frame frame;
    RasterSurface surface(1000, 600);
    std::vector<std::string> messages;
    // Groups are numbered before the sheet is drawn.
    numberGroups(frame.rows);
    writeGroupsSheet(surface, 10, frame.project, frame.rows, frame.catalogue,
                     [&](const std::string& text) { messages.push_back(text); });
    EXPECT_EQ(surface.width(), 1279);
    EXPECT_EQ(messages.size(), 2u);
    writePng(surface, "frame_groups.png");

    auto axes = std::make_unique<PlanAxes>();
    makeColumns(surface, frame.project, frame.rows, frame.catalogue, *axes);
    // Both sizes fit a scale of 0.45 pixels per unit plus the margins used in the last test: 1515
    // × 0.45 + 220 = 901.75, rounded to 902, and 900 × 0.45 + 235 = 640.
    EXPECT_EQ(surface.width(), 902);
    EXPECT_EQ(surface.height(), 640);
    writePng(surface, "frame_plan.png");
}

// Renders the Groups picture and the plan of a model as the batch export
// draws them, on a drawing area of 1920 x 1000 pixels.
static void renderModel(const std::string& path, const std::string& name)
{
    const auto model = std::make_unique<Tables>();
    startUp(*model, path);
    numberGroups(model->rows);
    RasterSurface surface(1920, 1000);
    writeGroupsSheet(surface, CellGrid(1920, 1000).cellMargin, model->project, model->rows,
                     model->catalogue, {});
    EXPECT_EQ(surface.width(), 1279);
    writePng(surface, name + "_groups.png");
    const auto axes = std::make_unique<PlanAxes>();
    makeColumns(surface, model->project, model->rows, model->catalogue, *axes);
    // The side margins alone take 90 + 130 = 220 pixels, so a wider picture has a grid between
    // them.
    EXPECT_GT(surface.width(), 220);
    writePng(surface, name + "_plan.png");
}

TEST(PictureRender, GroupsPictureAndPlanOfTheExample)
{
    renderModel(examplePath().string(), "office_block");
}

// The example's 26 missed columns take two lines in the picture's font, and
// no text of the lists comes within 25 px of the right edge.
TEST(PictureRender, TheExamplesMissedColumnsWrapWithinTheGroupsPicture)
{
    const auto model = std::make_unique<Tables>();
    startUp(*model, examplePath().string());
    numberGroups(model->rows);
    RasterSurface surface(1920, 1000);
    writeGroupsSheet(surface, CellGrid(1920, 1000).cellMargin, model->project, model->rows,
                     model->catalogue, {});
    // One line of five cells, five list lines, the missed members' line and
    // the missed columns' two.
    ASSERT_EQ(surface.height(), 200 + 20 * 5 + 40 + 20);
    // The text is measured on the decoded PNG, so the check covers what a reader of the file would
    // see.
    const std::vector<uint8_t> png = surface.png();
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    int inked = 0;
    int rightmost = 0;
    // Starts at row 190 to leave out the upper part of the picture. Only pixels darker than mid
    // grey count as ink, so faint edges of letters do not.
    for (int y = 190; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++inked;
                rightmost = std::max(rightmost, x);
            }
    // Without ink, rightmost would stay 0 and the limit on the right edge would hold for an empty
    // picture.
    EXPECT_GT(inked, 0);
    EXPECT_LT(rightmost, 1279 - 25);
    EXPECT_GT(rightmost, 1100); // the first missed line is filled before it breaks
}

namespace {

// The colour type in a PNG's header: 0 grey, 2 colour, 6 colour with alpha.
int pngColourType(const std::vector<uint8_t>& png)
{
    // The 8-byte signature, the chunk's length and type, width, height and bit depth come before
    // it: 8 + 8 + 8 + 1 = 25. A shorter file gives -1, which matches no colour type.
    return png.size() > 25 ? png[25] : -1;
}

// Expects the two PNG files to decode to the same pixels.
void expectSamePixels(const std::vector<uint8_t>& png, const std::vector<uint8_t>& reference,
                      const std::string& what)
{
    QImage image;
    QImage expected;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) << what;
    ASSERT_TRUE(expected.loadFromData(reference.data(), static_cast<int>(reference.size()), "PNG"))
        << what;
    // Equal sizes must be settled first, since the loop below reads both images at the same
    // coordinates.
    ASSERT_EQ(image.size(), expected.size()) << what;
    // Brings the grey and the colour image to one format, so that equal shades compare equal.
    image = image.convertToFormat(QImage::Format_RGB32);
    expected = expected.convertToFormat(QImage::Format_RGB32);
    // Counting gives one failure with the number of differing pixels instead of one message per
    // pixel.
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) == expected.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0) << what;
    // The stored resolution must agree as well, which the pixels cannot show.
    EXPECT_EQ(image.dotsPerMeterX(), expected.dotsPerMeterX()) << what;
}

// The Groups picture and the plan of the tables drawn on a grey surface are
// 8-bit grey PNG files that decode to the pixels of a colour surface's PNG.
void expectGreyPicturesAsColour(Tables& tables, const std::string& what)
{
    // This surface may write grey files as long as nothing coloured is drawn; the other one uses
    // the default pixels.
    RasterSurface grey(1920, 1000, 1, RasterPixels::greyWhileGrey);
    RasterSurface colour(1920, 1000);
    std::vector<std::vector<uint8_t>> files[2];
    for (int i = 0; i < 2; ++i) {
        RasterSurface& surface = i == 0 ? grey : colour;
        writeGroupsSheet(surface, CellGrid(1920, 1000).cellMargin, tables.project, tables.rows,
                         tables.catalogue, {});
        // Taken before makeColumns draws over the same surface. In both lists index 0 is therefore
        // the groups and index 1 the plan.
        files[i].push_back(surface.png());
        const auto axes = std::make_unique<PlanAxes>();
        makeColumns(surface, tables.project, tables.rows, tables.catalogue, *axes);
        files[i].push_back(surface.png());
    }
    for (std::size_t p = 0; p < 2; ++p) {
        const std::string picture = what + (p == 0 ? " groups" : " plan");
        EXPECT_EQ(pngColourType(files[0][p]), 0) << picture;
        EXPECT_EQ(pngColourType(files[1][p]), 2) << picture;
        expectSamePixels(files[0][p], files[1][p], picture);
    }
}

} // namespace

TEST(PictureRender, GreyPicturesHaveTheColourSurfacesPixels)
{
    // The temporary frame lives until the call returns, so its tables can be passed by reference.
    expectGreyPicturesAsColour(*Frame().tables, "frame");
    const auto example = std::make_unique<Tables>();
    startUp(*example, examplePath().string());
    expectGreyPicturesAsColour(*example, "example");
    // The real model is an extra: without it the frame and the example are still compared.
    if (haveRealModels()) {
        const auto real = std::make_unique<Tables>();
        startUp(*real, (realModelsFolder() / "Tutorial2_RC_Frame.ANL").string());
        expectGreyPicturesAsColour(*real, "tutorial2");
    }
}

TEST(PictureRender, GroupsPictureAndPlanOfTheRealModel)
{
    REQUIRE_TEST_RESOURCE(haveRealModels(), realModelsName());
    renderModel((realModelsFolder() / "Tutorial2_RC_Frame.ANL").string(), "tutorial2");
}

namespace {

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::vector<uint8_t>& png)
{
    // The height ends at byte 23, so a shorter file has no full size to read.
    if (png.size() < 24)
        return {0, 0};
    // PNG stores its numbers with the highest byte first.
    auto word = [&](size_t at) {
        return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
    };
    return {word(16), word(20)};
}

} // namespace

TEST(PictureRender, ExportPicturesOfTheExample)
{
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    numberGroups(tables->rows);
    RasterSurface surface(1920, 1000);
    const auto planAxes = std::make_unique<PlanAxes>();
    // The pictures draw on this surface and fill these axes when called, so both must outlive
    // them.
    const ExportPictures pictures = drawnPictures(
        surface, [&surface] { return surface.png(); }, CellGrid(1920, 1000).cellMargin, *planAxes);
    const auto groups = pngSize(pictures.groups(*tables));
    EXPECT_EQ(groups.first, 1279);
    // Must be read before the layout is drawn, which resizes the same surface.
    EXPECT_EQ(groups.second, surface.height());
    const auto layout = pngSize(pictures.layout(*tables));
    // The plan spans the example's x and z lines plus its margins.
    const PlanAxes& axes = *planAxes;
    // The axes hold pixel positions only after the layout call above. Lines count from 1, so the
    // span runs from entry 1 to entry count.
    const int width = static_cast<int>(
        std::nearbyint(axes.gridXPix[axes.gridX.count] - axes.gridXPix[1] + 90.0 + 130));
    const int height = static_cast<int>(
        std::nearbyint(axes.gridZPix[axes.gridZ.count] - axes.gridZPix[1] + 135.0 + 100));
    EXPECT_EQ(layout, std::make_pair(width, height));
}
