/*
 * Checks how the rectangular columns of a project are sorted into rows by section size, and which
 * projects are refused. Each test builds a project, works out its column heights and passes both
 * to makeSizeRows, then reads the rows, which count from 1. Sides are rounded to whole numbers and
 * the shorter one comes first, so a turned column shares a row with an upright one. Refusals
 * arrive as InputError and are compared word for word.
 */
#include "grouping/size_rows.h"

#include "grouping_fixture.h"
#include "input/input_error.h"

#include <gtest/gtest.h>

namespace {

constexpr std::array<int16_t, 6> allDia {0, 1, 1, 1, 1, 1};

std::string sizeOf(const SizeRow& row)
{
    return std::to_string(row.sizeB) + "x" + std::to_string(row.sizeD);
}

// Returns the message of the InputError, or an empty string when the project is accepted. The rows
// are new on each call, so an earlier refusal leaves nothing behind.
std::string refusal(const Project& project)
{
    auto rows = std::make_unique<SizeRows>();
    try {
        makeSizeRows(project, ColumnHeights(project), *rows, allDia, 1);
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(MakeSizeRows, SortsSizesAndKeepsColumnOrder)
{
    // colRec order: 300x600, 450x230 (turned), 300x450, 230x450, circular 500.
    auto project = makeProject({{11, 101, 300, 600, 2000},
                                {12, 102, 450, 230, 1200},
                                {13, 103, 300, 450, 1500},
                                {14, 104, 230, 450, 800},
                                {15, 105, 500, 0, 3000},
                                {16, 106, 229.6f, 450.4f, 1500}});
    auto rows = std::make_unique<SizeRows>();
    // A leftover selection, which makeSizeRows must set back to 0.
    rows->curRow = 4;
    makeSizeRows(*project, ColumnHeights(*project), *rows, {0, 1, 0, 1, 1, 0}, 3);

    ASSERT_EQ(rows->nRows, 3);
    EXPECT_EQ(rows->curRow, 0);
    EXPECT_EQ(sizeOf(rows->sizeRow[1]), "230x450");
    EXPECT_EQ(sizeOf(rows->sizeRow[2]), "300x450");
    EXPECT_EQ(sizeOf(rows->sizeRow[3]), "300x600");

    // Columns 2, 4 and 6 meet here: 450x230 is turned and 229.6x450.4 rounds to 230x450. Their
    // steel of 1200, 800 and 1500 gives the row's largest and smallest figures.
    const SizeRow& row = rows->sizeRow[1];
    ASSERT_EQ(row.colCount, 3);
    EXPECT_EQ(row.memberNo[1], 12);
    EXPECT_EQ(row.memberNo[2], 14);
    EXPECT_EQ(row.memberNo[3], 16);
    EXPECT_EQ(row.designIdx[1], 2);
    EXPECT_EQ(row.designIdx[3], 6);
    EXPECT_EQ(row.reqSteel[2], 800);
    EXPECT_EQ(row.maxSteel, 1500);
    EXPECT_EQ(row.minSteel, 800);
    EXPECT_EQ(row.allowDia, (std::array<int16_t, 6> {0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(row.spacingIdx, 3);

    const SizeRow& single = rows->sizeRow[3];
    EXPECT_EQ(single.colCount, 1);
    EXPECT_EQ(single.maxSteel, 2000);
    EXPECT_EQ(single.minSteel, 2000);
}

TEST(MakeSizeRows, RoundsHalvesToEven)
{
    // 230.5 goes down to 230 and joins the third column, while 231.5 goes up to 232. The steel
    // areas 1000.5 and 999.5 both become 1000.
    auto project = makeProject(
        {{1, 1, 230.5f, 600, 1000.5f}, {2, 2, 231.5f, 600, 1001.5f}, {3, 3, 230, 600, 999.5f}});
    auto rows = std::make_unique<SizeRows>();
    makeSizeRows(*project, ColumnHeights(*project), *rows, allDia, 1);
    ASSERT_EQ(rows->nRows, 2);
    EXPECT_EQ(sizeOf(rows->sizeRow[1]), "230x600");
    EXPECT_EQ(rows->sizeRow[1].colCount, 2);
    EXPECT_EQ(rows->sizeRow[1].reqSteel[1], 1000);
    EXPECT_EQ(rows->sizeRow[1].reqSteel[2], 1000);
    EXPECT_EQ(sizeOf(rows->sizeRow[2]), "232x600");
    EXPECT_EQ(rows->sizeRow[2].reqSteel[1], 1002);
}

TEST(MakeSizeRows, NoRectangularColumnGivesNoRow)
{
    auto project = makeProject({{1, 1, 500, 0, 3000}});
    auto rows = std::make_unique<SizeRows>();
    makeSizeRows(*project, ColumnHeights(*project), *rows, allDia, 1);
    EXPECT_EQ(rows->nRows, 0);

    auto empty = makeProject({});
    makeSizeRows(*empty, ColumnHeights(*empty), *rows, allDia, 1);
    EXPECT_EQ(rows->nRows, 0);
}

TEST(MakeSizeRows, RefusesWhatTheTablesCannotHold)
{
    auto sizes = makeProject({});
    // Depths 300 to 315 make sixteen different sizes, one above the limit.
    for (int s = 0; s < 16; ++s)
        addColumn(*sizes, {static_cast<float>(s + 1), 1, 300, 300.0f + s, 1000});
    EXPECT_EQ(refusal(*sizes),
              "model.anl: the file has more than 15 sizes of rectangular column (the limit is "
              "15).");
    // Cutting the count hides the last column, so exactly 15 sizes must pass.
    sizes->nCols = 15;
    EXPECT_EQ(refusal(*sizes), "");

    auto many = makeProject({});
    for (int c = 0; c < 157; ++c)
        addColumn(*many, {static_cast<float>(c + 1), 1, 450, 230, 1000});
    // The message gives the size as the row holds it, shorter side first.
    EXPECT_EQ(refusal(*many),
              "model.anl: the file has more than 156 rectangular columns of size 230 X 450 "
              "(the limit is 156 columns of one size).");
    many->nCols = 156;
    EXPECT_EQ(refusal(*many), "");

    EXPECT_EQ(refusal(*makeProject({{7, 1, 300, 300, 40000}})),
              "model.anl: member 7 has a required steel area of 40000, outside the 16-bit "
              "range -32768 to 32767.");
    // 32767.5 lies halfway and rounds to the even 32768, one past the range.
    EXPECT_EQ(refusal(*makeProject({{7, 1, 300, 32767.5f, 1000}})),
              "model.anl: member 7 has a section depth of 32767.5, outside the 16-bit range "
              "-32768 to 32767.");
    EXPECT_EQ(refusal(*makeProject({{7, 1, 300, 300, 1000, 8, 1e6f}})),
              "model.anl: member 7 has a tie spacing of 1000000, outside the 16-bit range "
              "-32768 to 32767.");
    // A circular column's figures are not the size rows' concern.
    EXPECT_EQ(refusal(*makeProject({{7, 1, 300, 0, 40000}})), "");
}
