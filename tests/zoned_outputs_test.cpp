#include "batch/quantities_report.h"
#include "batch/summary_json.h"
#include "draw/recording_surface.h"
#include "files/file_layer.h"
#include "grouping/group_numbering.h"
#include "grouping/zone_steel.h"
#include "input/circ_groups.h"
#include "input/zones.h"
#include "output/pictures/groups_sheet.h"
#include "output/pictures/plan.h"
#include "output/sheets/columns_sheet.h"
#include "output/sheets/export_sequence.h"
#include "output/sheets/quantities_sheet.h"
#include "test_resources.h"
#include "zoned_model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The hand-worked zoning of the two-line frame (breaks at 6.5 and 12.5 m),
// its groups numbered as the export numbers them.
std::unique_ptr<Tables> zonedTables(const std::string& name,
                                    const std::vector<double>& breaks = {6.5, 12.5})
{
    auto s = zonedStartUp(writeModel(name, twoLines().text()), breaks);
    numberGroups(s->rows);
    return s;
}

// Column I (the group label) of every sheet row of the schedule that has one.
std::map<int, std::string> groupLabels(const std::string& text)
{
    std::map<int, std::string> labels;
    std::istringstream lines(text);
    std::string line;
    int row = 0;
    while (std::getline(lines, line, '\n')) {
        // rows 1 and 2 end with CR alone, the others with CR LF
        std::istringstream crRows(line);
        std::string piece;
        // A piece ending in CR yields no empty piece after it, so a CR LF line counts once, while
        // a line holding several CRs counts once for each. This keeps row equal to the sheet row.
        while (std::getline(crRows, piece, '\r')) {
            ++row;
            std::vector<std::string> cells;
            std::istringstream cellText(piece);
            for (std::string cell; std::getline(cellText, cell, '\t');)
                cells.push_back(cell);
            if (cells.size() > 8 && row > 2)
                labels[row] = cells[8];
        }
    }
    return labels;
}

// The rows of a sheet's border map that have edge e on column col.
std::set<int> rowsWithEdge(const std::map<std::pair<int, int>, std::array<bool, 5>>& borders,
                           int col, int e)
{
    std::set<int> rows;
    for (const auto& [place, edges] : borders)
        if (place.second == col && edges[static_cast<std::size_t>(e)])
            rows.insert(place.first);
    return rows;
}

// The group labels ("C3", "O1") the plan of a zone prints.
std::set<std::string> planLabels(const Tables& s, PlanAxes& axes, int16_t zone)
{
    RecordingSurface surface;
    makeColumns(surface, s.project, s.rows, s.catalogue, axes, zone);
    std::set<std::string> labels;
    for (const auto& op : surface.opsOf("print"))
        if (op.text.size() >= 2 && (op.text[0] == 'C' || op.text[0] == 'O')
            && std::isdigit(op.text[1]))
            labels.insert(op.text);
    return labels;
}

} // namespace

// Each zone's label stands on the row of that zone's key record (line A at
// sheet rows 4..9, line B at 11..16, member 201 without a design).
TEST(ZonedSchedule, LabelsEachZoneOnItsKeyRecordRow)
{
    const auto s = zonedTables("schedule-labels");
    const std::map<int, std::string> expected = {{4, "     C2 "},  {6, "     C3 "},
                                                 {8, "     C5 "},  {12, "     C1 "},
                                                 {13, "     C4 "}, {15, "     O1"}};
    EXPECT_EQ(groupLabels(columnsText(s->project, s->rows, s->catalogue)), expected);
}

TEST(ZonedSchedule, BoxesEachZoneAndMarksWhereAZoneEnds)
{
    struct Case {
        std::vector<double> breaks;
        std::set<int> area, tieDia, spacing, zoneEnds;
    };
    for (const Case& c : {Case {{6.5, 12.5},
                                {5, 6, 9, 12, 14, 15},
                                {5, 6, 8, 12, 13, 15},
                                {5, 7, 8, 12, 13, 16},
                                {5, 7, 12, 14}},
                          Case {{}, {5, 12}, {5, 12}, {7, 13}, {}}}) {
        const auto s = zonedTables("schedule-boxes", c.breaks);
        Workbook workbook;
        writeColumnsSheet(workbook, s->project, s->rows, s->catalogue);
        const Workbook::Sheet& sheet = workbook.sheet(1);
        EXPECT_EQ(rowsWithEdge(sheet.borders, 6, 4), c.area);
        EXPECT_EQ(rowsWithEdge(sheet.borders, 7, 1), c.tieDia);
        EXPECT_EQ(rowsWithEdge(sheet.borders, 8, 3), c.spacing);
        for (int col = 1; col <= 10; ++col) {
            EXPECT_EQ(rowsWithEdge(sheet.heavyBorders, col, 4), c.zoneEnds) << col;
            EXPECT_TRUE(rowsWithEdge(sheet.heavyBorders, col, 3).empty()) << col;
        }
        EXPECT_TRUE(rowsWithEdge(sheet.heavyBorders, 11, 4).empty());
    }
}

// Each zone's plan draws the columns of its lowest storey with their zone
// group marks; member 201 has no design and no mark.
TEST(ZonedLayout, DrawsEachZonesLowestStorey)
{
    const auto s = zonedTables("plans");
    const auto axes = std::make_unique<PlanAxes>();
    EXPECT_EQ(planLabels(*s, *axes, 1), (std::set<std::string> {"C2"}));
    EXPECT_EQ(planLabels(*s, *axes, 2), (std::set<std::string> {"C3", "C4"}));
    EXPECT_EQ(planLabels(*s, *axes, 3), (std::set<std::string> {"C5", "O1"}));
    // a drawing on axes that earlier drawings filled draws the same
    EXPECT_EQ(planLabels(*s, *axes, 1), (std::set<std::string> {"C2"}));
}

TEST(ZonedLayout, TheExportAddsOneLayoutSheetPerZone)
{
    REQUIRE_DRAWN_OUTPUTS();
    REQUIRE_TEST_RESOURCE(haveProgram("unzip"), "the program unzip");
    const std::string path = writeModel("export", twoLines().text());
    const auto out = freshTestFolder("zones-export-out") / "out.xlsx";
    std::vector<int> drawn;
    ExportPictures pictures;
    pictures.layout = [&](const Tables&) {
        drawn.push_back(1);
        return std::vector<uint8_t> {};
    };
    pictures.zoneLayout = [&](const Tables&, int16_t zone) {
        drawn.push_back(zone);
        return std::vector<uint8_t> {};
    };
    PosixFileLayer files;
    exportWorkbook(*zonedStartUp(path, {6.5, 12.5}), out.string(), files, RunDate {}, pictures, {});
    EXPECT_EQ(drawn, (std::vector<int> {1, 2, 3}));
    const std::string book = unzipMember(out, "xl/workbook.xml");
    std::vector<std::size_t> at;
    for (const char* name : {"\"Columns\"", "\"Groups\"", "\"Layout\"", "\"Layout Z2\"",
                             "\"Layout Z3\"", "\"Quantities\""})
        at.push_back(book.find(name));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << book;
    EXPECT_NE(at.back(), std::string::npos) << book;
}

TEST(ZonedSummary, ListsTheZonesAndTheZoneOfEachRow)
{
    const std::string path = writeModel("summary", twoLines().text());
    std::ostringstream out;
    writeSummary(*zonedStartUp(path, {6.5, 12.5}), out);
    const nlohmann::json summary = nlohmann::json::parse(out.str());
    const nlohmann::json& zoneList = summary.at("zones");
    const nlohmann::json expected = nlohmann::json::parse(R"([{"from": null, "to": 6.5, "rows": 2},
        {"from": 6.5, "to": 12.5, "rows": 1}, {"from": 12.5, "to": null, "rows": 1}])");
    ASSERT_EQ(zoneList.size(), 3u);
    double mainKg = 0;
    for (std::size_t z = 0; z < 3; ++z) {
        for (const char* key : {"from", "to", "rows"})
            EXPECT_EQ(zoneList[z].at(key), expected[z].at(key)) << z << key;
        mainKg += zoneList[z].at("mainKg").get<double>();
        EXPECT_GE(zoneList[z].at("mainKg").get<double>(),
                  zoneList[z].at("lightestKg").get<double>());
    }
    const nlohmann::json& building = summary.at("quantities").at("building");
    EXPECT_NEAR(mainKg, building.at("mainKg").get<double>(), 1e-9);
    std::vector<int> zones;
    for (const auto& row : summary.at("sizeRows"))
        zones.push_back(row.at("zone").get<int>());
    EXPECT_EQ(zones, (std::vector<int> {1, 1, 2, 3}));

    std::ostringstream plain;
    writeSummary(*zonedStartUp(path, {}), plain);
    const nlohmann::json one = nlohmann::json::parse(plain.str());
    EXPECT_FALSE(one.contains("zones"));
    EXPECT_FALSE(one.at("sizeRows").at(0).contains("zone"));
    EXPECT_FALSE(one.at("quantities").at("building").contains("zoningSavingKg"));
    // Without zones these column lines fail the storey checks, so the
    // lightest steel of the two covers other columns and the saving is not
    // known, with the reason; the quantities rows carry their zone too.
    EXPECT_TRUE(building.at("zoningSavingKg").is_null());
    EXPECT_EQ(building.at("zoningSavingUnknown").get<std::string>().rfind("without zones ", 0), 0u);
    std::vector<int> quantityZones;
    for (const auto& row : summary.at("quantities").at("rows"))
        quantityZones.push_back(row.at("zone").get<int>());
    EXPECT_EQ(quantityZones, zones);
}

TEST(ZonedCommand, SummaryWithZonesAndARefusedZoning)
{
    const auto folder = freshTestFolder("zones-command");
    const std::string model = writeModel("command", twoLines().text());
    const ProgramRun zoned =
        runCaught(shellQuote(colgroupBinary()) + " --zones 6.5,12.5 --summary " + shellQuote(model),
                  folder, "zoned");
    ASSERT_EQ(zoned.status, 0) << zoned.err;
    EXPECT_EQ(nlohmann::json::parse(zoned.out).at("zones").size(), 3u);
    const ProgramRun refused =
        runCaught(shellQuote(colgroupBinary()) + " --summary --zones=99 " + shellQuote(model),
                  folder, "refused");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "colgroup: The zone break 99 m does not lie strictly between the lowest and the "
              "highest storey level of the column lines, 0 m and 15.5 m.\n");
}

// On the example, three zones leave fewer columns missed for the storey
// checks than one (the columns get smaller going up). The lightest steel
// leaves those columns out, so the two buildings' lightest figures cover
// other columns and no saving is given: the Quantities sheet says why.
TEST(ZonedQuantities, ThreeZonesOfTheExampleAndTheirSaving)
{
    const auto zoned = zonedStartUp(examplePath().string(), {7.9, 14.3});
    const auto whole = zonedStartUp(examplePath().string(), {});
    const BuildingSteel zonedSteel = buildingSteel(zoned->project, zoned->heights, zoned->rows);
    const BuildingSteel wholeSteel = buildingSteel(whole->project, whole->heights, whole->rows);
    const double withZones = zonedSteel.all.lightestKg;
    const double without = wholeSteel.all.lightestKg;
    EXPECT_LT(zonedSteel.missed, wholeSteel.missed);
    const ZoningSaving saving =
        zoningSaving(zoned->project, zoned->heights, zoned->rows, zoned->catalogue);
    EXPECT_FALSE(saving.kg);
    EXPECT_LT(without, withZones);
    EXPECT_EQ(saving.unknown.rfind("without zones ", 0), 0u) << saving.unknown;

    double zoneSum = 0;
    for (int16_t z = 1; z <= 3; ++z)
        zoneSum += zoneSteel(zoned->project, zoned->heights, zoned->rows, z).lightestKg;
    EXPECT_NEAR(zoneSum, withZones, 1e-6);

    Workbook workbook;
    const int sheet = writeQuantitiesSheet(
        workbook, zoned->project, zoned->heights, zoned->rows, zoned->catalogue,
        barSchedule(zoned->project, zoned->rows, zoned->catalogue));
    std::vector<std::string> totals;
    std::string shown;
    for (const auto& [place, cell] : workbook.sheet(sheet).cells) {
        if (place.second != 1)
            continue;
        if (cell.text.rfind("Zone ", 0) == 0 || cell.text.rfind("Row Z3", 0) == 0)
            totals.push_back(cell.text);
        if (cell.text == "Zoning saves (lightest steel)")
            shown = workbook.sheet(sheet).cells.at({place.first, 13}).text;
    }
    EXPECT_EQ(totals.front(), "Row Z3  300 X 450") << testing::PrintToString(totals);
    EXPECT_EQ(std::vector<std::string>(totals.end() - 3, totals.end()),
              (std::vector<std::string> {"Zone 1, below 7.9 m", "Zone 2, from 7.9 m to 14.3 m",
                                         "Zone 3, from 14.3 m up"}));
    EXPECT_EQ(shown, "not known: " + saving.unknown);
}

TEST(ZonedQuantities, TheReportNamesTheZonesAndTheSaving)
{
    const auto s = zonedTables("report");
    const std::string report = quantitiesReport(s->project, s->heights, s->rows, &s->catalogue);
    std::vector<std::string> labels;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        labels.push_back(line.substr(0, 13));
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 10),
              (std::vector<std::string> {"size         ", "Z1  300 X 450", "Z1  400 X 600",
                                         "Z2  300 X 450", "Z3  300 X 450", "circular     ",
                                         "zone 1       ", "zone 2       ", "zone 3       ",
                                         "building     "}));
    // Without zones the column lines fail the storey checks, so the saving
    // is not known, and the report says why.
    const ZoningSaving saving = zoningSaving(s->project, s->heights, s->rows, s->catalogue);
    ASSERT_FALSE(saving.kg);
    EXPECT_NE(report.find("\nzoning saving against one zone not known: " + saving.unknown + "\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(quantitiesReport(s->project, s->heights, s->rows).find("zoning saves"),
              std::string::npos);
}

namespace {

// The group label (column I) of each key member's row of the schedule.
std::map<int, std::string> labelsByMember(const std::string& text)
{
    std::map<int, std::string> labels;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line, '\n');) {
        std::vector<std::string> cells;
        std::istringstream cellText(line.substr(0, line.find('\r')));
        for (std::string cell; std::getline(cellText, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() > 8 && !cells[1].empty() && std::isdigit(cells[1][0]))
            labels[std::stoi(cells[1])] = cells[8];
    }
    return labels;
}

// The member numbers a circular group's columns text names ("430  431").
std::set<int> membersOf(const std::string& cols)
{
    std::set<int> members;
    std::istringstream words(cols);
    for (std::string word; words >> word;)
        members.insert(std::stoi(word));
    return members;
}

} // namespace

// Over random zonings of the example: every circular column's label on the
// Columns sheet names a group whose quantities count it, whose columns text
// (the drawing's schedule, the summary) names it, and no group counts
// another zone's columns.
TEST(ZonedCircularGroups, SheetQuantitiesAndDrawingAgreeOverRandomZonings)
{
    const auto plain = zonedStartUp(examplePath().string(), {});
    const std::vector<double> levels = everyNStoreys(plain->project, 1);
    ASSERT_GE(levels.size(), 3u);
    std::mt19937 random(25);
    for (int trial = 0; trial < 30; ++trial) {
        std::vector<double> breaks;
        for (const double level : levels)
            if (random() % 3 == 0)
                breaks.push_back(level);
        const auto t = zonedStartUp(examplePath().string(), breaks);
        numberGroups(t->rows);
        const Project& p = t->project;
        const std::string where = "breaks " + zoneBreaksText(breaks);
        const std::map<int, std::string> labels =
            labelsByMember(columnsText(p, t->rows, t->catalogue));
        std::map<std::string, int> counted;
        std::map<std::string, std::set<int>> members;
        for (int c = 1; c <= p.nCols; ++c) {
            if (p.colRec[c][rec::sizeD] != 0)
                continue;
            const int member = static_cast<int>(p.colRec[c][rec::memberNo]);
            const int16_t g = circGroupOfColumn(p, c);
            ASSERT_GT(g, 0) << where << " column " << member;
            EXPECT_EQ(p.circGroup[g].zone, p.colZone[c]) << where;
            const std::string label = labels.at(member);
            EXPECT_EQ(label.rfind("     O" + std::to_string(g), 0), 0u) << where << " " << label;
            ++counted["O" + std::to_string(g)];
            members["O" + std::to_string(g)].insert(member);
        }
        for (const GroupSteel& group : groupSteel(p, t->heights, t->rows)) {
            if (group.row != 0)
                continue;
            EXPECT_EQ(group.steel.columns, counted[group.label]) << where << " " << group.label;
            EXPECT_EQ(membersOf(p.circGroup[group.candidate].cols), members[group.label])
                << where << " " << group.label;
        }
    }
}

// A zoned Groups picture names each group's zone above it.
TEST(ZonedGroupsPicture, NamesEachGroupsZone)
{
    const auto s = zonedTables("zoned-groups");
    RecordingSurface surface;
    writeGroupsSheet(surface, 0, s->project, s->rows, s->catalogue, nullptr);
    std::set<std::string> captions;
    for (const RecordingSurface::Op& op : surface.opsOf("print"))
        if (op.text.rfind("Z", 0) == 0)
            captions.insert(op.text.substr(0, 4));
    EXPECT_EQ(captions, (std::set<std::string> {"Z1  ", "Z2  ", "Z3  "}));
}
