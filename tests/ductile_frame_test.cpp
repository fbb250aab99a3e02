#include "batch/summary_json.h"
#include "cad/cad_drawing.h"
#include "draw/recording_surface.h"
#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "output/drawing/cad_schedule.h"
#include "output/pictures/groups_sheet.h"
#include "output/sheets/columns_sheet.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// One two-storey building of four column lines (A, B 400 x 600, C 300 x 450,
// D a circular 450), designed with ductile detailing and with the classic
// blocks; the upper storey needs more steel than the lower.

namespace {

std::string fixture(const char* name)
{
    return (testDataFolder() / name).string();
}

std::unique_ptr<Tables> started(const char* name)
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, fixture(name));
    return tables;
}

std::unique_ptr<Tables> ductile()
{
    return started("ductile_frame.anl");
}

std::unique_ptr<Tables> classic()
{
    return started("classic_frame.anl");
}

// The summary the batch run prints.
nlohmann::json summaryOf(const char* name)
{
    const auto tables = started(name);
    numberGroups(tables->rows);
    std::ostringstream out;
    writeSummary(*tables, out);
    return nlohmann::json::parse(out.str());
}

std::vector<float> confOf(const DesignRow& row)
{
    return {row[rec::confDia], row[rec::confSpacing], row[rec::confLength]};
}

std::vector<std::string> printedTexts(Tables& tables)
{
    RecordingSurface surface;
    numberGroups(tables.rows);
    writeGroupsSheet(surface, 10, tables.project, tables.rows, tables.catalogue, {});
    std::vector<std::string> texts;
    for (const auto& op : surface.opsOf("print"))
        texts.push_back(op.text);
    return texts;
}

// The texts of the drawing's group schedule.
// The texts of the drawing's schedule, one after the other with a blank
// between, so that a callout broken over a cell's lines reads whole.
std::string scheduleText(const Tables& tables)
{
    CadDrawing drawing;
    drawCadSchedule(drawing, tables.project, tables.rows, tables.catalogue, 0, 0);
    std::string text;
    for (const CadDrawing::Text& t : drawing.texts())
        text += t.text + " ";
    return text;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST(DuctileFrame, ReadsEveryBlockAndCondensesEachLine)
{
    const auto s = ductile();
    const Project& p = s->project;
    ASSERT_EQ(p.nDesign, 8);
    EXPECT_EQ(p.missedMembers, "");
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(p.blockCode[i], BlockCode::is13920) << i;
    EXPECT_EQ(p.designCode, "IS 13920");
    // The block with an ERROR: line and the one with a WARNING are kept whole.
    EXPECT_EQ(confOf(p.designRec[3]), (std::vector<float> {8, 75, 450}));
    EXPECT_EQ(confOf(p.designRec[6]), (std::vector<float> {8, 100, 650}));

    ASSERT_EQ(p.nCols, 4);
    // Lines A to D: the upper storey's steel and bars, the smallest tie and
    // confining spacings, the largest hoop and the longest length.
    const struct {
        float reqSteel, nBars, tieSpacing;
        std::vector<float> conf;
        LevelRow levels;
    } lines[] = {
        {2150, 12, 160, {10, 90, 600}, {0, 5, 4, 4, 4, 5, 4}},
        {2140, 12, 150, {8, 100, 650}, {0, 8, 7, 7, 7, 7, 8}},
        {1290, 8, 190, {8, 75, 500}, {0, 11, 10, 10, 10, 10, 11}},
        {1510, 8, 180, {10, 85, 450}, {0, 14, 13, 14, 14, 13, 13}},
    };
    for (int c = 1; c <= 4; ++c) {
        const auto& want = lines[c - 1];
        EXPECT_EQ(p.colRec[c][rec::reqSteel], want.reqSteel) << c;
        EXPECT_EQ(p.colRec[c][rec::nBars], want.nBars) << c;
        EXPECT_EQ(p.colRec[c][rec::tieSpacing], want.tieSpacing) << c;
        EXPECT_EQ(confOf(p.colRec[c]), want.conf) << c;
        EXPECT_EQ(p.colLevel[c], want.levels) << c;
    }

    // A and B share a group: B's closer ties, A's closer hoop with its
    // diameter, B's longer length. D is the circular group.
    const SizeRow& row = s->rows.sizeRow[2];
    ASSERT_EQ(row.sizeD, 600);
    ASSERT_EQ(row.candCount[1], 2);
    EXPECT_EQ(row.candTie[1][1], 150);
    EXPECT_EQ((std::vector<int16_t> {row.candConf[0][1], row.candConf[1][1], row.candConf[2][1]}),
              (std::vector<int16_t> {10, 90, 650}));
    ASSERT_EQ(p.nCircGroups, 1);
    EXPECT_EQ(p.circGroup[1].confDia, 10);
    EXPECT_EQ(p.circGroup[1].confSpacing, 85);
    EXPECT_EQ(p.circGroup[1].confLength, 450);
}

TEST(DuctileFrame, TheClassicBuildingHasTheSameSteelBarsAndTies)
{
    const auto d = ductile();
    const auto c = classic();
    const Project& pd = d->project;
    const Project& pc = c->project;
    EXPECT_EQ(pc.designCode, "IS 456");
    EXPECT_FALSE(hasConfiningData(pc));
    ASSERT_EQ(pc.nDesign, pd.nDesign);
    ASSERT_EQ(pc.nCols, pd.nCols);
    for (int i = 1; i <= pd.nDesign; ++i) {
        EXPECT_TRUE(std::equal(pc.designRec[i].begin(), pc.designRec[i].begin() + rec::confDia,
                               pd.designRec[i].begin()))
            << i;
        EXPECT_EQ(pc.blockCode[i], BlockCode::is456) << i;
    }
    for (int k = 1; k <= pd.nCols; ++k) {
        EXPECT_TRUE(std::equal(pc.colRec[k].begin(), pc.colRec[k].begin() + rec::confDia,
                               pd.colRec[k].begin()))
            << k;
        EXPECT_TRUE(std::equal(pc.colLevel[k].begin(), pc.colLevel[k].begin() + level::rowConfDia,
                               pd.colLevel[k].begin()))
            << k;
        EXPECT_EQ(pc.colLevel[k][level::rowConfDia], 0) << k;
    }
    for (int r = 1; r <= d->rows.nRows; ++r) {
        EXPECT_EQ(c->rows.sizeRow[r].candCount, d->rows.sizeRow[r].candCount) << r;
        EXPECT_EQ(c->rows.sizeRow[r].candTie, d->rows.sizeRow[r].candTie) << r;
    }
}

TEST(DuctileFrame, EveryOutputShowsTheConfiningFigures)
{
    const auto d = ductile();
    numberGroups(d->rows);
    const std::string text = columnsText(d->project, d->rows, d->catalogue);
    EXPECT_NE(text.find("\tConf. Dia (mm)\tConf. Space (mm)\tConf. L (mm)\r"), std::string::npos);
    // Member 5, the upper storey of line A: its own hoop in K to M.
    EXPECT_NE(text.find(" \t5\t3200\t400\t600\t2150\t8\t180\t\t\t10\t90\t600\r\n"),
              std::string::npos)
        << text;

    // The groups' hoops as scheduled: the file's 10 at 90 (A and B) and 8
    // at 75 (line C) closed to 70, as 6 x their 12 mm bars allows 72.
    const std::vector<std::string> printed = printedTexts(*d);
    EXPECT_TRUE(contains(printed, "conf. 10 mm - 70 c/c")); // the A and B group
    EXPECT_TRUE(contains(printed, "over 650"));
    EXPECT_TRUE(contains(printed, "conf. 8 mm - 70 c/c")); // line C
    EXPECT_TRUE(contains(printed, "conf. 10 mm - 85 c/c")); // the circular group

    const std::string schedule = scheduleText(*d);
    EXPECT_NE(schedule.find(" 10\u00D8 @ 70 c/c over 650 from each joint face "), std::string::npos)
        << schedule;
    EXPECT_NE(schedule.find(" 10\u00D8 @ 85 c/c over 450 from each joint face "), std::string::npos)
        << schedule;

    const nlohmann::json j = summaryOf("ductile_frame.anl");
    EXPECT_EQ(j["designCode"], "IS 13920");
    EXPECT_EQ(j["designRec"][0].size(), 14u);
    EXPECT_EQ(j["colLevel"][0].size(), 3u);
    EXPECT_EQ(j["designConf"][2], (nlohmann::json {8, 75, 450}));
    EXPECT_EQ(j["colConf"][0], (nlohmann::json {10, 90, 600}));
    EXPECT_EQ(j["colConfLevel"][3], (nlohmann::json {14, 13, 13}));
    EXPECT_EQ(j["sizeRows"][1]["candConf"][0], (nlohmann::json {10, 90, 650}));
    EXPECT_EQ(j["circGroup"][0]["confSpacing"], 85);
}

TEST(DuctileFrame, TheClassicBuildingShowsNoConfiningFigures)
{
    const auto c = classic();
    numberGroups(c->rows);
    const std::string text = columnsText(c->project, c->rows, c->catalogue);
    EXPECT_EQ(text.find("Conf."), std::string::npos);
    EXPECT_NE(text.find("\t Space (mm) \r\r\n"), std::string::npos);
    for (const std::string& printed : printedTexts(*c))
        EXPECT_NE(printed.rfind("conf.", 0), 0u) << printed;
    EXPECT_EQ(scheduleText(*c).find(" from each joint face "), std::string::npos);

    const nlohmann::json j = summaryOf("classic_frame.anl");
    EXPECT_EQ(j["designCode"], "IS 456");
    for (const char* key : {"designConf", "colConf", "colConfLevel"})
        EXPECT_FALSE(j.contains(key)) << key;
    EXPECT_FALSE(j["sizeRows"][0].contains("candConf"));
    EXPECT_FALSE(j["circGroup"][0].contains("confDia"));
}

// Confining figures that are no hoop withdraw their block as undesigned:
// its column keeps the hoops of its other storeys, never a 0 from it.
TEST(DuctileFrame, AStoreyWithUnreadableConfiningFiguresIsUndesigned)
{
    const std::string original = readWholeFile(fixture("ductile_frame.anl"));
    // Member 5 (the upper storey of line A) is read from its header on.
    const size_t block5 = original.find("C O L U M N   N O.      5");
    ASSERT_NE(block5, std::string::npos);
    const struct {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"a zero spacing", "@  90 mm c/c", "@   0 mm c/c"},
        {"a missing spacing", "@  90 mm c/c", "@ see below"},
        {"a spacing that rounds to 0", "@  90 mm c/c", "@ 0.4 mm c/c"},
        {"half a millimetre, rounded to even", "@  90 mm c/c", "@ 0.5 mm c/c"},
        {"a negative spacing", "@  90 mm c/c", "@ -90 mm c/c"},
        {"a zero diameter", "Provide 10 mm dia. rectangular", "Provide  0 mm dia. rectangular"},
        {"a negative length", "over a length   600.0 mm", "over a length  -450.0 mm"},
        {"no length line", "over a length   600.0 mm", "              600.0 mm"},
    };
    const std::filesystem::path folder = freshTestFolder("unreadable-confining");
    for (const auto& c : cases) {
        std::string text = original;
        const size_t at = text.find(c.from, block5);
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        const std::filesystem::path path = folder / "spoiled.anl";
        writeWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
        auto tables = std::make_unique<Tables>();
        startUp(*tables, path.string());
        const Project& p = tables->project;
        EXPECT_EQ(p.nDesign, 7) << c.what;
        ASSERT_EQ(p.undesignedBlocks.size(), 1u) << c.what;
        EXPECT_EQ(p.undesignedBlocks[0].memberNo, 5) << c.what;
        EXPECT_EQ(p.undesignedBlocks[0].reason, "confining reinforcement unreadable") << c.what;
        EXPECT_EQ(p.undesignedBlocks[0].line, 152) << c.what;
        EXPECT_EQ(p.missedMembers, " 5") << c.what;
        // Line A keeps the hoop of member 1 alone.
        EXPECT_EQ(confOf(p.colRec[1]), (std::vector<float> {10, 100, 600})) << c.what;
        for (int col = 1; col <= p.nCols; ++col)
            for (const float figure : confOf(p.colRec[col]))
                EXPECT_GT(figure, 0) << c.what << ", column " << col;
    }
}
