/*
 * Checks the plan grid by drawing it on a recording surface and comparing the recorded operations
 * with positions worked out by hand. Each drawing test fills the X and Z axes through setLines,
 * runs drawGrid once and then filters the record by kind: lines, bubble ellipses, upright prints
 * and turned prints. X lines are named with letters and Z lines with numbers, and the spacings
 * between drawn lines are printed in mm. The order of the record matters too, because the
 * expectations index into it.
 */
#include "output/pictures/grid.h"

#include "draw/recording_surface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Floats = std::vector<float>;

// Axes with shifted lines at the given cm values; used marks the drawn ones.
void setLines(AxisList& list, std::array<float, PlanAxes::capacity + 1>& pix,
              std::array<bool, PlanAxes::capacity + 1>& used, std::vector<int16_t> values,
              std::vector<bool> usedLines)
{
    list = AxisList {};
    // The pixel and used arrays count from 1, so slot 0 is left alone. Their slots follow the
    // position in values, so callers pass values without repeats and one flag for each value.
    for (size_t i = 0; i < values.size(); ++i) {
        addDistinct(list, values[i]);
        // At 0.45 pixels a cm, 200 becomes 90 and 1250 becomes 562.5; the fraction is kept here.
        pix[i + 1] = static_cast<float>(0.45 * values[i]);
        used[i + 1] = usedLines[i];
    }
}

std::vector<RecordingSurface::Op> printsOf(const RecordingSurface& surface)
{
    return surface.opsOf("print");
}

} // namespace

// The labels have no zero digit, so each length ends at Z: 26 is Z and 27 is AA, 702 is ZZ and 703
// is AAA. 1000 is 1 * 676 + 12 * 26 + 12, which gives A, L, L.
TEST(GridLetters, SpreadsheetStyleLabels)
{
    const std::pair<int, const char*> cases[] = {
        {1, "A"},   {2, "B"},    {26, "Z"},    {27, "AA"},   {28, "AB"},   {52, "AZ"},
        {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {704, "AAB"}, {1000, "ALL"}};
    for (const auto& [i, label] : cases)
        EXPECT_EQ(gridLetters(i), label) << i;
}

TEST(DrawGrid, BubblesAndSpacingsOfThreeXLines)
{
    auto axes = std::make_unique<PlanAxes>();
    setLines(axes->gridX, axes->gridXPix, axes->xLineUsed, {200, 800, 1250}, {true, true, true});
    setLines(axes->gridZ, axes->gridZPix, axes->zLineUsed, {300}, {true});
    RecordingSurface surface;
    drawGrid(surface, *axes);

    const auto lines = surface.opsOf("line");
    ASSERT_EQ(lines.size(), 4u);
    // The first X line runs down to 135, the first Z line, which runs across to 90, so the two
    // meet in a corner. Later lines are only stubs from 20 to 50.
    EXPECT_EQ(lines[0].args, (Floats {90, 20, 90, 135}));
    EXPECT_EQ(lines[1].args, (Floats {360, 20, 360, 50}));
    EXPECT_EQ(lines[2].args, (Floats {562, 20, 562, 50})); // 562.5 to the even pixel
    EXPECT_EQ(lines[3].args, (Floats {20, 135, 90, 135}));
    for (const auto& op : surface.ops()) {
        if (op.kind == "line" || op.kind == "ellipse") {
            EXPECT_EQ(op.style, LineStyle::dotted);
        }
    }
    const auto bubbles = surface.opsOf("ellipse");
    ASSERT_EQ(bubbles.size(), 4u);
    // Bubbles are 20 pixels wide and centred on their line, 90 giving 80 to 100. The first X
    // bubble sits 2 pixels higher than the others.
    EXPECT_EQ(bubbles[0].args, (Floats {80, 0, 100, 20}));
    EXPECT_EQ(bubbles[1].args, (Floats {350, 2, 370, 22}));
    EXPECT_EQ(bubbles[2].args, (Floats {552, 2, 572, 22}));
    EXPECT_EQ(bubbles[3].args, (Floats {0, 125, 20, 145}));

    const auto prints = printsOf(surface);
    ASSERT_EQ(prints.size(), 4u);
    EXPECT_EQ(prints[0].text, "A");
    // Each name centred across its bubble (6 pixels a character here).
    EXPECT_EQ(prints[0].args, (Floats {87, 3}));
    EXPECT_EQ(prints[1].text, "B");
    EXPECT_EQ(prints[1].args, (Floats {357, 3}));
    EXPECT_EQ(prints[2].text, "C");
    // Text keeps the unrounded position: 562.5 less half of one 6 pixel character is 559.5,
    // although the line itself is drawn at 562.
    EXPECT_EQ(prints[2].args, (Floats {559.5f, 3}));
    EXPECT_EQ(prints[3].text, "1");
    EXPECT_EQ(prints[3].args, (Floats {7, 130.5f}));

    const auto spacings = surface.opsOf("printTurned");
    ASSERT_EQ(spacings.size(), 2u);
    // 800 - 200 is 600 cm, printed as 6000 mm. The text goes 7.5 pixels left of the middle between
    // the lines: (90 + 360) / 2 - 7.5 = 217.5.
    EXPECT_EQ(spacings[0].text, "6000");
    EXPECT_EQ(spacings[0].args, (Floats {217.5f, 60, 11, 900}));
    EXPECT_EQ(spacings[1].text, "4500");
    EXPECT_EQ(spacings[1].args, (Floats {453.75f, 60, 11, 900}));
    // A line drawn afterwards must come out solid, which shows that drawGrid does not leave the
    // dotted style set.
    surface.line(0, 0, 1, 1);
    EXPECT_EQ(surface.opsOf("line").back().style, LineStyle::solid);
}

// The first line of an axis is drawn even when its used flag is false, and with one line on each
// axis there is no spacing to print.
TEST(DrawGrid, SingleLinesDrawOnlyTheCorner)
{
    auto axes = std::make_unique<PlanAxes>();
    setLines(axes->gridX, axes->gridXPix, axes->xLineUsed, {200}, {false});
    setLines(axes->gridZ, axes->gridZPix, axes->zLineUsed, {300}, {false});
    RecordingSurface surface;
    surface.setLineStyle(LineStyle::solid);
    drawGrid(surface, *axes);
    EXPECT_EQ(surface.opsOf("line").size(), 2u);
    EXPECT_EQ(surface.opsOf("ellipse").size(), 2u);
    EXPECT_EQ(surface.opsOf("printTurned").size(), 0u);
    ASSERT_EQ(printsOf(surface).size(), 2u);
    EXPECT_EQ(printsOf(surface)[0].text, "A");
    EXPECT_EQ(printsOf(surface)[1].text, "1");
}

TEST(DrawGrid, CloseLinesPutTheSpacingOnTheLine)
{
    auto axes = std::make_unique<PlanAxes>();
    setLines(axes->gridX, axes->gridXPix, axes->xLineUsed, {200, 215}, {true, true});
    setLines(axes->gridZ, axes->gridZPix, axes->zLineUsed, {300, 315}, {true, true});
    RecordingSurface surface;
    drawGrid(surface, *axes);
    const auto turned = surface.opsOf("printTurned");
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].text, "150");
    // Halfway between 90 and 96.75 the text would start at 85.875; for lines this close it starts
    // at the second line's own position instead.
    EXPECT_EQ(turned[0].args[0], 96.75f);
    const auto prints = printsOf(surface);
    // Z spacings are printed upright and after the names, so the last print is the one to look at.
    ASSERT_EQ(prints.back().text, "150");
    EXPECT_EQ(prints.back().args, (Floats {25, 141.75f}));
}

TEST(DrawGrid, SkippedZLineKeepsItsNumberAndTheSpacingSpansBothGaps)
{
    auto axes = std::make_unique<PlanAxes>();
    setLines(axes->gridX, axes->gridXPix, axes->xLineUsed, {200}, {true});
    setLines(axes->gridZ, axes->gridZPix, axes->zLineUsed, {300, 700, 1300}, {true, false, true});
    RecordingSurface surface;
    drawGrid(surface, *axes);
    EXPECT_EQ(surface.opsOf("ellipse").size(), 3u);
    const auto prints = printsOf(surface);
    ASSERT_EQ(prints.size(), 4u);
    // The unused line at 700 gets no bubble but still counts, so the line at 1300 is 3, not 2. The
    // spacing below is measured from 300 to 1300.
    EXPECT_EQ(prints[2].text, "3");
    EXPECT_EQ(prints[2].args, (Floats {7, 580.5f}));
    EXPECT_EQ(prints[3].text, "10000");
    // (135 + 585) / 2 - 8
    EXPECT_EQ(prints[3].args, (Floats {25, 352}));
}

TEST(DrawGrid, LettersComeFromTheLinePlace)
{
    auto axes = std::make_unique<PlanAxes>();
    std::vector<int16_t> values;
    std::vector<bool> used;
    for (int i = 1; i <= 703; ++i) {
        values.push_back(static_cast<int16_t>(200 + 10 * i));
        // The drawn places lie around the changes in label length. Place 1 is left unused, yet A
        // is expected because the first line is drawn regardless.
        used.push_back(i == 3 || i == 26 || i == 27 || i == 52 || i == 53 || i == 702 || i == 703);
    }
    setLines(axes->gridX, axes->gridXPix, axes->xLineUsed, values, used);
    setLines(axes->gridZ, axes->gridZPix, axes->zLineUsed, {300}, {true});
    RecordingSurface surface;
    drawGrid(surface, *axes);
    std::vector<std::string> labels;
    for (const auto& op : printsOf(surface))
        labels.push_back(op.text);
    EXPECT_EQ(labels,
              (std::vector<std::string> {"A", "C", "Z", "AA", "AZ", "BA", "ZZ", "AAA", "1"}));
}
