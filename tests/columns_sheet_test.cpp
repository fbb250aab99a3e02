/*
 * Pins down the text and the worksheet made from the column tables of a project. sampleTables
 * fills members, columns and groups by hand; the text tests compare the output of columnsText, and
 * the sheet tests check the cells, formats and boxes that writeColumnsSheet leaves in a Workbook.
 * The tables refer to each other by index, counted from 1: a column record points to a design
 * record, which points to a size row and candidate. Entry k of the column lines stands in sheet
 * row k + 2, below the path and the headings.
 */
#include "output/sheets/columns_sheet.h"

#include "grouping/tables.h"
#include "reinforcement/arrangement_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The table stores floats, the member number included, hence the cast. Fields not passed here keep
// their initial values, which is why the record of member 201 ends up in no group.
void addRecord(Project& project, int32_t member, float length, float b, float d, float req,
               float nBars, float barDia, float tieDia, float tieSpacing)
{
    auto& record = project.designRec[static_cast<std::size_t>(++project.nDesign)];
    record[rec::memberNo] = static_cast<float>(member);
    record[rec::length] = length;
    record[rec::sizeB] = b;
    record[rec::sizeD] = d;
    record[rec::reqSteel] = req;
    record[rec::nBars] = nBars;
    record[rec::barDia] = barDia;
    record[rec::tieDia] = tieDia;
    record[rec::tieSpacing] = tieSpacing;
}

// Three column lines: a rectangular one of three storeys whose key record
// got candidate 2 of size row 4 (group 7), one with an unassigned column and
// a member without a design record, and a circular one in a group of 6 bars
// of 16 mm.
std::unique_ptr<Tables> sampleTables()
{
    auto t = std::make_unique<Tables>();
    makeBarTables(t->catalogue);
    Project& p = t->project;
    p.anlPath = "/models/tower.anl";
    // A 0 opens a column line, in both arrays at the same place. These arrays count from 0 and the
    // project from 1, hence k - 1 below.
    const int32_t lines[] = {0, 101, 102, 103, 0, 201, 202, 0, 301, 302};
    const int32_t nodes[] = {0, 11, 12, 13, 0, 21, 22, 0, 31, 32};
    for (int k = 1; k <= 10; ++k) {
        p.colLines[static_cast<std::size_t>(k)] = lines[k - 1];
        p.colLineNode[static_cast<std::size_t>(k)] = nodes[k - 1];
    }
    p.nColLineEntries = 10;

    addRecord(p, 101, 3000, 300, 450, 1710.5f, 8, 16, 8, 190);
    addRecord(p, 102, 3000, 300, 450, 2100, 8, 20, 10, 150);
    addRecord(p, 103, 2999.5f, 300, 450, 1234.567f, 8, 16, 8, 200);
    // One third shows how many digits of a float are written: 0.3333333.
    addRecord(p, 201, 1.0f / 3.0f, 230, 230, 500, 4, 12, 8, 200);
    addRecord(p, 301, 3000, 450, 0, 1000, 6, 16, 8, 175);
    addRecord(p, 302, 3000, 450, 0, 1000, 6, 16, 8, 175);
    addRecord(p, 101, 1, 1, 1, 1, 1, 1, 1, 1); // a later record of 101 is not shown
    // Row 4 and candidate 2 lead to sizeRow[4].groupNo[2], which is set to 7 below and printed as
    // C7.
    p.designRec[1][rec::rowNo] = 4;
    p.designRec[1][rec::candNo] = 2;
    p.designRec[1][rec::arrangementNo] = 30;

    p.nCols = 3;
    // designIdx is a slot in designRec: 1, 4 and 5 are the records of members 101, 201 and 301.
    p.colRec[1][rec::designIdx] = 1;
    // Elements 1 to 3 are the sheet rows whose area, tie diameter and tie spacing get a box, in
    // columns 6 to 8. Row 5 is entry 3, member 102. The third column has its first two boxes in
    // row 11 and the spacing box in row 12.
    p.colLevel[1] = {0, 5, 5, 5};
    p.colRec[2][rec::designIdx] = 4;
    p.colLevel[2] = {0, 8, 8, 8};
    p.colRec[3][rec::designIdx] = 5;
    // A circular column finds its group by bar count and diameter: 6 bars of 16 match
    // circGroup[2], printed as O2.
    p.colRec[3][rec::nBars] = 6;
    p.colRec[3][rec::barDia] = 16;
    p.colLevel[3] = {0, 11, 11, 12};

    p.nCircGroups = 2;
    p.circGroup[1].nBars = 8;
    p.circGroup[1].barDia = 12;
    p.circGroup[1].area = 905;
    p.circGroup[2].nBars = 6;
    p.circGroup[2].barDia = 16;
    p.circGroup[2].area = 1206;

    t->rows.nRows = 4;
    t->rows.sizeRow[4].groupNo[2] = 7;
    return t;
}

} // namespace

TEST(ColumnsText, ListsEveryColumnLineMemberWithItsGroup)
{
    const auto t = sampleTables();
    const std::string reinforcement = arrangementText(t->catalogue, 30, false);
    // The wording comes from the function itself, so an empty result would let a blank cell pass
    // as the expected one.
    ASSERT_FALSE(reinforcement.empty());
    // Member 202 has no design record and keeps only its number and a tab; 201 has a record but no
    // group and is marked missed. The path and the headings end in a lone carriage return, the
    // rows in a full line break.
    EXPECT_EQ(columnsText(t->project, t->rows, t->catalogue),
              "    /models/tower.anl\r"
              "Node\tColumn \t  L (mm) \t  B (mm) \t D (mm) \t Area (mm\u00b2) \t Dia (mm) \t "
              "Space (mm) \r"
              "\r\n"
              "11\t101\t3000\t300\t450\t1710.5\t8\t190\t     C7 \t"
                  + reinforcement
                  + "\r\n"
                    " \t102\t3000\t300\t450\t2100\t10\t150\t\r\n"
                    " \t103\t2999.5\t300\t450\t1234.567\t8\t200\t\r\n"
                    "\r\n"
                    "21\t201\t0.3333333\t230\t230\t500\t8\t200\tmissed\r\n"
                    " \t202\t\r\n"
                    "\r\n"
                    "31\t301\t3000\t450\t0\t1000\t8\t175\t     O2\t 6 - 16 (1206)\r\n"
                    " \t302\t3000\t450\t0\t1000\t8\t175\t\r\n");
}

TEST(ColumnsText, AGroupOutsideTheTablesIsMissed)
{
    auto t = sampleTables();
    t->project.designRec[1][rec::rowNo] = 16; // past the size rows
    t->project.colRec[3][rec::barDia] = 20; // no circular group of 6 x 20
    const std::string text = columnsText(t->project, t->rows, t->catalogue);
    EXPECT_NE(text.find("11\t101\t3000\t300\t450\t1710.5\t8\t190\tmissed\r\n"), std::string::npos);
    // Unlike a rectangular column, a circular one without a group is not marked missed: its row
    // ends after the spacing.
    EXPECT_NE(text.find("31\t301\t3000\t450\t0\t1000\t8\t175\t\r\n"), std::string::npos);
}

TEST(ColumnsText, AMemberNumberThatIsNoWholeNumberFillsNoRow)
{
    auto t = sampleTables();
    addRecord(t->project, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    // 202.5 would turn into 202 if it were truncated, and converting a float beyond the range of
    // the integer type is undefined behaviour in C++. The row of 202 has to look as it does
    // without a record.
    for (const float stored : {202.5f, 1e10f, -1e10f}) {
        t->project.designRec[t->project.nDesign][rec::memberNo] = stored;
        EXPECT_NE(columnsText(t->project, t->rows, t->catalogue).find(" \t202\t\r\n"),
                  std::string::npos)
            << stored;
    }
}

TEST(ColumnsText, EmptyTablesGiveTheHeadingsOnly)
{
    const auto t = std::make_unique<Tables>();
    t->project.anlPath = "a.anl";
    EXPECT_EQ(columnsText(t->project, t->rows, t->catalogue),
              "    a.anl\rNode\tColumn \t  L (mm) \t  B (mm) \t D (mm) \t Area (mm\u00b2) \t Dia "
              "(mm) \t Space (mm) \r");
}

// A path with a line break and a Latin-1 byte stays one cell of valid
// UTF-8, and every row below it stays where it was.
TEST(WriteColumnsSheet, ThePathIsOneCellOfValidUtf8)
{
    auto t = sampleTables();
    Workbook plain;
    writeColumnsSheet(plain, t->project, t->rows, t->catalogue);
    // The byte e9 is not valid UTF-8 here and becomes U+FFFD; line feed and carriage return become
    // their visible symbols, U+240A and U+240D. Left as they are, the breaks would split the path
    // over several rows.
    t->project.anlPath = "/models/caf\xe9\ntower\r.anl";
    Workbook odd;
    writeColumnsSheet(odd, t->project, t->rows, t->catalogue);
    const Workbook::Sheet& sheet = odd.sheet(1);
    EXPECT_EQ(sheet.cells.at({1, 1}).text,
              "    /models/caf\xef\xbf\xbd\xe2\x90\x8atower\xe2\x90\x8d.anl");
    EXPECT_EQ(sheet.cells.size(), plain.sheet(1).cells.size());
    EXPECT_EQ(sheet.borders, plain.sheet(1).borders);
    EXPECT_EQ(sheet.cells.at({4, 9}).text, "     C7 ");
}

TEST(WriteColumnsSheet, PastesTheTextAndSetsWidthsAlignmentsAndBoxes)
{
    auto t = sampleTables();
    // Nothing sets colLevel for column 4, so its rows are 0, and row 0 is not on the sheet.
    t->project.nCols = 4; // a column without governing rows gets no box
    Workbook book;
    writeColumnsSheet(book, t->project, t->rows, t->catalogue);
    const Workbook::Sheet& sheet = book.sheet(1);

    EXPECT_EQ(sheet.cells.at({1, 1}).text, "    /models/tower.anl");
    EXPECT_EQ(sheet.cells.at({2, 8}).text, " Space (mm) ");
    // Row 3 is the blank line before the first column line, and an empty field makes no cell.
    EXPECT_EQ(sheet.cells.count({3, 1}), 0u);
    EXPECT_TRUE(sheet.cells.at({4, 1}).numeric);
    EXPECT_EQ(sheet.cells.at({4, 9}).text, "     C7 ");
    EXPECT_EQ(sheet.cells.at({5, 1}).text, " ");
    EXPECT_EQ(sheet.cells.at({11, 10}).text, " 6 - 16 (1206)");

    // Column J is one character wider than its longest text.
    const std::map<int, double> widths {{1, 5},  {2, 10}, {3, 10}, {4, 10}, {5, 10},
                                        {6, 10}, {7, 10}, {8, 10}, {9, 5},  {10, 15}};
    // The text of cell (11, 10) has 14 characters, hence 15. The other widths do not follow the
    // text: the C7 cell holds 8 characters in a column of width 5.
    EXPECT_EQ(sheet.columnWidth, widths);
    EXPECT_EQ(sheet.format(1, 1).align, HAlign::general);
    EXPECT_EQ(sheet.format(1, 8).align, HAlign::general);
    EXPECT_EQ(sheet.format(2, 4).align, HAlign::centre);
    EXPECT_EQ(sheet.format(4, 2).align, HAlign::centre);
    EXPECT_EQ(sheet.format(4, 8).align, HAlign::centre);
    EXPECT_EQ(sheet.format(4, 3).align, HAlign::general);

    std::vector<std::pair<int, int>> boxed;
    for (const auto& [place, edges] : sheet.borders) {
        EXPECT_TRUE(edges[1] && edges[2] && edges[3] && edges[4]);
        boxed.push_back(place);
    }
    const std::vector<std::pair<int, int>> expected {{5, 6}, {5, 7},  {5, 8},  {8, 6}, {8, 7},
                                                     {8, 8}, {11, 6}, {11, 7}, {12, 8}};
    // The comparison depends on order: places are listed by row, then by column.
    EXPECT_EQ(boxed, expected);
}

namespace {

// The sample tables with confining figures on members 101, 102 and 301.
std::unique_ptr<Tables> confiningTables()
{
    auto t = sampleTables();
    Project& p = t->project;
    // One triple per design record, copied into three neighbouring fields from confDia on:
    // diameter, spacing and length. Zeros stand for no figures, as for members 103 and 201.
    const float hoops[][3] = {{10, 100, 600}, {10, 90, 600}, {0, 0, 0}, {0, 0, 0}, {8, 85, 450.5f}};
    for (int i = 1; i <= 5; ++i)
        for (int f = 0; f < 3; ++f)
            p.designRec[static_cast<std::size_t>(i)][static_cast<std::size_t>(rec::confDia + f)] =
                hoops[i - 1][f];
    // Elements 4 to 6 do for columns K to M what 1 to 3 do for F to H. The spacing box goes to row
    // 5, with 90 against 100, while diameter and length stay in row 4.
    p.colLevel[1] = {0, 5, 5, 5, 4, 5, 4};
    p.colLevel[3] = {0, 11, 11, 12, 11, 11, 11};
    return t;
}

} // namespace

TEST(ColumnsText, ConfiningFiguresStandInColumnsKToM)
{
    const auto t = confiningTables();
    const std::string reinforcement = arrangementText(t->catalogue, 30, false);
    EXPECT_EQ(columnsText(t->project, t->rows, t->catalogue),
              "    /models/tower.anl\r"
              "Node\tColumn \t  L (mm) \t  B (mm) \t D (mm) \t Area (mm\u00b2) \t Dia (mm) \t "
              "Space (mm) \t\t\tConf. Dia (mm)\tConf. Space (mm)\tConf. L (mm)\r"
              "\r\n"
              "11\t101\t3000\t300\t450\t1710.5\t8\t190\t     C7 \t"
                  + reinforcement
                  + "\t10\t100\t600\r\n"
                    " \t102\t3000\t300\t450\t2100\t10\t150\t\t\t10\t90\t600\r\n"
                    " \t103\t2999.5\t300\t450\t1234.567\t8\t200\t\r\n"
                    "\r\n"
                    "21\t201\t0.3333333\t230\t230\t500\t8\t200\tmissed\r\n"
                    " \t202\t\r\n"
                    "\r\n"
                    "31\t301\t3000\t450\t0\t1000\t8\t175\t     O2\t 6 - 16 (1206)\t8\t85\t450.5\r\n"
                    " \t302\t3000\t450\t0\t1000\t8\t175\t\r\n");
}

TEST(WriteColumnsSheet, BoxesTheGoverningConfiningFigures)
{
    auto t = confiningTables();
    Workbook book;
    writeColumnsSheet(book, t->project, t->rows, t->catalogue);
    const Workbook::Sheet& sheet = book.sheet(1);
    EXPECT_EQ(sheet.cells.at({2, 11}).text, "Conf. Dia (mm)");
    EXPECT_EQ(sheet.cells.at({2, 12}).text, "Conf. Space (mm)");
    EXPECT_EQ(sheet.cells.at({2, 13}).text, "Conf. L (mm)");
    EXPECT_EQ(sheet.cells.at({5, 12}).number, 90);
    EXPECT_EQ(sheet.cells.count({6, 11}), 0u);
    EXPECT_EQ(sheet.format(4, 12).align, HAlign::centre);

    std::vector<std::pair<int, int>> boxed;
    for (const auto& [place, edges] : sheet.borders)
        boxed.push_back(place);
    // Column 2 (member 201) has no confining figures and gets no K to M box.
    const std::vector<std::pair<int, int>> expected {
        {4, 11}, {4, 13}, {5, 6},  {5, 7},   {5, 8},   {5, 12},  {8, 6}, {8, 7},
        {8, 8},  {11, 6}, {11, 7}, {11, 11}, {11, 12}, {11, 13}, {12, 8}};
    EXPECT_EQ(boxed, expected);
}
