#include "cad/dxf_file.h"

#include "cad/dimension_geometry.h"
#include "cad/dxf_text.h"

#include "dxf_readback.h"
#include "faulty_file_layer.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

CadDrawing sampleDrawing()
{
    CadDrawing drawing;
    drawing.addLayer({"COLUMNS", 7});
    drawing.rectangle("COLUMNS", -150, -225, 150, 225, true);
    drawing.circle("COLUMNS", 1000, 0, 250, true);
    drawing.line("COLUMNS", 0, 0, 5000, 0);
    drawing.text({"COLUMNS", 200, 300, 250, "8 - 16 \u00d8"});
    return drawing;
}

} // namespace

TEST(DxfText, AsciiStaysAndEverythingElseIsSpelledOut)
{
    const struct {
        std::string utf8;
        std::string ascii;
    } cases[] = {
        {"C12 (4-32  4-20)", "C12 (4-32  4-20)"},
        {"8 - 16 \u00d8", "8 - 16 %%c"},
        {"\u2300 25", "%%c 25"},
        {"caf\u00e9.anl", "caf\\U+00E9.anl"},
        {"\u20ac", "\\U+20AC"},
        {"\U0001F600", "\\U+1F600"},
        {"a\xff"
         "b",
         "a?b"}, // a byte that starts nothing
        {"\xc3", "?"}, // cut short at the end
        {"\xc0\xaf", "??"}, // overlong form of "/"
        {"\xed\xa0\x80", "???"}, // a surrogate
        {"tab\there\n", "tab?here?"}, // control characters
        {"4474 (3.31%)", "4474 (3.31%)"},
        {"50%%d", "50%%%%%%d"}, // not the degree sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(dxfText(c.utf8), c.ascii) << c.utf8;
}

TEST(SaveDxf, WritesAnAsciiDrawingAndReplacesAFileOnlyWhenComplete)
{
    const auto folder = freshTestFolder("dxf-save");
    const auto target = folder / "plan.dxf";
    {
        std::ofstream(target) << "old drawing";
    }
    PosixFileLayer files;
    saveDxf(sampleDrawing(), target.string(), files);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"plan.dxf"});
    const std::string bytes = readWholeFile(target);
    EXPECT_LT(bytes.find("  0\nSECTION\n  2\nHEADER\n"), 40u);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "  0\nEOF\n");
    EXPECT_NE(bytes.find("\n  1\n8 - 16 %%c\n"), std::string::npos);
    for (const char ch : bytes)
        ASSERT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << int(ch);
}

TEST(SaveDxf, AFailureLeavesNoPartialFile)
{
    const auto folder = freshTestFolder("dxf-save-fail");
    const auto target = folder / "plan.dxf";
    {
        std::ofstream(target) << "old drawing";
    }

    FaultyFileLayer refusing;
    refusing.refuseCreate = true;
    EXPECT_THROW(saveDxf(sampleDrawing(), target.string(), refusing), FileError);

    // Past the first buffer, in the middle of it, and at the very start.
    for (const long failAt : {0L, 100L, 70000L}) {
        FaultyFileLayer files;
        files.failAfterBytes = failAt;
        CadDrawing large = sampleDrawing();
        for (int i = 0; i < 2000; ++i)
            large.line("COLUMNS", i, 0, i, 100);
        try {
            saveDxf(large, target.string(), files);
            FAIL() << "the save succeeded at " << failAt;
        } catch (const FileError& error) {
            EXPECT_EQ(error.number(), ENOSPC);
        }
        EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"plan.dxf"}) << failAt;
        EXPECT_EQ(readWholeFile(target), "old drawing") << failAt;
    }
}

// The lines and text of a dimension's block, as a CAD program would draw
// them, for dimensions along x, along y and at an angle, with and without
// extension lines and with the text moved along.
TEST(DimensionGeometry, LineExtensionsTicksAndMeasuredText)
{
    CadDrawing::DimensionStyle style;
    style.textHeight = 250;
    style.tickSize = 200;
    style.extensionOffset = 100;
    style.extensionBeyond = 150;
    style.textGap = 100;
    style.textStyle = "DIMENSION";
    // The dimension's points, line position, angle and text shift; its layer
    // plays no part. (Plain numbers here: GCC 12 warns falsely of an
    // uninitialised string in an array of dimensions at -O3.)
    struct Points {
        double x1, y1, x2, y2, lineX, lineY, angle, textShift = 0;
    };
    const struct {
        Points at;
        double startX, startY, endX, endY;
        size_t lines; // the dimension line, its extension lines and two ticks
        double textX, textY;
        const char* text;
    } cases[] = {
        {{0, 0, 5000, 0, 0, 0, 0}, 0, 0, 5000, 0, 3, 2500, 225, "5000"},
        {{0, -1000, 4500, -1000, 0, 500, 0}, 0, 500, 4500, 500, 5, 2250, 725, "4500"},
        // Upwards: the text on the line's left.
        {{0, 0, 0, 3000, -800, 0, 90}, -800, 0, -800, 3000, 5, -1025, 1500, "3000"},
        // Only the distance along the angle counts.
        {{0, 0, 1000, 700, 0, -500, 0}, 0, -500, 1000, -500, 5, 500, -275, "1000"},
        {{0, 0, -300, 0, 0, 0, 0, 400}, 0, 0, -300, 0, 3, -550, 225, "300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CadDrawing::Dimension dimension {"D",        c.at.x1,    c.at.y1,
                                               c.at.x2,    c.at.y2,    c.at.lineX,
                                               c.at.lineY, c.at.angle, c.at.textShift};
        const DimensionGeometry g = dimensionGeometry(dimension, style);
        EXPECT_NEAR(g.startX, c.startX, 1e-9);
        EXPECT_NEAR(g.startY, c.startY, 1e-9);
        EXPECT_NEAR(g.endX, c.endX, 1e-9);
        EXPECT_NEAR(g.endY, c.endY, 1e-9);
        EXPECT_NEAR(dimension.measurement(), std::hypot(c.endX - c.startX, c.endY - c.startY),
                    1e-9);
        ASSERT_EQ(g.lines.size(), c.lines);
        EXPECT_NEAR(std::hypot(g.lines[0].x2 - g.lines[0].x1, g.lines[0].y2 - g.lines[0].y1),
                    dimension.measurement(), 1e-9);
        for (size_t i = c.lines - 2; i < c.lines; ++i)
            EXPECT_NEAR(std::hypot(g.lines[i].x2 - g.lines[i].x1, g.lines[i].y2 - g.lines[i].y1),
                        style.tickSize, 1e-9);
        if (c.lines == 5) { // from the offset off the object to past the line
            const auto& e = g.lines[1];
            EXPECT_NEAR(std::hypot(e.x1 - dimension.x1, e.y1 - dimension.y1), style.extensionOffset,
                        1e-9);
            EXPECT_NEAR(std::hypot(e.x2 - c.startX, e.y2 - c.startY), style.extensionBeyond, 1e-9);
        }
        EXPECT_NEAR(g.text.x, c.textX, 1e-9);
        EXPECT_NEAR(g.text.y, c.textY, 1e-9);
        EXPECT_EQ(g.text.text, c.text);
        EXPECT_EQ(g.text.angle, dimension.angle);
        EXPECT_EQ(g.text.height, style.textHeight);
        EXPECT_EQ(g.text.style, "DIMENSION");
    }
}

// Layers keep their lineweight and linetype, texts their style, a
// dimension its points, measurement and block, and the sheet its paper.
TEST(SaveDxf, StylesLinetypesDimensionsAndTheSheetReadBack)
{
    REQUIRE_TEST_RESOURCE(haveEzdxf(), "python3-ezdxf");
    CadDrawing drawing = sampleDrawing();
    drawing.addLinetype({"CENTER", "Centre", {1200, -300, 0, -300}});
    drawing.addLayer({"GRID", 8, 18, "CENTER"});
    drawing.addLayer({"GRID", 1, 50, "CONTINUOUS"}); // the first one stays
    drawing.addTextStyle({"TITLE", 500});
    drawing.line("GRID", 0, -5000, 0, 5000);
    drawing.text(
        {"GRID", 0, 6000, 500, "PLAN", TextHAlign::left, TextVAlign::baseline, 0, "TITLE"});
    CadDrawing::DimensionStyle style;
    style.textHeight = 250;
    drawing.setDimensionStyle(style);
    drawing.dimension({"GRID", 0, 0, 4500, 0, 0, 1000, 0});
    drawing.dimension({"GRID", 0, 0, 0, -3000, -1000, 0, 90});
    drawing.setSheet({841, 594, -10000, -40000, 100});
    const auto path = freshTestFolder("dxf-styles") / "styles.dxf";
    PosixFileLayer files;
    saveDxf(drawing, path.string(), files);

    const nlohmann::json dxf = readBack(path);
    ASSERT_FALSE(dxf.is_null());
    EXPECT_EQ(dxf["errors"], nlohmann::json::array());
    EXPECT_EQ(dxf["fixes"], nlohmann::json::array());
    EXPECT_EQ(dxf["layerDetails"]["GRID"]["lineweight"], 18);
    EXPECT_EQ(dxf["layerDetails"]["GRID"]["linetype"], "CENTER");
    EXPECT_EQ(dxf["layerDetails"]["COLUMNS"]["lineweight"], 25);
    EXPECT_NE(std::count(dxf["linetypes"].begin(), dxf["linetypes"].end(), "CENTER"), 0);
    EXPECT_EQ(dxf["styles"]["TITLE"], 500.0);
    EXPECT_EQ(dxf["dimstyle"]["dimtxt"], 250.0);
    EXPECT_EQ(dxf["dimstyle"]["dimscale"], 1.0);
    EXPECT_EQ(dxf["paper"]["$PLIMMAX"], nlohmann::json::array({841.0, 594.0}));
    EXPECT_EQ(dxf["paper"]["$PINSBASE"], nlohmann::json::array({100.0, 400.0}));
    EXPECT_EQ(dxf["paper"]["$PSVPSCALE"], 0.01);
    const auto texts = entitiesOf(dxf, "TEXT", "GRID");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["style"], "TITLE");
    const auto dimensions = entitiesOf(dxf, "DIMENSION");
    ASSERT_EQ(dimensions.size(), 2u);
    EXPECT_EQ(dimensions[0]["measurement"], 4500.0);
    EXPECT_EQ(dimensions[0]["points"], nlohmann::json::parse("[[0.0, 0.0], [4500.0, 0.0]]"));
    EXPECT_EQ(dimensions[0]["blockTexts"], nlohmann::json::array({"4500"}));
    EXPECT_EQ(dimensions[1]["measurement"], 3000.0);
    EXPECT_EQ(dimensions[1]["angle"], 90.0);
    EXPECT_NE(dimensions[0]["block"], dimensions[1]["block"]);
}
