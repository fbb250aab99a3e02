#include "grouping/bar_schedule.h"

#include "batch/quantities_report.h"
#include "grouping/assign_columns.h"
#include "grouping/steel_quantities.h"

#include "zoned_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace {

anl_text::Block rect(const char* b, const char* d, const char* req, const char* concrete,
                     const char* steel, const char* length = "3000.0")
{
    return {.length = length,
            .sizeB = b,
            .sizeD = d,
            .reqSteel = req,
            .tieDia = "8",
            .tieSpacing = "200",
            .concrete = concrete,
            .steel = steel};
}

anl_text::Block circ(const char* concrete)
{
    return {.sizeB = "450.0",
            .sizeD = "0",
            .reqSteel = "1100.00",
            .nBars = "6",
            .barDia = "16",
            .tieDia = "8",
            .tieSpacing = "200",
            .concrete = concrete,
            .steel = "Fe415"};
}

// Three column lines over four storeys of 3 m (levels 0 to 12 m), zones
// broken at 6 m:
// - line A: 300 X 450 in M20/Fe415, 300 X 500 in M30/Fe500 (a section that
//   changes within zone 1), then two storeys of 300 X 450 in M25/Fe550; zone
//   1 takes C2 = 12-16 (four bars a face), zone 2 C3 = 8-12 (three a face);
// - line B: one storey of 300 X 300, 11 500 mm, in M25/Fe415 with 4-16 (C1):
//   a U bar over the stock length (two bars a face of 450 would stand too
//   far apart);
// - line C: circular 6-16, 450 across: M20/Fe415 at the bottom, a member
//   without a design record (3 m between its joints), then M25/Fe415 in
//   zone 2 (O1 below, O2 above);
// - lines D and E: one storey of 3000 mm like line B's, in C1 with it.
ZonedModel handModel()
{
    ZonedModel m;
    m.levels = {"0", "3", "6", "9", "12"};
    m.lines = {{rect("300.0", "450.0", "2400.00", "M20", "Fe415"),
                rect("300.0", "500.0", "2000.00", "M30", "Fe500"),
                rect("300.0", "450.0", "900.00", "M25", "Fe550"),
                rect("300.0", "450.0", "800.00", "M25", "Fe550")},
               {rect("300.0", "300.0", "500.00", "M25", "Fe415", "11500.0"), std::nullopt,
                std::nullopt, std::nullopt},
               {circ("M20"), std::nullopt, circ("M25"), std::nullopt},
               {rect("300.0", "300.0", "500.00", "M25", "Fe415"), std::nullopt, std::nullopt,
                std::nullopt},
               {rect("300.0", "300.0", "500.00", "M25", "Fe415"), std::nullopt, std::nullopt,
                std::nullopt}};
    return m;
}

// Every mark's figures, worked by hand (lengths in mm; Ld = dia x 87 fy /
// (64 k), k 12, 14, 15 for M20, M25, M30, rounded up to 10):
// - C1 (line B): Ld(16, M25/Fe415) = 650; the U bar is 300 + (11500 + 650
//   - 40) + 192 - 4 x 16 = 12538 > 12000: two pieces of (12538 + 650) / 2 =
//   6594, 6600; the lower keeps the footing bend (300, 6600 - 300 + 32), the
//   upper the roof bend (6600 + 32 - 192, 192); ties floor(11500 / 200) + 1
//   = 58 of 2(228 + 228) + 192 = 1104; two bars a face: no crosstie. Lines D and E share the
//   variants after line B's: a U bar 300 + (3000 + 650 - 40) + 192 - 64 = 4038 and 16 ties.
// - C2 storey 1: Ld(16, M20/Fe415) = 760 into the footing, the lap into the
//   M30/Fe500 storey max(Ld 730, 480) = 730: 300 + (760 + 3000 + 730) - 32.
// - C2 storey 2 laps into zone 2 at the break: corners and the first inner
//   bar of each face meet 8-12's, the lap of the 12 mm bar in M25/Fe550,
//   max(Ld 650, 360) = 650: 3650 (8 bars); the second inner bars have no
//   partner and stop Ld(16, M25/Fe550) = 860 above the break: 3860 (4
//   bars). Its ties are 300 X 500: 2(228 + 428) + 192 = 1504.
// - Crossties of 12-16: the 300 face's clear gap (300 - 64 - 80) / 3 = 52
//   restrains every second inner bar, 1 a tie, spanning 450 - 72 = 378; the
//   450 face's (450 - 64 - 80) / 3 = 102 (500: 119) both, 2 a tie, spanning
//   228. 8-12: gaps (300 - 36 - 80) / 2 = 92 and 157, 1 each.
// - C3: 3000 + 650 at storey 1; 3000 - 40 with 12 x 12 = 144 at the top:
//   2960 + 144 - 24 = 3080.
// - O1 storey 1: 300 + (760 + 3000 + 760) - 32, the lap into the member
//   without a record taking M20/Fe415 from below; that member (storey 2):
//   3000 + the lap into O2's M25, 650. O2: 2960 + 192 - 32. Circular ties
//   pi x 378 + 192 = 1379.5, 1380.
struct ExpectedMark {
    std::string mark;
    BarShape shape;
    int16_t dia;
    std::vector<int> dims;
    int perColumn;
    int cutLength;
    int columns = 1;
};

void expectMarks(const BarSchedule& schedule, const std::vector<ExpectedMark>& expected)
{
    ASSERT_EQ(schedule.marks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ScheduleMark& m = schedule.marks[i];
        const ExpectedMark& e = expected[i];
        EXPECT_EQ(m.mark, e.mark) << i;
        EXPECT_EQ(m.shape, e.shape) << e.mark;
        EXPECT_EQ(m.dia, e.dia) << e.mark;
        EXPECT_EQ(m.dims, e.dims) << e.mark;
        EXPECT_EQ(m.perColumn, e.perColumn) << e.mark;
        EXPECT_EQ(m.columns, e.columns) << e.mark;
        EXPECT_EQ(m.cutLength, e.cutLength) << e.mark;
        EXPECT_EQ(cutLengthOf(m.shape, m.dia, m.dims), m.cutLength) << e.mark;
    }
}

using enum BarShape;

const std::vector<ExpectedMark> handMarks {
    {"C1/1M-a", l, 16, {300, 6332}, 4, 6600},
    {"C1/1M-b", l, 16, {6440, 192}, 4, 6600},
    {"C1/1M-c", u, 16, {300, 3610, 192}, 4, 4038, 2},
    {"C1/1T-a", closedLink, 8, {228, 228}, 58, 1104},
    {"C1/1T-b", closedLink, 8, {228, 228}, 16, 1104, 2},
    {"C2/1M", l, 16, {300, 4490}, 12, 4758},
    {"C2/1T", closedLink, 8, {228, 378}, 16, 1404},
    {"C2/1X-a", crosstie, 8, {378}, 16, 538},
    {"C2/1X-b", crosstie, 8, {228}, 32, 388},
    {"C2/2M-a", straight, 16, {3650}, 8, 3650},
    {"C2/2M-b", straight, 16, {3860}, 4, 3860},
    {"C2/2T", closedLink, 8, {228, 428}, 16, 1504},
    {"C2/2X-a", crosstie, 8, {428}, 16, 588},
    {"C2/2X-b", crosstie, 8, {228}, 32, 388},
    {"C3/1M", straight, 12, {3650}, 8, 3650},
    {"C3/1T", closedLink, 8, {228, 378}, 16, 1404},
    {"C3/1X-a", crosstie, 8, {378}, 16, 538},
    {"C3/1X-b", crosstie, 8, {228}, 16, 388},
    {"C3/2M", l, 12, {2960, 144}, 8, 3080},
    {"C3/2T", closedLink, 8, {228, 378}, 16, 1404},
    {"C3/2X-a", crosstie, 8, {378}, 16, 538},
    {"C3/2X-b", crosstie, 8, {228}, 16, 388},
    {"O1/1M", l, 16, {300, 4520}, 6, 4788},
    {"O1/1T", circle, 8, {378}, 16, 1380},
    {"O1/2M", straight, 16, {3650}, 6, 3650},
    {"O1/2T", circle, 8, {378}, 16, 1380},
    {"O2/1M", l, 16, {2960, 192}, 6, 3120},
    {"O2/1T", circle, 8, {378}, 16, 1380},
};

std::unique_ptr<Tables> handTables(const std::string& name)
{
    return zonedStartUp(writeModel(name, handModel().text()), {6});
}

} // namespace

TEST(BarSchedule, WorksTheHandFixtureToTheMillimetreAndTheGram)
{
    const auto tables = handTables("bbs-hand");
    const BarSchedule s = barSchedule(tables->project, tables->rows, tables->catalogue);
    expectMarks(s, handMarks);
    // kg = number x pi d^2 / 4 x cut x 7.85e-6: 4 x 201.062 x 6600 x 7.85e-6.
    EXPECT_NEAR(s.marks[0].kg(), 41.668, 0.0005);
    EXPECT_NEAR(s.marks[2].kg(), 50.987, 0.0005); // 2 x 4 x 201.062 x 4038 x 7.85e-6
    EXPECT_NEAR(s.marks[23].kg(), 8.712, 0.0005); // 16 x 50.265 x 1380
    // Laps, mm of 16: the split 4 x (2 x 6600 - 12538), C2 12 x 730 + 8 x
    // 650, O1 6 x 760 + 6 x 650; of 12: C3 8 x 650.
    EXPECT_NEAR(s.lapKg,
                barKg(16, 4 * 662 + 12 * 730 + 8 * 650 + 6 * 760 + 6 * 650) + barKg(12, 8 * 650),
                1e-9);
    // Anchorage, of 16: C1 3 x 4 x (300 + 650 - 32 + 192 - 40 - 32), C2 12 x (300
    // + 760 - 32) and 4 x 860, O1 6 x 1028, O2 6 x (192 - 40 - 32); of 12: C3
    // 8 x (144 - 40 - 24).
    EXPECT_NEAR(s.anchorageKg,
                barKg(16, 12 * 1038 + 12 * 1028 + 4 * 860 + 6 * 1028 + 6 * 120) + barKg(12, 8 * 80),
                1e-9);
    EXPECT_NEAR(s.gapKg, barKg(16, 6 * 3000), 1e-9); // O1's storey 2
    EXPECT_NEAR(s.anchorageKg, 42.893 + barKg(16, 8 * 1038), 0.0005);
    EXPECT_NEAR(s.lapKg, 44.182, 0.0005);
    EXPECT_EQ(s.missedColumns, 0);
    double total = 0;
    for (const ScheduleMark& m : s.marks)
        total += m.kg();
    EXPECT_NEAR(s.totalKg, total, 1e-9);
    EXPECT_NEAR(s.wastageKg(), 0.03 * total, 1e-9);
    ASSERT_EQ(s.byDiameter.size(), 3u);
    EXPECT_EQ(s.byDiameter[0].dia, 8);
    EXPECT_EQ(s.byDiameter[2].dia, 16);
}

// The same building with a confining hoop of 10 at 100 over 450 in C3 (a
// ductile file): each storey of 3000 has L = 450, 2 x (4 + 1) = 10 hoops
// and, the group's tie scheduled at 190 (16 x its 12 mm bars), ceil(2100 /
// 190) - 1 = 11 plain ties, plus over the 650 lap from below ceil(650 / 150)
// - ceil(650 / 190) = 5 - 4 = 1 tie; the hoop is
// 2(230 + 380) + 240 = 1460, and the crossties at hoop positions take the
// hoop's 10 mm: 380 + 200 and 230 + 200.
TEST(BarSchedule, ADuctileStoreyClosesItsTiesOverTheLap)
{
    const auto tables = handTables("bbs-ductile");
    SizeRow& row = tables->rows.sizeRow[3]; // zone 2's 300 X 450
    ASSERT_EQ(tables->catalogue.barCatalogue[row.candArr[1]].faceBars, 3);
    row.schedHoop[0][1] = 10; // the group's hoop as the assignment schedules it
    row.schedHoop[1][1] = 100;
    row.schedHoop[2][1] = 450;
    tables->project.designCode = "IS 13920";
    const BarSchedule s = barSchedule(tables->project, tables->rows, tables->catalogue);
    std::vector<ExpectedMark> expected = handMarks;
    const auto at = std::find_if(expected.begin(), expected.end(),
                                 [](const ExpectedMark& m) { return m.mark == "C3/1T"; });
    const auto end = at + 7;
    std::vector<ExpectedMark> ductile;
    for (const std::string storey : {"1", "2"}) {
        if (storey == "2")
            ductile.push_back({"C3/2M", l, 12, {2960, 144}, 8, 3080});
        ductile.insert(ductile.end(),
                       {{"C3/" + storey + "T", closedLink, 8, {228, 378}, 12, 1404},
                        {"C3/" + storey + "H", closedLink, 10, {230, 380}, 10, 1460},
                        {"C3/" + storey + "X-a", crosstie, 8, {378}, 12, 538},
                        {"C3/" + storey + "X-b", crosstie, 8, {228}, 12, 388},
                        {"C3/" + storey + "X-c", crosstie, 10, {380}, 10, 580},
                        {"C3/" + storey + "X-d", crosstie, 10, {230}, 10, 430}});
    }
    expected.erase(at, end);
    expected.insert(expected.begin() + (at - expected.begin()), ductile.begin(), ductile.end());
    expectMarks(s, expected);
    EXPECT_TRUE(s.ductile);
    const std::vector<std::string> notes = scheduleNotes(s);
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::string& n) {
        return n.find("middle half of the storey") != std::string::npos;
    }));
}

// The schedule's main steel less its laps, anchorage and members without a
// record is the Quantities' net main steel: they differ only by the
// candidates' whole-mm2 areas against each bar's exact area. With zones too,
// and with the hand fixture's member without a record counted apart.
TEST(BarSchedule, NetMainSteelAgreesWithTheQuantities)
{
    const std::vector<std::vector<double>> zonings {{}, {9.5, 15}};
    for (const auto& breaks : zonings) {
        const auto tables = zonedStartUp(examplePath().string(), breaks);
        const BarSchedule s = barSchedule(tables->project, tables->rows, tables->catalogue);
        const double net = buildingSteel(tables->project, tables->heights, tables->rows).all.mainKg;
        ASSERT_GT(net, 0);
        EXPECT_LT(std::abs(s.netMainKg() / net - 1), 0.0005) << s.netMainKg() << " " << net;
        EXPECT_GT(s.lapKg, 0);
        EXPECT_GT(s.anchorageKg, 0);
    }
    const auto tables = handTables("bbs-net");
    const BarSchedule s = barSchedule(tables->project, tables->rows, tables->catalogue);
    const double net = buildingSteel(tables->project, tables->heights, tables->rows).all.mainKg;
    EXPECT_LT(std::abs(s.netMainKg() / net - 1), 0.0005) << s.netMainKg() << " " << net;
}

TEST(BarSchedule, TheReportSaysTheTotalWithItsParts)
{
    const auto tables = handTables("bbs-report");
    const BarSchedule s = barSchedule(tables->project, tables->rows, tables->catalogue);
    EXPECT_EQ(scheduleReportLine(s),
              "bar bending schedule 582.2 kg: main bars 452.2 kg with laps 44.2 kg, anchorage "
              "56.0 kg and members without a design record 28.4 kg (net 323.6 kg, as the "
              "quantities); ties, hoops and crossties 130.0 kg; wastage 3 % 17.5 kg apart\n");
    BarSchedule missing = s;
    missing.missedColumns = 1;
    EXPECT_EQ(scheduleReportLine(missing).substr(scheduleReportLine(s).size() - 1),
              "; 1 column in no group not in it\n");
}

// A column in no group leaves the schedule, and the line's bars below it
// stop Ld into it, with no bend: line A's zone 2 unticked, the twelve
// 16 mm bars of C2's storey 2 are 3000 + Ld(16, M25/Fe550) = 3860 long.
TEST(BarSchedule, BarsStopLdIntoAColumnInNoGroup)
{
    const auto tables = handTables("bbs-missed");
    SizeRow& row = tables->rows.sizeRow[3]; // zone 2's 300 X 450
    ASSERT_EQ(row.zone, 2);
    for (int k = 1; k <= row.nCand; ++k)
        row.candOn[k] = 0;
    assignColumns(tables->project, tables->rows, 3, tables->view);
    const BarSchedule s = barSchedule(tables->project, tables->rows, tables->catalogue);
    EXPECT_EQ(s.missedColumns, 1);
    std::vector<std::string> c2;
    for (const ScheduleMark& m : s.marks) {
        EXPECT_NE(m.group, "C3");
        if (m.group == "C2" && m.storey == 2 && m.kind == "M") {
            EXPECT_EQ(m.shape, straight);
            EXPECT_EQ(m.cutLength, 3860);
            EXPECT_EQ(m.perColumn, 12);
        }
        c2.push_back(m.mark);
    }
    EXPECT_NE(std::find(c2.begin(), c2.end(), "C2/2M"), c2.end());
}

// Figures no column has (a storey of 1e30 mm, a negative one, a section of
// NaN) give a schedule of lengths in range, never a crash.
TEST(BarSchedule, FiguresOutOfRangeStayInRange)
{
    const auto tables = handTables("bbs-range");
    Project& p = tables->project;
    p.designRec[1][rec::length] = 1e30f;
    p.designRec[2][rec::length] = -3000;
    p.designRec[3][rec::sizeD] = std::nanf("");
    const BarSchedule s = barSchedule(p, tables->rows, tables->catalogue);
    ASSERT_FALSE(s.marks.empty());
    for (const ScheduleMark& m : s.marks) {
        EXPECT_LE(std::abs(m.cutLength), 2'000'000) << m.mark;
        EXPECT_TRUE(std::isfinite(m.kg())) << m.mark;
    }
}

// A bar still over the stock length after one split is split into more
// pieces: a one-storey column of 23 000 mm in M25/Fe415 with 4-16 has the U
// bar 300 + (23000 + 650 - 40) + 192 - 64 = 24038; two pieces would be
// (24038 + 650) / 2 = 12344, three are (24038 + 2 x 650) / 3 = 8446, 8450:
// the footing's L (300, 8450 - 300 + 32), a straight 8450 and the roof's L
// (8450 + 32 - 192, 192), the extra 3 x 8450 - 24038 = 1312 a lap.
TEST(BarSchedule, ABarTwiceTheStockLengthIsSplitInThree)
{
    ZonedModel m;
    m.levels = {"0", "3", "6"};
    m.lines = {{rect("300.0", "300.0", "500.00", "M25", "Fe415", "23000.0"), std::nullopt}};
    const auto tables = zonedStartUp(writeModel("bbs-three", m.text()), {});
    const BarSchedule s = barSchedule(tables->project, tables->rows, tables->catalogue);
    expectMarks(s,
                {{"C1/1M-a", l, 16, {300, 8182}, 4, 8450},
                 {"C1/1M-b", straight, 16, {8450}, 4, 8450},
                 {"C1/1M-c", l, 16, {8290, 192}, 4, 8450},
                 {"C1/1T", closedLink, 8, {228, 228}, 116, 1104}});
    EXPECT_NEAR(s.lapKg, barKg(16, 4 * 1312), 1e-9);
}
