/*
 * Checks makeColumns on small hand-built models, drawn on a surface that records each operation
 * instead of painting it. The fixture fills the joint, member, design and physical column tables,
 * draw() hands them to makeColumns, and the tests compare the recorded prints, boxes and circles
 * and the resulting axes with positions worked by hand. The tables count from 1, so the add
 * methods raise the counter first and write at its new value. At the usual scale the lowest x is
 * shifted to 200 and the lowest z to 300, then multiplied by 0.45 pixel per cm.
 */
#include "output/pictures/plan.h"

#include "draw/recording_surface.h"
#include "grouping_fixture.h"
#include "reinforcement/arrangement_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Floats = std::vector<float>;

struct PlanFixture : TestTables {
    // Kept across draws, so a second draw() starts from the values the first one left.
    std::unique_ptr<PlanAxes> axes = std::make_unique<PlanAxes>();

    // Returns the joint's number, 100 + j, not its index j: the first joint is number 101 at index
    // 1. Member records refer to the number.
    int32_t addJoint(int32_t x, int32_t y, int32_t z)
    {
        const int j = ++project.nJoints;
        project.jointCoord[j] = {100 + j, x, y, z};
        return 100 + j;
    }

    // A storey member standing at (x, z) between levels 0 and 300.
    int32_t addMember(int32_t member, int32_t x, int32_t z)
    {
        const int32_t bottom = addJoint(x, 0, z);
        const int32_t top = addJoint(x, 300, z);
        project.memberInc[++project.nMembers] = {member, bottom, top};
        return bottom;
    }

    // A design record keyed by a physical column of the given section.
    int16_t addDesign(int32_t member, int32_t node, float sizeB, float sizeD)
    {
        // The new column points back at this record through designIdx. Tests that need bars write
        // them to colRec[nCols] right after this call, before another column moves nCols on. The
        // node is independent of the joints: a value such as 11 just turns up as printed text.
        const int16_t i = ++project.nDesign;
        auto& design = project.designRec[i];
        design[rec::node] = static_cast<float>(node);
        design[rec::memberNo] = static_cast<float>(member);
        design[rec::sizeB] = sizeB;
        design[rec::sizeD] = sizeD;
        auto& column = project.colRec[++project.nCols];
        column[rec::designIdx] = i;
        column[rec::memberNo] = static_cast<float>(member);
        column[rec::sizeB] = sizeB;
        column[rec::sizeD] = sizeD;
        return i;
    }

    void draw(RecordingSurface& surface) { makeColumns(surface, project, rows, catalogue, *axes); }
};

std::vector<std::string> textsNear(const RecordingSurface& surface, float x)
{
    // Bar texts are set in by 10 pixels, so a column at 90 has its C3 at 90 and its bars at 100.
    // The comparison is exact, and the result keeps the drawing order.
    std::vector<std::string> texts;
    for (const auto& op : surface.opsOf("print")) {
        if (op.args[0] == x || op.args[0] == x + 10)
            texts.push_back(op.text);
    }
    return texts;
}

} // namespace

TEST(MakeColumns, OffsetsScaleAndSurfaceSize)
{
    PlanFixture plan;
    plan.addMember(1, -500, 1200);
    plan.addMember(2, 100, 1650);
    plan.addMember(3, 550, 1200);
    plan.addJoint(1000, 300, 1650); // a top joint without a bottom one: no column
    plan.project.anlPath = "/models/office.anl";
    RecordingSurface surface;
    plan.draw(surface);

    // -500 + 700 = 200 and 1200 - 900 = 300, which puts the first column at 90 and 135 pixels. The
    // lone joint at x 1000 still counts as a position: (1000 + 700) * 0.45 = 765 sets the width,
    // although no column uses its line.
    EXPECT_EQ(plan.axes->offsetX, 700);
    EXPECT_EQ(plan.axes->offsetZ, -900);
    // the plan is shifted, the joint table stays as read
    EXPECT_EQ(plan.project.jointCoord[1][joint::x], -500);
    EXPECT_EQ(plan.project.jointCoord[1][joint::z], 1200);
    EXPECT_EQ(plan.project.jointCoord[1][joint::y], 0);
    EXPECT_EQ(plan.axes->gridXPix[1], 90);
    EXPECT_EQ(plan.axes->gridXPix[2], 360);
    EXPECT_EQ(plan.axes->gridXPix[3], 562.5f);
    EXPECT_EQ(plan.axes->gridZPix[1], 135);
    EXPECT_EQ(plan.axes->gridZPix[2], 337.5f);
    // (765 - 90) + 90 + 130 and (337.5 - 135) + 135 + 100 to the even pixel
    EXPECT_EQ(surface.width(), 895);
    EXPECT_EQ(surface.height(), 438);
    EXPECT_TRUE(plan.axes->xLineUsed[1] && plan.axes->xLineUsed[2] && plan.axes->xLineUsed[3]);
    EXPECT_FALSE(plan.axes->xLineUsed[4]);
    EXPECT_TRUE(plan.axes->zLineUsed[1] && plan.axes->zLineUsed[2]);

    const auto prints = surface.opsOf("print");
    ASSERT_FALSE(prints.empty());
    EXPECT_EQ(prints.back().text, "/models/office.anl");
    // 25 pixels above the bottom edge: 438 - 25.
    EXPECT_EQ(prints.back().args, (Floats {10, 413}));
    for (const auto& op : prints)
        EXPECT_EQ(op.fontSize, 12);
    EXPECT_EQ(surface.opsOf("box").size(), 3u); // no design records: open boxes

    // A second drawing on the same axes shifts the plan alike.
    RecordingSurface again;
    // The offsets must be worked out from the joints afresh; adding to those left by the first
    // drawing would give other values here.
    plan.draw(again);
    EXPECT_EQ(plan.axes->offsetX, 700);
    EXPECT_EQ(plan.axes->offsetZ, -900);
    EXPECT_EQ(plan.axes->gridXPix[3], 562.5f);
    EXPECT_EQ(again.width(), 895);
}

TEST(MakeColumns, TextsAndSymbolsPerColumn)
{
    PlanFixture plan;
    plan.addMember(1, 0, 0); // rectangular, group 3
    plan.addMember(2, 0, 450); // circular, group 1
    plan.addMember(3, 600, 0); // beta 90, no design record
    plan.addMember(4, 600, 450); // circular, no group
    plan.addMember(5, 1050, 0); // rectangular without a group number
    plan.addMember(6, 1050, 450); // a member no physical column knows

    const int16_t r1 = plan.addDesign(1, 11, 300, 600);
    auto& d1 = plan.project.designRec[r1];
    d1[rec::rowNo] = 1;
    d1[rec::candNo] = 2;
    d1[rec::arrangementNo] = 5;
    // Candidate 2 of row 1 carries group 3, so a record with rowNo 1 and candNo 2 prints C3.
    // Candidate 1 gets no number, which is the case of member 5.
    plan.rows.sizeRow[1].groupNo[2] = 3;

    plan.addDesign(2, 22, 450, 0);
    plan.project.colRec[plan.project.nCols][rec::nBars] = 8;
    plan.project.colRec[plan.project.nCols][rec::barDia] = 16;
    // Fits the column of member 2: 450 across, 8 bars of 16. Member 4, 500 across, fits no group
    // and prints O0 with (0 - 0), not its own 6 bars of 20.
    plan.project.circGroup[1] = {450, 1608, 16, 8, 8, 200, "2"};
    plan.project.nCircGroups = 1;

    auto& column3 = plan.project.colRec[++plan.project.nCols];
    column3[rec::memberNo] = 3;
    column3[rec::sizeB] = 300;
    column3[rec::sizeD] = 600;
    // Being in this list turns the 300 x 600 section: member 3 is drawn 6 wide and 12 high, while
    // member 1, the same section unlisted, is 12 wide and 6 high.
    plan.project.beta90List[++plan.project.nBeta90] = 3;

    plan.addDesign(4, 44, 500, 0);
    plan.project.colRec[plan.project.nCols][rec::nBars] = 6;
    plan.project.colRec[plan.project.nCols][rec::barDia] = 20;

    const int16_t r5 = plan.addDesign(5, 55, 400, 400);
    plan.project.designRec[r5][rec::rowNo] = 1;
    plan.project.designRec[r5][rec::candNo] = 1;

    RecordingSurface surface;
    plan.draw(surface);

    // The plan prints the arrangement in brackets without the spaces that may pad it, so the
    // expected text is trimmed at both ends.
    const std::string bars = "(" + [&] {
        std::string t = arrangementText(plan.catalogue, 5, true);
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }() + ")";
    const auto prints = surface.opsOf("print");
    ASSERT_GE(prints.size(), 3u);
    EXPECT_EQ(prints[0].text, "C3");
    EXPECT_EQ(prints[0].args, (Floats {90, 110}));
    EXPECT_EQ(prints[1].text, bars);
    EXPECT_EQ(prints[1].args, (Floats {100, 129}));
    EXPECT_EQ(prints[2].text, "11");
    EXPECT_EQ(prints[2].args, (Floats {90, 145}));
    EXPECT_EQ(textsNear(surface, 90),
              (std::vector<std::string> {"C3", bars, "11", "O1", "(8 - 16)", "22"}));
    // Member 3 shares this x but adds no text, as it has no design record. Member 5 below has one
    // without a group number and prints its node alone.
    EXPECT_EQ(textsNear(surface, 360), (std::vector<std::string> {"O0", "(0 - 0)", "44"}));
    EXPECT_EQ(textsNear(surface, 562.5f), (std::vector<std::string> {"55"}));

    const auto filled = surface.opsOf("fillBox");
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_EQ(filled[0].args, (Floats {84, 132, 96, 138})); // code 3: wide
    EXPECT_EQ(filled[1].args, (Floats {357, 129, 363, 141})); // code 2: tall
    EXPECT_EQ(filled[2].args, (Floats {558.5f, 131, 566.5f, 139})); // code 1: square
    const auto circles = surface.opsOf("fillCircle");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].args, (Floats {90, 337.5f, 5}));
    EXPECT_EQ(circles[1].args, (Floats {360, 337.5f, 5}));
    const auto open = surface.opsOf("box");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].args, (Floats {558.5f, 333.5f, 566.5f, 341.5f})); // code 0
}

TEST(MakeColumns, PositionsPastTheTableAreNotDrawn)
{
    PlanFixture plan;
    for (int i = 0; i < 105; ++i)
        plan.addMember(i + 1, 100 * i, 0);
    plan.addJoint(0, 600, 0); // a third level
    RecordingSurface surface;
    plan.draw(surface);
    // Positions are counted past the table's 100, but symbols and used lines stop there, so the
    // last five columns leave no box.
    EXPECT_EQ(plan.axes->gridX.count, 105);
    EXPECT_EQ(surface.opsOf("box").size(), 100u);
    EXPECT_TRUE(plan.axes->xLineUsed[100]);
    EXPECT_FALSE(plan.axes->xLineUsed[101]);
}

TEST(MakeColumns, OneLevelDrawsOnlyTheGridAndPath)
{
    PlanFixture plan;
    plan.addJoint(0, 0, 0);
    plan.addJoint(500, 0, 0);
    RecordingSurface surface;
    plan.draw(surface);
    // Both joints lie at y 0, so there is no upper level for a column to reach.
    EXPECT_EQ(surface.opsOf("box").size() + surface.opsOf("fillBox").size(), 0u);
    EXPECT_EQ(surface.opsOf("ellipse").size(), 2u);
    EXPECT_EQ(surface.opsOf("print").size(), 3u); // A, 1 and the path
}

TEST(MakeColumns, CoordinatesBeyondSixteenBitsAreNotDrawn)
{
    PlanFixture plan;
    plan.addMember(1, 0, 0);
    plan.addMember(2, 32700, 0); // 32900 after the shift
    plan.addMember(3, 500, 40000);
    RecordingSurface surface;
    plan.draw(surface);
    // Member 3 has its z out of range and gets no symbol, yet its x 500 remains a position beside
    // x 0: 500 * 0.45 = 225 pixels of the width.
    EXPECT_EQ(plan.axes->gridX.count, 2);
    EXPECT_EQ(plan.axes->gridZ.count, 1);
    EXPECT_EQ(surface.width(), 445); // 90 + 225 + 130
    const auto boxes = surface.opsOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args, (Floats {86, 131, 94, 139}));
}

// Two columns 654 m apart would need some 870 million pixels at 0.45 pixel
// per cm: the plan is drawn at the scale that keeps it within 60 million,
// its texts and symbols at their size, and the Layout note says so.
TEST(MakeColumns, AHugeExtentIsDrawnAtASmallerScaleWithinTheLimit)
{
    PlanFixture plan;
    plan.addMember(1, -32700, -32700);
    plan.addMember(2, 32700, 32700);
    RecordingSurface surface;
    plan.draw(surface);
    const double pixels = double {static_cast<double>(surface.width())} * surface.height();
    // The second check catches a scale reduced further than the limit asks. At 0.1161 pixel per
    // cm, 65400 cm come to about 7593 pixels a side before margins.
    EXPECT_LE(pixels, maxPlanPixels);
    EXPECT_GT(pixels, 0.99 * maxPlanPixels);
    EXPECT_LT(plan.axes->pixelsPerCm, 0.45 / 3.5);
    EXPECT_EQ(plan.axes->gridXPix[2] - plan.axes->gridXPix[1],
              static_cast<float>(65400 * plan.axes->pixelsPerCm));
    for (const auto& op : surface.opsOf("print"))
        EXPECT_EQ(op.fontSize, 12);
    const auto boxes = surface.opsOf("box");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].args[2] - boxes[0].args[0], 8);
    // rfind from position 0 matches at the very start or not at all, which makes this a prefix
    // check.
    EXPECT_EQ(planScaleNote(*plan.axes)
                  .rfind("The plan is drawn at 0.1161 pixel per cm instead of 0.45", 0),
              0u)
        << planScaleNote(*plan.axes);

    PlanFixture small;
    small.addMember(1, 0, 0);
    small.addMember(2, 600, 500);
    RecordingSurface usual;
    small.draw(usual);
    EXPECT_EQ(small.axes->pixelsPerCm, 0.45);
    EXPECT_EQ(planScaleNote(*small.axes), "");
}
