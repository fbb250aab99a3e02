#include "output/pictures/row_detail.h"

#include "draw/raster_surface.h"
#include "grouping/row_selection.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A 230 x 450 row needing 828 to 1600 mm2 of steel, every diameter allowed,
// at least 25 mm clear between bars, every candidate ticked.
SizeRow realisticRow(const Catalogue& catalogue)
{
    SizeRow row;
    row.sizeB = 230;
    row.sizeD = 450;
    row.minSteel = 828;
    row.maxSteel = 1600;
    row.allowDia = {0, 1, 1, 1, 1, 1};
    row.spacingIdx = 0;
    selectRowArrangements(row, catalogue);
    for (int k = 1; k <= row.nCand; ++k)
        row.candOn[k] = 1;
    return row;
}

} // namespace

TEST(RowDetailPicture, RendersARealisticRow)
{
    Catalogue catalogue;
    makeBarTables(catalogue);
    const SizeRow row = realisticRow(catalogue);
    ASSERT_GT(row.firstFit, 1);
    ASSERT_GT(row.nCand, row.firstFit);
    const CellGrid grid(1280, 400);

    RasterSurface surface(1280, 400);
    surface.setFontSize(8.25f);
    const RowDetailControls controls = showRowDetail(surface, grid, row, catalogue);
    ASSERT_EQ(controls.count, row.nCand);
    writeWholeFile(testOutFolder() / "row_detail.png", surface.png());

    // The right edge of every sketch outline: black up to the first fit, red after.
    for (int k = 1; k <= row.nCand; ++k) {
        const int right = grid.cellMargin + 79 + 100 * ((k - 1) % 12);
        const int top = 5 + 150 * ((k - 1) / 12);
        const Rgb expected = k > row.firstFit ? Rgb {255, 0, 0} : Rgb {0, 0, 0};
        EXPECT_EQ(surface.pixel(right, top + 40), expected) << k;
    }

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
    writeWholeFile(testOutFolder() / "row_detail_controls.png", surface.png());
}
