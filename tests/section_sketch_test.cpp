/*
 * Draws the bar sketch of one catalogue entry onto a recording surface and compares the printed
 * diameters with positions worked out by hand. The sketch is a 75 pixel square whose right edge
 * and top are passed in. Labels of the side faces come first, as left and right pairs from the top
 * down, then the inner bars of the top and bottom faces. Across, the labels use the pitch rounded
 * to a whole number; down the sides they use the exact one.
 */
#include "reinforcement/section_sketch.h"

#include "draw/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// A catalogue whose entry 1 holds the face pattern given.
Catalogue catalogueWith(std::initializer_list<int16_t> face)
{
    Catalogue catalogue;
    // One entry, so index 2 is already outside the catalogue although the array has room for it.
    catalogue.nArrangements = 1;
    Arrangement& arr = catalogue.barCatalogue[1];
    arr.faceBars = static_cast<int16_t>(face.size());
    int q = 1;
    for (int16_t dia : face)
        arr.faceDia[q++] = dia;
    return catalogue;
}

struct Text {
    float x;
    float y;
    std::string text;
    // Positions are compared exactly, which works because the expected values are whole or half
    // pixels and a float holds those without rounding.
    bool operator==(const Text&) const = default;
};

std::vector<Text> textsOf(const RecordingSurface& surface)
{
    std::vector<Text> texts;
    for (const RecordingSurface::Op& op : surface.opsOf("print"))
        texts.push_back({op.args[0], op.args[1], op.text});
    return texts;
}

} // namespace

TEST(DrawSection, WorkedExampleSixteenTwelveTwelveSixteen)
{
    const Catalogue catalogue = catalogueWith({16, 12, 12, 16});
    RecordingSurface surface;
    surface.setForeColor({255, 0, 0});
    drawSection(surface, catalogue, 1, 400, 100);

    ASSERT_EQ(surface.opsOf("box").size(), 1u);
    EXPECT_EQ(surface.opsOf("box")[0].args, (std::vector<float> {325, 100, 400, 175}));
    // The 51 pixels between corner labels hold three steps of 17: down from 105 to 122, 139 and
    // 156, across from 330 to 347, 364 and 381.
    const std::vector<Text> expected = {
        {330, 105, "16"}, {381, 105, "16"}, {330, 122, "12"}, {381, 122, "12"},
        {330, 139, "12"}, {381, 139, "12"}, {330, 156, "16"}, {381, 156, "16"},
        {347, 105, "12"}, {347, 156, "12"}, {364, 105, "12"}, {364, 156, "12"},
    };
    EXPECT_EQ(textsOf(surface), expected);
    // The outline and the labels keep the colour the caller has set.
    for (const RecordingSurface::Op& op : surface.ops())
        EXPECT_EQ(op.colour, (Rgb {255, 0, 0})) << op.kind;
}

TEST(DrawSection, HorizontalPlacesUseTheRoundedPitch)
{
    // c = 48, p = 25.5, pI = 26 (halves to even): X0 = 325 + 12 - 26 - 7 = 304
    // and Y0 = 100 + 12 - 25.5 - 7 = 79.5.
    const Catalogue catalogue = catalogueWith({16, 12, 16});
    RecordingSurface surface;
    drawSection(surface, catalogue, 1, 400, 100);
    // Across: 304 + 26 = 330, then 356 and 382. Down: 79.5 + 25.5 = 105, then 130.5 and 156.
    const std::vector<Text> expected = {
        {330, 105, "16"}, {382, 105, "16"}, {330, 130.5f, "12"}, {382, 130.5f, "12"},
        {330, 156, "16"}, {382, 156, "16"}, {356, 105, "12"},    {356, 156, "12"},
    };
    EXPECT_EQ(textsOf(surface), expected);
}

TEST(DrawSection, HorizontalPlacesAreWorkedOutInDoublePrecision)
{
    // Left of 37.5 the outline's left edge x - 75 needs more bits than x has:
    // rounded to a float first, it would move the texts by a float step.
    const float x = std::nextafter(-40.0f, 0.0f);
    const Catalogue catalogue = catalogueWith({16, 12, 16});
    RecordingSurface surface;
    drawSection(surface, catalogue, 1, x, 100);
    // Near 40 floats lie 2^-18 apart, near 115 they lie 2^-17 apart, so x - 75 as a float would
    // lose the last bit of x. Rounding happens once, in the casts below.
    const double x0 = (static_cast<double>(x) - 75) + 12 - 26 - 7;
    const std::vector<Text> texts = textsOf(surface);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].x, static_cast<float>(x0 + 26));
    EXPECT_EQ(texts[1].x, static_cast<float>(x0 + 3 * 26));
    EXPECT_EQ(texts[6].x, static_cast<float>(x0 + 2 * 26));
}

TEST(DrawSection, TwoBarPatternPrintsOnlyTheSideFaces)
{
    // c = 46, p = 52, X0 = 325 + 11.5 - 52 - 7 = 277.5, Y0 = 52.5.
    const Catalogue catalogue = catalogueWith({12, 12});
    RecordingSurface surface;
    drawSection(surface, catalogue, 1, 400, 100);
    // Both bars are corners, which the side faces already print, so top and bottom add none.
    const std::vector<Text> expected = {
        {329.5f, 104.5f, "12"},
        {381.5f, 104.5f, "12"},
        {329.5f, 156.5f, "12"},
        {381.5f, 156.5f, "12"},
    };
    EXPECT_EQ(textsOf(surface), expected);
}

TEST(DrawSection, AnEntryOutsideTheCatalogueDrawsNothing)
{
    const Catalogue catalogue = catalogueWith({16, 12, 16});
    for (int16_t index : {int16_t {0}, int16_t {2}, int16_t {157}, int16_t {-1}}) {
        RecordingSurface surface;
        drawSection(surface, catalogue, index, 400, 100);
        EXPECT_TRUE(surface.ops().empty()) << index;
    }
}

// Eight bars to a face: labels that would run together yield to those
// nearer the corners, and each face still names both its diameters.
TEST(DrawSection, CrowdedLabelsYieldButEveryDiameterIsNamed)
{
    const Catalogue catalogue = catalogueWith({32, 32, 12, 32, 32, 12, 32, 32});
    RecordingSurface surface;
    surface.setFontSize(8.25f);
    drawSection(surface, catalogue, 1, 400, 100);
    const std::vector<Text> texts = textsOf(surface);
    // 8.25 points are 11 pixels at 4/3 pixel a point, and three quarters of that is the least
    // distance accepted between labels down a side.
    const float height = 8.25f * 4 / 3 * 0.75f;
    std::vector<Text> left;
    std::vector<Text> top;
    // The top left corner label belongs to both faces and so lands in both lists.
    for (const Text& t : texts) {
        if (t.x < 335)
            left.push_back(t);
        if (t.y < 108)
            top.push_back(t);
    }
    const auto names = [](const std::vector<Text>& face, const char* dia) {
        return std::any_of(face.begin(), face.end(), [&](const Text& t) { return t.text == dia; });
    };
    for (const auto* face : {&left, &top}) {
        EXPECT_TRUE(names(*face, "32"));
        EXPECT_TRUE(names(*face, "12"));
    }
    // Comparing all pairs, not just neighbours, keeps the check independent of the order of
    // printing.
    for (std::size_t i = 0; i < left.size(); ++i)
        for (std::size_t j = i + 1; j < left.size(); ++j)
            EXPECT_GE(std::abs(left[i].y - left[j].y), height) << left[i].y << " " << left[j].y;
    for (std::size_t i = 0; i < top.size(); ++i)
        for (std::size_t j = i + 1; j < top.size(); ++j)
            EXPECT_GE(std::abs(top[i].x - top[j].x), 12) << top[i].x << " " << top[j].x;
    // The corners keep their labels.
    EXPECT_EQ(left.front().text, "32");
    EXPECT_LT(texts.size(), 4u * 8);
}
