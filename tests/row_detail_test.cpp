/*
 * Draws rows of candidate cells onto a recording surface and compares the recorded operations, and
 * the returned places of the check boxes and count labels, with positions worked out by hand. The
 * input row derives its areas, spacings and ticks from the candidate number, so an expected value
 * can be traced back to its cell. Operations are compared in the order drawn, so that order is
 * part of what is tested. The last test leaves drawing aside and checks the sentence given for a
 * row without candidates.
 */
#include "output/pictures/row_detail.h"

#include "draw/recording_surface.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb black {0, 0, 0};
constexpr Rgb red {255, 0, 0};

// Entry 1 of the catalogue is 16-12-12-16, entry 2 is 16-12-16.
Catalogue sketchCatalogue()
{
    Catalogue catalogue;
    catalogue.nArrangements = 2;
    catalogue.barCatalogue[1].faceBars = 4;
    catalogue.barCatalogue[1].faceDia = {0, 16, 12, 12, 16};
    catalogue.barCatalogue[2].faceBars = 3;
    catalogue.barCatalogue[2].faceDia = {0, 16, 12, 16};
    return catalogue;
}

// A 300 x 300 row of n candidates alternating between the two entries.
SizeRow rowOf(int n, int16_t firstFit)
{
    SizeRow row;
    row.sizeB = 300;
    row.sizeD = 300;
    row.nCand = static_cast<int16_t>(n);
    row.firstFit = firstFit;
    // n must not exceed SizeRow::maxCandidates, because the loop writes elements 1 to n. Candidate
    // 1 gets area 1001, spacing 21 and a tick; candidate 3 gets no tick.
    for (int k = 1; k <= n; ++k) {
        row.candArr[k] = static_cast<int16_t>(k % 2 == 1 ? 1 : 2);
        row.candArea[k] = static_cast<int16_t>(1000 + k);
        row.candSpacing[k] = static_cast<int16_t>(20 + k);
        row.candOn[k] = static_cast<int16_t>(k % 3 == 0 ? 0 : 1);
    }
    return row;
}

// The area texts of the cells, which each cell prints first.
std::vector<RecordingSurface::Op> areaTexts(const RecordingSurface& surface)
{
    std::vector<RecordingSurface::Op> texts;
    for (const RecordingSurface::Op& op : surface.opsOf("print")) {
        // The bar list, the spacing figure and the sketch labels hold no percent sign, so one text
        // per cell is kept, in cell order.
        if (op.text.find('%') != std::string::npos)
            texts.push_back(op);
    }
    return texts;
}

} // namespace

TEST(ShowRowDetail, WithoutCandidatesDrawsOnlyTheHeading)
{
    RecordingSurface surface;
    // Starting from red shows that the black of the heading is set by the function and not left
    // over from the caller.
    surface.setForeColor(red);
    const RowDetailControls controls =
        showRowDetail(surface, CellGrid(1000, 800), rowOf(0, 0), sketchCatalogue());
    EXPECT_EQ(controls.count, 0);
    ASSERT_EQ(surface.ops().size(), 1u);
    const RecordingSurface::Op& heading = surface.ops()[0];
    EXPECT_EQ(heading.kind, "printTurned");
    EXPECT_EQ(heading.text, "Spacing");
    EXPECT_EQ(heading.args, (std::vector<float> {5, 70, 11, 900}));
    EXPECT_EQ(heading.colour, black);
}

TEST(ShowRowDetail, DrawsOneCellInOrder)
{
    RecordingSurface surface; // 6 pixels a character
    const CellGrid grid(1049, 800); // margin 24: cellX 103, cellY 5
    SizeRow row = rowOf(1, 0);
    row.candArea[1] = 1357;
    const RowDetailControls controls = showRowDetail(surface, grid, row, sketchCatalogue());

    const std::vector<RecordingSurface::Op>& ops = surface.ops();
    // One heading, then three texts (area, bars, spacing), the outline, and twelve sketch labels:
    // four bars down both sides make 8, and the two inner bars along top and bottom make 4.
    ASSERT_EQ(ops.size(), 1u + 3 + 1 + 12);
    EXPECT_EQ(ops[1].kind, "print");
    EXPECT_EQ(ops[1].text, "1357 (1.51%)");
    EXPECT_EQ(ops[1].args, (std::vector<float> {23, 82}));
    // Four corner bars of 16, and two inner bars of 12 on four faces, which make 8. The text has
    // 14 characters, 84 pixels at 6 each, so centring it on 63 starts it at 21.
    EXPECT_EQ(ops[2].text, "  4-16  8-12  ");
    EXPECT_EQ(ops[2].args, (std::vector<float> {63 - 42, 103}));
    EXPECT_EQ(ops[3].kind, "printTurned");
    EXPECT_EQ(ops[3].text, "21");
    EXPECT_EQ(ops[3].args, (std::vector<float> {15, 50, 11, 900}));
    EXPECT_EQ(ops[4].kind, "box");
    EXPECT_EQ(ops[4].args, (std::vector<float> {28, 5, 103, 80}));
    EXPECT_EQ(ops[5].args, (std::vector<float> {33, 10})); // first bar text of the sketch

    ASSERT_EQ(controls.count, 1);
    EXPECT_EQ(controls.cand[1].check, (CellPlace {56, 37}));
    EXPECT_EQ(controls.cand[1].checkValue, 1);
    EXPECT_EQ(controls.cand[1].label, (CellPlace {94, 80}));
}

TEST(ShowRowDetail, CellsAfterTheFirstFitAreRed)
{
    struct Case {
        int16_t firstFit;
        std::vector<Rgb> colours;
        Rgb after;
    };
    // A first fit of 0 marks nothing red, just like one that equals the count. With 1, candidates
    // 2 and 3 are past it and turn red.
    for (const Case& c :
         {Case {0, {black, black, black}, black}, Case {3, {black, black, black}, black},
          Case {1, {black, red, red}, red}, Case {2, {black, black, red}, red}}) {
        RecordingSurface surface;
        showRowDetail(surface, CellGrid(1000, 800), rowOf(3, c.firstFit), sketchCatalogue());
        std::vector<Rgb> colours;
        for (const RecordingSurface::Op& op : areaTexts(surface))
            colours.push_back(op.colour);
        EXPECT_EQ(colours, c.colours) << c.firstFit;
        EXPECT_EQ(surface.foreColor(), c.after) << c.firstFit;
        // A red cell is red throughout: its sketch too.
        EXPECT_EQ(surface.opsOf("box").back().colour, c.colours.back()) << c.firstFit;
    }
}

TEST(ShowRowDetail, CellsRunTwelveToALine)
{
    RecordingSurface surface;
    const CellGrid grid(1049, 800);
    const RowDetailControls controls =
        showRowDetail(surface, grid, rowOf(13, 0), sketchCatalogue());
    const std::vector<RecordingSurface::Op> boxes = surface.opsOf("box");
    ASSERT_EQ(boxes.size(), 13u);
    // Candidate 12 ends the first line, candidate 13 starts the second at
    // cellX = margin + 79, cellY = 155.
    EXPECT_EQ(boxes[11].args, (std::vector<float> {24 + 1104, 5, 24 + 1179, 80}));
    EXPECT_EQ(boxes[12].args, (std::vector<float> {24 + 4, 155, 24 + 79, 230}));
    // Index 12 of a list that starts at 0 is candidate 13. Its text sits 150 below the 82 of the
    // first line, with the x of candidate 1.
    EXPECT_EQ(areaTexts(surface)[12].args, (std::vector<float> {24 - 1, 232}));
    EXPECT_EQ(controls.cand[13].check, (CellPlace {24 + 32, 187}));
    EXPECT_EQ(controls.cand[13].label, (CellPlace {24 + 70, 230}));
    EXPECT_EQ(controls.cand[12].checkValue, 0);
    EXPECT_EQ(controls.cand[13].checkValue, 1);
}

TEST(ShowRowDetail, WithoutMarginTheFirstSketchSpansFourToSeventyNine)
{
    RecordingSurface surface;
    showRowDetail(surface, CellGrid(1000, 800), rowOf(1, 0), sketchCatalogue());
    ASSERT_EQ(surface.opsOf("box").size(), 1u);
    EXPECT_EQ(surface.opsOf("box")[0].args, (std::vector<float> {4, 5, 79, 80}));
}

TEST(ShowRowDetail, PercentagesOfTheRowsSection)
{
    RecordingSurface surface;
    SizeRow row = rowOf(2, 0);
    row.candArea[1] = 1357;
    row.candArea[2] = 900;
    showRowDetail(surface, CellGrid(1000, 800), row, sketchCatalogue());
    const std::vector<RecordingSurface::Op> texts = areaTexts(surface);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1357 (1.51%)");
    // 900 / 90000 is exactly 1 percent, and trailing zeros are dropped.
    EXPECT_EQ(texts[1].text, "900 (1%)");
}

TEST(ShowRowDetail, ACandidateCountPastTheCapacityStopsAtTheLastCandidate)
{
    RecordingSurface surface;
    SizeRow row = rowOf(SizeRow::maxCandidates, 0);
    // The count is raised after rowOf has filled the row, since rowOf would write past the arrays.
    // The 40 extra candidates have no data behind them, so drawing has to stop at maxCandidates.
    row.nCand = SizeRow::maxCandidates + 40;
    const RowDetailControls controls =
        showRowDetail(surface, CellGrid(1000, 800), row, sketchCatalogue());
    EXPECT_EQ(controls.count, SizeRow::maxCandidates);
    EXPECT_EQ(surface.opsOf("box").size(), static_cast<size_t>(SizeRow::maxCandidates));
}

TEST(ShowRowDetail, AGutterMovesTheCellsClearOfTheHeading)
{
    RecordingSurface surface;
    const RowDetailControls controls =
        showRowDetail(surface, CellGrid(1000, 800), rowOf(1, 0), sketchCatalogue(), 30);
    const std::vector<RecordingSurface::Op> turned = surface.opsOf("printTurned");
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(turned[0].args, (std::vector<float> {5, 70, 11, 900})); // "Spacing" stays
    // With the gutter cellX is 30 + 79 = 109, which puts the figure at 21; without it the figure
    // would fall at -9, left of the heading at 5.
    EXPECT_EQ(turned[1].args[0], 30 + 79 - 88); // the first figure moves
    EXPECT_EQ(controls.cand[1].check, (CellPlace {30 + 32, 37}));
}

TEST(NoCandidateHint, SaysWhyAndWhatToTry)
{
    struct Case {
        int16_t spacingIdx;
        std::array<int16_t, 6> allowDia;
        const char* advice;
    };
    const std::string start =
        "No arrangement of the allowed bars fits 350 X 750 with a clear spacing of at least ";
    // Index 1 stands for 50 mm and index 0 for 25 mm, so a smaller spacing is advised for index 1
    // alone. A cleared diameter adds the advice to allow more. The section is blamed when neither
    // can be relaxed. Element 0 of allowDia does not count as cleared.
    for (const Case& c : {
             Case {1, {0, 1, 1, 1, 1, 1}, "50 mm: choose a smaller minimum spacing."},
             Case {1,
                   {0, 1, 0, 1, 1, 1},
                   "50 mm: choose a smaller minimum spacing or allow more bar diameters."},
             Case {0, {0, 0, 1, 1, 1, 1}, "25 mm: allow more bar diameters."},
             Case {0,
                   {0, 1, 1, 1, 1, 1},
                   "25 mm and a cover of 40 mm: the section is too small for the catalogue."},
         }) {
        SizeRow row;
        row.sizeB = 350;
        row.sizeD = 750;
        row.spacingIdx = c.spacingIdx;
        row.allowDia = c.allowDia;
        EXPECT_EQ(noCandidateHint(row), start + c.advice) << c.advice;
        // One candidate is enough to silence the hint, whatever the options say.
        row.nCand = 1;
        EXPECT_EQ(noCandidateHint(row), "");
    }
}
