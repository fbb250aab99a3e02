#include "output/pictures/groups_sheet.h"

#include "draw/recording_surface.h"
#include "grouping/group_numbering.h"
#include "grouping_fixture.h"
#include "reinforcement/arrangement_text.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using Floats = std::vector<float>;

struct GroupsFixture : TestTables {

    // A size row whose candidates carry these column counts.
    SizeRow& addRow(int16_t b, int16_t d, std::vector<int16_t> counts)
    {
        SizeRow& row = rows.sizeRow[++rows.nRows];
        row.sizeB = b;
        row.sizeD = d;
        for (int16_t count : counts) {
            const int16_t k = ++row.nCand;
            row.candCount[k] = count;
            row.candArr[k] = static_cast<int16_t>(10 * k);
            row.candArea[k] = 1257;
            row.candTie[0][k] = 8;
            row.candTie[1][k] = 190;
            row.schedTie[0][k] = 8; // the group's tie as the assignment schedules it
            row.schedTie[1][k] = 190;
            std::string cols = "M";
            cols += std::to_string(rows.nRows) + "." + std::to_string(k);
            row.candCols[k] = cols;
        }
        return row;
    }

    void addCircGroup(int16_t dia, int16_t area, std::string cols)
    {
        // The fixed figures print as "8 - 16 Ø" and "8 mm - 200 c/c". Confining figures are not
        // given here; the test that needs them sets them afterwards.
        project.circGroup[++project.nCircGroups] = {dia, area, 16, 8, 8, 200, std::move(cols)};
    }

    // The Groups picture of the groups numbered as the export numbers them.
    std::vector<std::string> write(RecordingSurface& surface, int16_t cellMargin,
                                   const ShowMessage& show = {})
    {
        numberGroups(rows);
        return writeGroupsSheet(surface, cellMargin, project, rows, catalogue, show);
    }
};

// Gives the first print of exactly this text, or null. Where several cells print the same line,
// such as equal ties, the earliest one counts.
const RecordingSurface::Op* findPrint(const RecordingSurface& surface, const std::string& text)
{
    for (const auto& op : surface.ops()) {
        if (op.kind == "print" && op.text == text)
            return &op;
    }
    return nullptr;
}

Floats printedAt(const RecordingSurface& surface, const std::string& text)
{
    const auto* op = findPrint(surface, text);
    return op ? op->args : Floats {};
}

// Gives candidate k of the row confining hoops: diameter, spacing, length.
void setHoops(SizeRow& row, int16_t k, const std::array<int16_t, 3>& hoops)
{
    for (size_t f = 0; f < hoops.size(); ++f)
        row.candConf[f][k] = row.schedHoop[f][k] = hoops[f];
}

} // namespace

TEST(WriteGroupsSheet, ThreeRowsAndTwoCircularGroups)
{
    GroupsFixture sheet;
    sheet.addRow(230, 450, {3, 0, 2}).groupNo[2] = 7;
    sheet.addRow(300, 300, {0});
    sheet.addRow(300, 600, {1});
    sheet.addCircGroup(450, 1608, "21  22");
    sheet.addCircGroup(0, 1206, "23");
    sheet.project.anlPath = "/models/office.anl";
    RecordingSurface surface;
    const auto shown = sheet.write(surface, 10);

    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(surface.width(), 1279);
    EXPECT_EQ(surface.height(), 340);
    const SizeRow& row1 = sheet.rows.sizeRow[1];
    EXPECT_EQ(row1.groupNo[1], 1);
    EXPECT_EQ(row1.groupNo[2], 7); // no columns, no number
    EXPECT_EQ(row1.groupNo[3], 2);
    EXPECT_EQ(sheet.rows.sizeRow[3].groupNo[1], 3);

    // Cells from x = 89 on, 100 apart, sketches' top at 50.
    EXPECT_EQ(printedAt(surface, "230 X 450"), (Floats {19, 35}));
    EXPECT_EQ(printedAt(surface, "c1"), (Floats {44, 80}));
    EXPECT_EQ(printedAt(surface, "c2"), (Floats {144, 80}));
    EXPECT_EQ(printedAt(surface, "c3"), (Floats {244, 80}));
    EXPECT_EQ(printedAt(surface, "300 X 600"), (Floats {219, 35}));
    EXPECT_EQ(printedAt(surface, "1257 (1.21%)"), (Floats {9, 127}));
    EXPECT_EQ(printedAt(surface, "3"), (Floats {83, 127})); // ends at cellX
    EXPECT_EQ(printedAt(surface, "8 mm - 190 c/c"), (Floats {14, 160}));
    EXPECT_EQ(printedAt(surface, arrangementText(sheet.catalogue, 10, true)), (Floats {14, 145}));

    EXPECT_EQ(printedAt(surface, "O1"), (Floats {344, 60}));
    EXPECT_EQ(printedAt(surface, "O2"), (Floats {444, 60}));
    EXPECT_EQ(printedAt(surface, "450"), (Floats {339, 35}));
    EXPECT_EQ(printedAt(surface, "8 - 16 \u00d8"), (Floats {334, 85}));
    EXPECT_EQ(printedAt(surface, "1608 (1.01%)"), (Floats {324, 127}));
    EXPECT_EQ(printedAt(surface, "1206 (0%)"), (Floats {424, 127})); // no diameter read
    EXPECT_EQ(printedAt(surface, "8 mm - 200 c/c"), (Floats {324, 150}));
    const auto circles = surface.opsOf("circle");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].args, (Floats {351.5f, 87.5f, 37.5f}));

    EXPECT_EQ(printedAt(surface, "C1  M1.1"), (Floats {25, 200}));
    EXPECT_EQ(printedAt(surface, "C2  M1.3"), (Floats {25, 220}));
    EXPECT_EQ(printedAt(surface, "C3  M3.1"), (Floats {25, 240}));
    EXPECT_EQ(printedAt(surface, "O1  21  22"), (Floats {25, 260}));
    EXPECT_EQ(printedAt(surface, "O2  23"), (Floats {25, 280}));
    EXPECT_EQ(printedAt(surface, "/models/office.anl"), (Floats {10, 10}));
    EXPECT_EQ(surface.ops().back().text, "/models/office.anl");
    EXPECT_EQ(surface.opsOf("box").size(), 3u); // one sketch per rectangular group
    for (const auto& op : surface.ops())
        EXPECT_EQ(op.colour, (Rgb {0, 0, 0}));
}

TEST(WriteGroupsSheet, PictureHeightByCellLines)
{
    struct Case {
        int groups;
        int height;
    };
    for (const Case c :
         {Case {0, 90}, Case {1, 260}, Case {12, 480}, Case {13, 650}, Case {25, 1040}}) {
        GroupsFixture sheet;
        sheet.addRow(300, 300, std::vector<int16_t>(static_cast<size_t>(c.groups), 1));
        RecordingSurface surface;
        sheet.write(surface, 5);
        EXPECT_EQ(surface.height(), c.height) << c.groups;
    }
}

TEST(WriteGroupsSheet, CellsPerLineDependOnTheMargin)
{
    GroupsFixture sheet;
    sheet.addRow(300, 300, std::vector<int16_t>(14, 1));
    RecordingSurface flush;
    sheet.write(flush, 0);
    EXPECT_EQ(printedAt(flush, "c13"), (Floats {1234, 80})); // cellX 1279 still fits
    EXPECT_EQ(printedAt(flush, "c14"), (Floats {34, 230}));

    RecordingSurface margin;
    sheet.write(margin, 1);
    EXPECT_EQ(printedAt(margin, "c13"), (Floats {35, 230}));
}

TEST(WriteGroupsSheet, MissedLinesFollowTheirMessages)
{
    GroupsFixture sheet;
    sheet.addRow(230, 450, {1}).missedCols = "5  6  ";
    sheet.addRow(300, 300, {0}).missedCols = "9  ";
    sheet.project.missedMembers = "40  41";
    RecordingSurface surface;
    std::vector<size_t> opsWhenShown;
    const auto shown = sheet.write(
        surface, 0, [&](const std::string&) { opsWhenShown.push_back(surface.ops().size()); });

    EXPECT_EQ(shown,
              (std::vector<std::string> {"Missed Columns 5  6  9  ", "Missed Members 40  41"}));
    EXPECT_EQ(printedAt(surface, shown[0]), (Floats {25, 220}));
    EXPECT_EQ(printedAt(surface, shown[1]), (Floats {25, 240}));
    ASSERT_EQ(opsWhenShown.size(), 2u);
    // Each message is shown before its line is printed.
    EXPECT_EQ(surface.ops()[opsWhenShown[0]].text, shown[0]);
    EXPECT_EQ(surface.ops()[opsWhenShown[1]].text, shown[1]);
}

// A long missed list is broken between its entries into lines within the
// picture, which grows by those lines; a short one keeps its one line (the
// test above).
TEST(WriteGroupsSheet, ALongMissedListWrapsWithinThePicture)
{
    GroupsFixture sheet;
    SizeRow& row = sheet.addRow(230, 450, {1});
    for (int c = 0; c < 26; ++c)
        row.missedCols +=
            "   " + std::to_string(1001 + c) + " ( " + std::to_string(2300 + c) + " )";
    for (int m = 0; m < 120; ++m)
        sheet.project.missedMembers += " " + std::to_string(500 + m);
    RecordingSurface surface;
    std::vector<std::string> shown;
    const auto returned =
        sheet.write(surface, 0, [&](const std::string& text) { shown.push_back(text); });
    EXPECT_EQ(returned, shown); // whole, not in lines
    ASSERT_EQ(shown.size(), 2u);

    // The lines of each message, in order below the list line of the group.
    std::vector<RecordingSurface::Op> lines;
    for (const auto& op : surface.opsOf("print"))
        if (op.args[1] >= 220)
            lines.push_back(op);
    std::string joined;
    std::size_t columnLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        EXPECT_EQ(line.args, (Floats {25, 220 + 20 * static_cast<float>(i)})) << line.text;
        EXPECT_LE(line.args[0] + surface.textWidth(line.text), 1279 - 25) << line.text;
        if (line.text.rfind("Missed Members ", 0) == 0) {
            EXPECT_EQ(joined, shown[0]);
            columnLines = i;
            joined.clear();
        }
        // Each line after a message's first starts with an entry.
        if (!joined.empty()) {
            EXPECT_TRUE(line.text.rfind("   1", 0) == 0 || line.text.rfind(" 5", 0) == 0)
                << line.text;
        }
        joined += line.text;
    }
    EXPECT_EQ(joined, shown[1]);
    // 26 entries of 16 characters, 6 pixels each, take three lines of 1229
    // pixels (204 characters), and 120 members of 4 three more.
    EXPECT_EQ(columnLines, 3u);
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(surface.height(), 260 + 20 * 4);
}

// A group of many columns lists them on as many lines as they need, each
// line after its first starting with a column; the lists below move down.
TEST(WriteGroupsSheet, AGroupOfManyColumnsListsThemWithinThePicture)
{
    GroupsFixture sheet;
    SizeRow& row = sheet.addRow(230, 450, {40, 1});
    std::string many;
    for (int c = 0; c < 40; ++c)
        many += "  " + std::to_string(101 + c) + " ( " + std::to_string(1250 + c) + " )";
    row.candCols[1] = many;
    sheet.addCircGroup(500, 1608, many);
    RecordingSurface surface;
    sheet.write(surface, 0);

    std::vector<RecordingSurface::Op> lines;
    for (const auto& op : surface.opsOf("print"))
        if (op.args[0] == 25 && op.args[1] >= 200)
            lines.push_back(op);
    std::vector<std::string> lists(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        EXPECT_EQ(line.args[1], 200 + 20 * static_cast<float>(i)) << line.text;
        EXPECT_LE(line.args[0] + surface.textWidth(line.text), 1279 - 25) << line.text;
        if (i > 0 && line.text.rfind("  ", 0) != 0)
            lists.emplace_back();
        lists.back() += line.text;
    }
    EXPECT_EQ(lists, (std::vector<std::string> {"C1  " + many, "C2  M1.2", "O1  " + many}));
    // 40 columns of 14 characters, 6 pixels each, take three lines of 1229
    // pixels (204 characters) in each of the two long lists.
    EXPECT_EQ(lines.size(), 7u);
    // The lists start at 200, one line per group, 40 below them.
    EXPECT_EQ(surface.height(), 200 + 20 * 3 + 40 + 20 * 4);
}

TEST(WriteGroupsSheet, ConfiningHoopsStandBelowTheTiesInTallerCellLines)
{
    GroupsFixture sheet;
    // Some design record has confining figures: the picture shows them.
    sheet.project.nDesign = 1;
    sheet.project.designRec[1][rec::confSpacing] = 75;
    SizeRow& row = sheet.addRow(300, 450, std::vector<int16_t>(13, 1));
    setHoops(row, 1, {8, 75, 500});
    setHoops(row, 13, {10, 100, 600});
    sheet.addCircGroup(450, 1608, "21");
    sheet.project.circGroup[1].confDia = 8;
    sheet.project.circGroup[1].confSpacing = 85;
    sheet.project.circGroup[1].confLength = 450;
    RecordingSurface surface;
    sheet.write(surface, 10);

    // 14 cells in two lines 165 apart: listTop 380.
    EXPECT_EQ(surface.height(), 380 + 20 * 14 + 40);
    EXPECT_EQ(printedAt(surface, "conf. 8 mm - 75 c/c"), (Floats {11, 173}));
    EXPECT_EQ(printedAt(surface, "over 500"), (Floats {11, 186}));
    EXPECT_EQ(printedAt(surface, "c13"), (Floats {44, 245}));
    EXPECT_EQ(printedAt(surface, "conf. 10 mm - 100 c/c"), (Floats {11, 338}));
    // O1 is the second cell of the second line; its tie line stands at y + 100.
    EXPECT_EQ(printedAt(surface, "conf. 8 mm - 85 c/c"), (Floats {124, 328}));
    EXPECT_EQ(printedAt(surface, "over 450"), (Floats {124, 341}));
    // Candidates 2 to 12 have no hoop and show no confining lines.
    size_t confLines = 0;
    for (const auto& op : surface.ops())
        confLines += op.kind == "print" && op.text.rfind("conf. ", 0) == 0;
    EXPECT_EQ(confLines, 3u);

    // A line wider than its cell is printed smaller; the font then returns.
    const auto* wide = findPrint(surface, "conf. 10 mm - 100 c/c");
    ASSERT_NE(wide, nullptr);
    EXPECT_LT(wide->fontSize, 8.25f);
    EXPECT_FLOAT_EQ(wide->fontSize * 6 * 21, 8.25f * 92);
    EXPECT_EQ(findPrint(surface, "over 600")->fontSize, 8.25f);
}
