/*
 * Checks the rules that hold a bar arrangement to the storeys of a column, and the ties and hoops
 * scheduled for a group. The first tests call the rules directly with figures worked by hand. The
 * later ones build column lines or load whole files, make the size rows, assign the columns and
 * read back the covers, missed columns, reasons and findings. That order matters: storeys enter
 * the rows when these are made, candidates must be selected and ticked before assignment, and
 * groups are numbered before their findings are looked up by label.
 */
#include "grouping/storey_checks.h"

#include "grouping/assign_columns.h"
#include "grouping/check_findings.h"
#include "grouping/covering_rule.h"
#include "grouping/detail_messages.h"
#include "grouping/group_numbering.h"
#include "grouping/row_selection.h"
#include "grouping/scheduled_ties.h"
#include "grouping/size_rows.h"
#include "grouping/start_up.h"
#include "grouping_fixture.h"
#include "reinforcement/arrangement_checks.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// The catalogue entry with these face bars.
const Arrangement& entryOf(const Catalogue& catalogue, std::vector<int16_t> face)
{
    // Catalogue entries and their face bars both count from 1, so the comparison skips slot 0 and
    // takes just the faceBars diameters in use.
    for (int k = 1; k <= catalogue.nArrangements; ++k) {
        const Arrangement& entry = catalogue.barCatalogue[k];
        if (std::vector<int16_t>(entry.faceDia.begin() + 1,
                                 entry.faceDia.begin() + 1 + entry.faceBars)
            == face)
            return entry;
    }
    // A reference has to be returned, so the failure is recorded and the first entry stands in;
    // the test runs on but is already failed.
    ADD_FAILURE() << "no such entry";
    return catalogue.barCatalogue[1];
}

// A column line of storeys (sizeB, sizeD, cover) from the bottom, 3.2 m
// each from level 0, members 1, 2, ..., joints 1, 2, ... up the line; the
// first storey is the key record and the condensed record copies it.
struct StoreySpec {
    float sizeB, sizeD, cover;
};

void addLine(Project& project, const std::vector<StoreySpec>& storeys, float reqSteel,
             ColumnSpec key = {})
{
    // A zero opens and closes each line, so two lines added in turn have two zeros between them.
    project.colLines[++project.nColLineEntries] = 0;
    const int firstJoint = project.nJoints + 1;
    // A line has one joint more than it has storeys. Levels rise by 320 for each storey, against a
    // member length of 3200.
    for (std::size_t s = 0; s <= storeys.size(); ++s) {
        const int j = ++project.nJoints;
        project.jointCoord[j] = {j, 0, static_cast<int32_t>(320 * s), 0};
    }
    for (std::size_t s = 0; s < storeys.size(); ++s) {
        // Members are numbered on from the design records already there, and joints from the
        // joints. After a line of two storeys, which uses members 1 and 2 and joints 1 to 3, the
        // next line starts at member 3 and joint 4.
        const float member = static_cast<float>(project.nDesign + 1);
        ColumnSpec column = key;
        column.member = member;
        column.node = static_cast<float>(firstJoint + s);
        column.sizeB = storeys[s].sizeB;
        column.sizeD = storeys[s].sizeD;
        column.reqSteel = reqSteel;
        if (s == 0) {
            addColumn(project, column);
        } else {
            // An upper storey gets a design record only, copied from the storey below with its own
            // member and sides, so the required steel carries upwards. Calling addColumn here
            // would make the storey a column of its own.
            const int d = ++project.nDesign;
            project.designRec[d] = project.designRec[d - 1];
            project.designRec[d][rec::memberNo] = member;
            project.designRec[d][rec::sizeB] = column.sizeB;
            project.designRec[d][rec::sizeD] = column.sizeD;
        }
        project.designRec[project.nDesign][rec::length] = 3200;
        project.blockCover[project.nDesign] = storeys[s].cover;
        // The member is entered with its lower joint, at the same index in both tables.
        project.colLines[++project.nColLineEntries] = static_cast<int32_t>(member);
        project.colLineNode[project.nColLineEntries] = firstJoint + static_cast<int32_t>(s);
    }
    project.colLines[++project.nColLineEntries] = 0;
}

} // namespace

TEST(ArrangementChecks, EachCheckFailsOnceAndJustHoldsOnce)
{
    Catalogue catalogue;
    makeBarTables(catalogue);
    const Arrangement& twelve32 = entryOf(catalogue, {32, 32, 32, 32}); // 12-32, 9651
    const Arrangement& eight16 = entryOf(catalogue, {16, 16, 16}); // 8-16, 1608
    const Arrangement& four20 = entryOf(catalogue, {20, 20}); // 4-20, 1257
    struct Case {
        const char* what;
        const Arrangement& entry;
        int16_t area, sizeB, sizeD;
        float cover;
        double minSp;
        DetailCheck check;
        double value, limit;
    };
    // The area is passed apart from the entry, which lets 8100 reach exactly 6 % with light bars.
    // The steel ratio is reported ahead of the spacing: 12-32 in 300 X 450 also has just 31 mm
    // clear on the short face, yet the finding is steelRatio. Clear gaps are held to the larger of
    // the minimum spacing and the bar, and bar centres to 300, so 4-20 on 450 fails with 450 - 40
    // - 80 = 330 clear plus 20.
    for (const Case& c : {
             Case {"9651 in 300 X 450 is 7.15 %", twelve32, 9651, 300, 450, 40, 25,
                   DetailCheck::steelRatio, 100.0 * 9651 / 135000, 6},
             Case {"6 % exactly holds", eight16, 8100, 300, 450, 40, 25, DetailCheck::none, 0, 0},
             Case {"12-32 in 400 X 600: (400 - 128 - 80) / 3 = 64 clear", twelve32, 9651, 400, 600,
                   40, 25, DetailCheck::none, 0, 0},
             Case {"12-32 in 300 X 600: 31 clear between 32 mm bars", twelve32, 9651, 300, 600, 40,
                   25, DetailCheck::spacingOnB, 31, 32},
             Case {"the minimum spacing rules above the bar: (300 - 48 - 80) / 2 = 86", eight16,
                   1608, 300, 450, 40, 90, DetailCheck::spacingOnB, 86, 90},
             Case {"86 clear holds against 80", eight16, 1608, 300, 450, 40, 80, DetailCheck::none,
                   0, 0},
             Case {"4-20 on the 450 face: centres 350 apart", four20, 1257, 300, 450, 40, 25,
                   DetailCheck::spacingOnD, 350, 300},
             Case {"4-20 on a 400 face: centres 300 apart", four20, 1257, 300, 400, 40, 25,
                   DetailCheck::none, 0, 0},
             Case {"a cover of 50 narrows the gap to 76", eight16, 1608, 300, 450, 50, 80,
                   DetailCheck::spacingOnB, 76, 80},
         }) {
        const CheckFinding found =
            arrangementCheck(c.entry, c.area, c.sizeB, c.sizeD, c.cover, c.minSp);
        EXPECT_EQ(found.check, c.check) << c.what;
        if (c.check != DetailCheck::none) {
            EXPECT_NEAR(found.value, c.value, 1e-9) << c.what;
            EXPECT_EQ(found.limit, c.limit) << c.what;
        }
    }
    // The warning starts above 4 % of 135000, which is 5400; that figure itself gives no warning.
    EXPECT_TRUE(steelRatioWarned(5401, 300, 450)); // 4.0007 %
    EXPECT_FALSE(steelRatioWarned(5400, 300, 450));
}

TEST(ScheduledTies, TheGroupTieFollowsItsBarsAndItsStoreys)
{
    struct Case {
        const char* what;
        TieFigures file;
        int16_t leastB, smallest, largest;
        TieFigures scheduled;
    };
    // The spacing is the smallest of the file's spacing, the least width and 16 times the smallest
    // bar, taken down to a multiple of 5. The diameter is at least 8 and at least a quarter of the
    // largest bar, and a thicker tie in the file is kept.
    for (const Case& c : {
             Case {"16 x 12 mm allows 192, rounded to 190", {10, 300}, 450, 12, 32, {10, 190}},
             Case {"the least width 230 governs", {8, 300}, 230, 16, 25, {8, 230}},
             Case {"16 x 16 = 256 down to 255", {8, 300}, 400, 16, 20, {8, 255}},
             Case {"the file's spacing when closer", {8, 150}, 400, 16, 20, {8, 150}},
             Case {"6 mm becomes 8", {6, 150}, 300, 12, 16, {8, 150}},
             Case {"a quarter of 40 mm bars needs 10", {8, 200}, 600, 40, 40, {10, 200}},
             Case {"above 12 stays", {16, 200}, 600, 25, 25, {16, 200}},
             Case {"no tie (1000) gets the rule's spacing", {0, 1000}, 300, 12, 12, {8, 190}},
         }) {
        const TieFigures tie = scheduledTie(c.file, c.leastB, c.smallest, c.largest);
        EXPECT_EQ(tie.dia, c.scheduled.dia) << c.what;
        EXPECT_EQ(tie.spacing, c.scheduled.spacing) << c.what;
    }
}

TEST(ScheduledTies, TheGroupHoopKeepsEveryColumnsHoopSteelPerMetre)
{
    struct Case {
        const char* what;
        std::vector<Hoop> hoops;
        int16_t leastB, smallest;
        Hoop scheduled;
    };
    // The group takes the thickest hoop and the longest length. A thinner hoop's spacing is
    // converted by the square of the diameters: 8 @ 60 as 10 mm is 60 x 100 / 64 = 93.75. The
    // result is also held to 6 times the smallest bar and a quarter of the least width, then taken
    // down to a multiple of 5.
    for (const Case& c : {
             Case {"6 x 12 mm allows 72: 70", {{8, 75, 450}}, 300, 12, {8, 70, 450}},
             Case {"12 @ 100 with 8 @ 95 keeps 12 @ 100",
                   {{12, 100, 600}, {8, 95, 450}},
                   600,
                   20,
                   {12, 100, 600}},
             Case {"8 @ 60 as 10 mm hoops: 93.75, down to 90",
                   {{8, 60, 500}, {10, 100, 600}},
                   600,
                   20,
                   {10, 90, 600}},
             Case {"a quarter of 300 is 75", {{10, 100, 600}}, 300, 20, {10, 75, 600}},
             Case {"columns without a hoop add none", {{0, 0, 0}}, 300, 20, {0, 0, 0}},
         }) {
        const Hoop hoop = scheduledHoop(c.hoops, c.leastB, c.smallest);
        EXPECT_EQ(hoop.dia, c.scheduled.dia) << c.what;
        EXPECT_EQ(hoop.spacing, c.scheduled.spacing) << c.what;
        EXPECT_EQ(hoop.length, c.scheduled.length) << c.what;
    }
    // A spacing of 50 is still accepted and 45 is not. The test applies after the quarter-width
    // rule, so hoops of 100 can fail in a narrow column.
    EXPECT_TRUE(hoopTooClose({8, 45, 450}, 400));
    EXPECT_FALSE(hoopTooClose({8, 50, 450}, 400));
    EXPECT_TRUE(hoopTooClose({8, 100, 450}, 190)); // 47.5, down to 45
    EXPECT_FALSE(hoopTooClose({}, 190));
}

// A row of two columns of 300 X 450 at the bottom: one keeps its section,
// the other narrows to 300 X 300 above. 8-16 passes both; a heavier
// arrangement fails the narrow storey.
TEST(StoreyChecks, AColumnIsHeldToEveryStoreyAndMissedWithTheReason)
{
    TestTables t;
    t.project.anlPath = "model.anl";
    addLine(t.project, {{300, 450, 0}, {300, 450, 0}}, 1500);
    // This line has members 3 to 5 and joints 4 to 7. Its bottom section puts it in the same row
    // as the first line, although it is narrower above.
    addLine(t.project, {{300, 450, 0}, {300, 300, 0}, {300, 300, 0}}, 5500);
    t.tables->heights = ColumnHeights(t.project);
    makeSizeRows(t.project, ColumnHeights(t.project), t.rows, {0, 1, 1, 1, 1, 1}, 0);
    ASSERT_EQ(t.rows.nRows, 1);
    SizeRow& row = t.rows.sizeRow[1];
    ASSERT_EQ(row.colCount, 2);
    // firstStorey marks where each column's storeys begin in the row's list, and the entry after
    // the last column marks the end. The list counts from 0, so storeys[3] is the second storey of
    // column 2.
    EXPECT_EQ(row.firstStorey[2] - row.firstStorey[1], 2);
    EXPECT_EQ(row.firstStorey[3] - row.firstStorey[2], 3);
    EXPECT_EQ(row.leastB[2], 300);
    EXPECT_EQ(row.storeys[3].sizeD, 300);
    EXPECT_EQ(row.cover, 40);
    selectRowArrangements(row, t.catalogue);
    // With every candidate ticked, a miss cannot come from an arrangement being switched off.
    for (int k = 1; k <= row.nCand; ++k)
        row.candOn[k] = 1;
    assignColumns(t.project, t.rows, 1, t.tables->view);

    // 5500 in 300 X 300 is above 6 %: the second column is missed on its
    // second storey, the first one that fails.
    const int k = coveringCandidate(row, 2, allCandidates(row)).candidate;
    // The candidate is chosen by area and may still fail a storey. The lines below use k as an
    // index, so the test stops here without one.
    ASSERT_GT(k, 0);
    EXPECT_EQ(checkOf(row, k, 2), DetailCheck::steelRatio);
    char pct[16];
    // Dividing by 900 gives the percentage of 300 X 300, as 100 / 90000 = 1 / 900.
    std::snprintf(pct, sizeof pct, "%.2f", row.candArea[k] / 900.0);
    EXPECT_EQ(missReasonOf(row, 2),
              std::string("member 4 (300 X 300 at 3.2\u20136.4 m): ") + pct
                  + " % steel, above 6 %");
    EXPECT_EQ(row.missedCols, "   3 ( 5500 )");
    // The dialog names the column by its joint, 4; its key member is 3.
    EXPECT_EQ(onMissedFigureClick(t.project, t.rows, 1).text,
              "  4 ( 5500 )\n" + missReasonOf(row, 2));
    EXPECT_EQ(row.candCount[coveringCandidate(row, 1, allCandidates(row)).candidate], 1);
    // The failing candidate keeps its tick, with no column counted.
    EXPECT_EQ(row.candOn[k], 1);
    EXPECT_EQ(row.candCount[k], 0);
}

TEST(StoreyChecks, TheRowTakesItsLargestCover)
{
    TestTables t;
    t.project.anlPath = "model.anl";
    addLine(t.project, {{300, 450, 40}, {300, 450, 50}}, 1500);
    addLine(t.project, {{300, 450, 0}}, 1500);
    makeSizeRows(t.project, ColumnHeights(t.project), t.rows, {0, 1, 1, 1, 1, 1}, 0);
    const SizeRow& row = t.rows.sizeRow[1];
    // The 50 comes from an upper storey of the first column, so the cover is gathered over whole
    // lines and not just their bottom storeys.
    EXPECT_EQ(row.cover, 50);
    EXPECT_EQ(row.storeys[2].cover, 40); // a block without "COVER:"
}

// The ductile fixture's groups carry 12 mm bars: 6 x 12 = 72 closes the
// file's hoops of 75 and 90 to 70; the circular group's 10 at 85 holds.
// With zones the example's C6, 12-32 4-12, has its ties of 10 at 300
// closed to 190 (16 x 12).
TEST(CheckFindings, TheScheduledTiesAndHoopsOfTheFixtures)
{
    auto ductile = std::make_unique<Tables>();
    startUp(*ductile, (testDataFolder() / "ductile_frame.anl").string());
    numberGroups(ductile->rows);
    const CheckFindings hooped = checkFindings(ductile->project, ductile->rows);
    // Two groups have changed hoops; the circular group keeps its file spacing and is not listed.
    ASSERT_EQ(hooped.scheduledHoops.size(), 2u);
    EXPECT_EQ(hooped.scheduledHoops[0].label, "C1");
    EXPECT_EQ(hooped.scheduledHoops[0].fileSpacing, 75);
    EXPECT_EQ(hooped.scheduledHoops[0].spacing, 70);
    EXPECT_EQ(hooped.scheduledHoops[1].label, "C2");
    EXPECT_EQ(hooped.scheduledHoops[1].dia, 10);
    EXPECT_EQ(hooped.scheduledHoops[1].spacing, 70);
    EXPECT_TRUE(hooped.missedForChecks.empty());

    auto zoned = std::make_unique<Tables>();
    // The two numbers are the levels, in metres, at which the column lines are broken into zones.
    startUp(*zoned, examplePath().string(), {7.9, 14.3});
    numberGroups(zoned->rows);
    const CheckFindings found = checkFindings(zoned->project, zoned->rows);
    ASSERT_FALSE(found.scheduledTies.empty());
    const ScheduledChange& c6 = found.scheduledTies.front();
    EXPECT_EQ(c6.label, "C6");
    EXPECT_EQ(c6.fileDia, 10);
    EXPECT_EQ(c6.fileSpacing, 300);
    EXPECT_EQ(c6.dia, 10);
    EXPECT_EQ(c6.spacing, 190);
    EXPECT_EQ(found.notDesigned.size(), 3u);
    // Finding the text at position 0 means it starts this way; what follows the two counts is left
    // open.
    EXPECT_EQ(checkCountsText(found).rfind("checks: 3 members not designed, 3 columns missed", 0),
              0u);
}
