#include "input/zones.h"

#include "grouping/assign_columns.h"
#include "grouping/group_numbering.h"
#include "grouping/grouping_choices.h"
#include "grouping/key_column.h"
#include "grouping/rezoning.h"
#include "grouping/row_selection.h"
#include "input/circ_groups.h"
#include "input/input_error.h"
#include "input/numeric_range.h"
#include "test_files.h"
#include "zoned_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using anl_text::Block;

// The start-up refusal of the breaks, or "(accepted)".
std::string refusal(const std::string& anlPath, const std::vector<double>& breaks)
{
    try {
        zonedStartUp(anlPath, breaks);
    } catch (const InputError& e) {
        return e.what();
    }
    return "(accepted)";
}

std::vector<float> columnValues(const Project& p, int c)
{
    const auto& r = p.colRec[c];
    return {r[rec::designIdx], r[rec::memberNo], r[rec::sizeB],     r[rec::sizeD],
            r[rec::reqSteel],  r[rec::tieDia],   r[rec::tieSpacing]};
}

std::vector<int> columnLevels(const Project& p, int c)
{
    const auto& l = p.colLevel[c];
    return {l[level::rowSteel], l[level::rowTieDia], l[level::rowTieSpacing]};
}

std::vector<int> rowMembers(const SizeRow& row)
{
    return std::vector<int>(row.memberNo.begin() + 1, row.memberNo.begin() + 1 + row.colCount);
}

} // namespace

TEST(ZoneOfLevel, CountsTheBreaksAtOrBelowTheLevel)
{
    struct Case {
        std::vector<double> breaks;
        int32_t levelCm;
        int zone;
    };
    for (const Case& c :
         {Case {{}, 5000, 1}, Case {{6.5, 12.5}, 649, 1}, Case {{6.5, 12.5}, 650, 2},
          Case {{6.5, 12.5}, 1249, 2}, Case {{6.5, 12.5}, 1250, 3}, Case {{6.5}, -300, 1},
          // 100 x 1.1 and 100 x 0.7 are a hair above 110 and 70 in double
          Case {{1.1}, 110, 2}, Case {{0.7}, 70, 2}, Case {{6.505}, 650, 1},
          Case {{6.505}, 651, 2}})
        EXPECT_EQ(zoneOfLevel(c.breaks, c.levelCm), c.zone) << c.levelCm;
}

TEST(ZoneBreaks, RefusesBreaksTheColumnLinesCannotTake)
{
    const std::string path = writeModel("refusals", twoLines().text());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> breaks;
        std::string message;
    };
    const std::string range =
        " m does not lie strictly between the lowest and the highest storey level "
        "of the column lines, 0 m and 15.5 m.";
    for (const Case& c :
         {Case {{99}, "The zone break 99" + range}, Case {{0}, "The zone break 0" + range},
          Case {{15.5}, "The zone break 15.5" + range}, Case {{-1}, "The zone break -1" + range},
          Case {{9.5, 6.5}, "The zone break 6.5 m does not lie above the break before it, 9.5 m."},
          Case {{6.5, 6.5}, "The zone break 6.5 m does not lie above the break before it, 6.5 m."},
          Case {{6.5, nan}, "The zone break 2 is not a level in metres."},
          Case {{7, 8},
                "The zone breaks leave zone 2 (from 7 m to 8 m) without a column-line member."},
          Case {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                "10 zone breaks give 11 zones; the limit is 10 zones."},
          Case {{3.5, 6.5, 9.5, 12.5, 15.4}, "(accepted)"}, Case {{15.4}, "(accepted)"}})
        EXPECT_EQ(refusal(path, c.breaks), c.message);
}

// The hand-worked zoning: breaks at 6.5 and 12.5 m give three zones of two
// storeys each, so each line gives three columns.
TEST(ZonedStartUp, CondensesEachZoneOfEachLine)
{
    const std::string path = writeModel("two-lines", twoLines().text());
    const auto s = zonedStartUp(path, {6.5, 12.5});
    const Project& p = s->project;
    // Records 1..6 are line A's storeys, 7..11 line B's from its second
    // storey; line A stands at colLines 2..7 (sheet rows 4..9), line B at
    // 9..14 (rows 11..16).
    ASSERT_EQ(p.nCols, 6);
    const std::vector<std::vector<float>> values = {
        {1, 101, 400, 600, 2600, 10, 180}, {3, 103, 300, 450, 1500, 8, 150},
        {5, 105, 300, 450, 950, 8, 200},   {7, 202, 300, 450, 2000, 8, 200},
        {8, 203, 300, 450, 1900, 8, 150},  {10, 205, 450, 0, 1100, 8, 180}};
    const std::vector<std::vector<int>> levels = {{5, 5, 5},    {6, 6, 7},    {9, 8, 8},
                                                  {12, 12, 12}, {14, 13, 13}, {15, 15, 16}};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(columnValues(p, c), values[c - 1]) << c;
        EXPECT_EQ(columnLevels(p, c), levels[c - 1]) << c;
        EXPECT_EQ(p.colZone[c], (c - 1) % 3 + 1) << c;
    }

    // Rows by zone, then size; the 300 X 450 columns of zone 2 share a row.
    const SizeRows& rows = s->rows;
    ASSERT_EQ(rows.nRows, 4);
    EXPECT_EQ(rows.nZones, 3);
    const std::vector<std::string> captions = {"Z1  300 X 450", "Z1  400 X 600", "Z2  300 X 450",
                                               "Z3  300 X 450"};
    const std::vector<std::vector<int>> members = {{202}, {101}, {103, 203}, {105}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(rowCaption(rows, r), captions[r - 1]);
        EXPECT_EQ(rowMembers(rows.sizeRow[r]), members[r - 1]) << r;
        EXPECT_EQ(missedCount(rows.sizeRow[r]), 0) << r;
    }
    EXPECT_EQ(rows.sizeRow[3].maxSteel, 1900);
    EXPECT_EQ(rows.sizeRow[3].minSteel, 1500);

    // The circular top of line B is a group of zone 3.
    ASSERT_EQ(p.nCircGroups, 1);
    EXPECT_EQ(p.circGroup[1].zone, 3);
    EXPECT_EQ(p.circGroup[1].cols, "205");
    EXPECT_EQ(p.circGroup[1].area, 1206);
    EXPECT_EQ(circGroupOfColumn(p, 6), 1);
}

TEST(ZonedStartUp, NumbersTheGroupsZoneAfterZone)
{
    const std::string path = writeModel("numbering", twoLines().text());
    const auto s = zonedStartUp(path, {6.5, 12.5});
    const int16_t groups = numberGroups(s->rows);
    // Every column is a group of its own except where zone 2's two columns
    // share a candidate; the numbers follow the rows.
    std::vector<int> seen;
    for (int r = 1; r <= s->rows.nRows; ++r) {
        const SizeRow& row = s->rows.sizeRow[r];
        for (int k = 1; k <= row.nCand; ++k)
            if (row.candCount[k] > 0)
                seen.push_back(row.groupNo[k]);
    }
    ASSERT_EQ(static_cast<int>(seen.size()), groups);
    for (int g = 1; g <= groups; ++g)
        EXPECT_EQ(seen[static_cast<std::size_t>(g - 1)], g);
    EXPECT_EQ(recordGroupNo(s->project.designRec[7], s->rows), 1); // member 202, row 1
    EXPECT_EQ(recordGroupNo(s->project.designRec[1], s->rows), 2); // member 101, row 2
    EXPECT_EQ(recordGroupNo(s->project.designRec[2], s->rows), 0); // 102 keys no column
}

TEST(ZonedStartUp, WithoutBreaksEachLineIsOneColumn)
{
    const std::string path = writeModel("no-breaks", twoLines().text());
    const auto s = zonedStartUp(path, {});
    const Project& p = s->project;
    ASSERT_EQ(p.nCols, 2);
    EXPECT_EQ(columnValues(p, 1), (std::vector<float> {1, 101, 400, 600, 2600, 10, 150}));
    EXPECT_EQ(columnLevels(p, 1), (std::vector<int> {5, 5, 7}));
    EXPECT_EQ(columnValues(p, 2), (std::vector<float> {7, 202, 300, 450, 2000, 8, 150}));
    EXPECT_EQ(p.nCircGroups, 0);
    EXPECT_EQ(s->rows.nZones, 1);
    EXPECT_EQ(rowCaption(s->rows, 1), "300 X 450");
    EXPECT_EQ(s->rows.sizeRow[1].zone, 1);
}

// The limits of the tables hold per zone: a zoning that splits off upper
// storeys of a new kind can overflow a table the whole-height columns fit.
TEST(ZonedStartUp, RefusesAZoningThatOverflowsATableOfOneZone)
{
    enum class Top {
        circular,
        ownSize,
        oneSize
    };
    struct Case {
        int lines;
        Top top;
        std::string message;
    };
    for (const Case& c :
         {Case {
              56, Top::circular,
              "The zoning gives zone 2 more than 55 circular columns (the limit is 55 per zone)."},
          Case {16, Top::ownSize,
                "The zoning gives zone 2 more than 15 sizes of rectangular column (the limit is 15 "
                "sizes per "
                "zone)."},
          Case {157, Top::oneSize,
                "The zoning gives zone 2 more than 156 rectangular columns of size 300 X 450 (the "
                "limit is 156 "
                "columns of one size per zone)."}}) {
        ZonedModel m;
        m.levels = {"0", "3", "6"};
        for (int l = 0; l < c.lines; ++l) {
            // The ground storeys fall into two sizes.
            Block ground {.sizeB = l % 2 == 0 ? "350.0" : "400.0"};
            Block top {};
            if (c.top == Top::circular)
                top.sizeD = "0";
            if (c.top == Top::ownSize)
                top.sizeB = m.keep(std::to_string(200 + 10 * l) + ".0");
            m.lines.push_back({ground, top});
        }
        const std::string path = writeModel("overflow", m.text());
        EXPECT_EQ(refusal(path, {}), "(accepted)") << c.lines;
        EXPECT_EQ(refusal(path, {1.5}), c.message) << c.lines;
    }
}

namespace {

// The lower-joint levels of the column-line members, ascending, distinct.
std::vector<int32_t> storeyLevels(const Project& p)
{
    std::map<int32_t, int32_t> levelOf;
    for (int j = 1; j <= p.nJoints; ++j)
        levelOf.emplace(p.jointCoord[j][joint::jointNo], p.jointCoord[j][joint::y]);
    std::set<int32_t> levels;
    for (int k = 1; k <= p.nColLineEntries; ++k)
        if (p.colLines[k] != 0)
            levels.insert(levelOf[p.colLineNode[k]]);
    return {levels.begin(), levels.end()};
}

// One to three breaks, each inside the gap below a storey level above the
// lowest: either at the level itself or strictly inside the gap (always
// inside below the highest level, which a break may not reach).
std::vector<double> randomBreaks(const std::vector<int32_t>& levels, std::mt19937& random)
{
    std::vector<std::size_t> picks;
    for (std::size_t i = 1; i < levels.size(); ++i)
        picks.push_back(i);
    std::shuffle(picks.begin(), picks.end(), random);
    picks.resize(std::min<std::size_t>(picks.size(), 1 + random() % 3));
    std::sort(picks.begin(), picks.end());
    std::vector<double> breaks;
    for (const std::size_t i : picks) {
        const bool atLevel = i + 1 < levels.size() && random() % 2 == 0;
        const double gap = levels[i] - levels[i - 1];
        const double inside = (1 + random() % 99) / 100.0;
        breaks.push_back((levels[i] - (atLevel ? 0 : inside * gap)) / 100);
    }
    return breaks;
}

// The area given to a zone column: its candidate's (the whole mm2 the rows
// compare), or its circular group's; nothing for a missed column.
std::optional<double> givenArea(const Tables& s, int c)
{
    const Project& p = s.project;
    const auto& key = p.designRec[static_cast<std::size_t>(p.colRec[c][rec::designIdx])];
    if (p.colRec[c][rec::sizeD] == 0)
        return p.circGroup[circGroupOfColumn(p, c)].area;
    const int16_t r = roundedInt16(key[rec::rowNo]).value_or(0);
    const int16_t k = roundedInt16(key[rec::candNo]).value_or(0);
    if (r == 0 || k == 0)
        return std::nullopt;
    return s.rows.sizeRow[r].candArea[k];
}

// Checks that every member with a design record lies in a zone column whose
// area covers the member's own required steel (rounded as the rows take
// it); gives the number of members checked.
int checkEveryMemberCovered(const Tables& s, const std::string& what)
{
    const Project& p = s.project;
    const std::vector<int16_t> zones = entryZones(p);
    // The zone column of (line, zone): the column whose key member stands there.
    std::vector<int> lineOf(static_cast<std::size_t>(p.nColLineEntries) + 1, 0);
    std::map<int32_t, int> entryOf;
    for (int k = 1, line = 0; k <= p.nColLineEntries; ++k) {
        line += p.colLines[k] == 0 ? 1 : 0;
        lineOf[static_cast<std::size_t>(k)] = line;
        entryOf.emplace(p.colLines[k], k);
    }
    std::map<std::pair<int, int>, int> columnOf;
    for (int c = 1; c <= p.nCols; ++c) {
        const int k = entryOf.at(static_cast<int32_t>(p.colRec[c][rec::memberNo]));
        EXPECT_EQ(p.colZone[c], zones[static_cast<std::size_t>(k)]) << what;
        columnOf[{lineOf[static_cast<std::size_t>(k)], p.colZone[c]}] = c;
    }
    int checked = 0;
    for (int i = 1; i <= p.nDesign; ++i) {
        const auto& record = p.designRec[i];
        const auto found = entryOf.find(static_cast<int32_t>(record[rec::memberNo]));
        if (found == entryOf.end())
            continue;
        const int k = found->second;
        const auto column = columnOf.find(
            {lineOf[static_cast<std::size_t>(k)], zones[static_cast<std::size_t>(k)]});
        if (column == columnOf.end()) {
            ADD_FAILURE() << what << ": member " << record[rec::memberNo] << " is in no column";
            continue;
        }
        if (const std::optional<double> area = givenArea(s, column->second)) {
            EXPECT_GE(*area, std::nearbyint(record[rec::reqSteel]))
                << what << ": member " << record[rec::memberNo];
            ++checked;
        }
    }
    return checked;
}

// The grouping after random unticks in every row.
void untickAtRandom(Tables& s, std::mt19937& random)
{
    for (int16_t r = 1; r <= s.rows.nRows; ++r) {
        SizeRow& row = s.rows.sizeRow[r];
        for (int k = 1; k <= row.nCand; ++k)
            if (random() % 3 == 0)
                row.candOn[k] = 0;
        assignColumns(s.project, s.rows, r, s.view);
    }
}

std::string breaksText(const std::vector<double>& breaks)
{
    std::string text;
    for (const double b : breaks)
        text += metresText(b) + " ";
    return text;
}

} // namespace

// Safety: whatever the valid zoning and whichever candidates are ticked, no
// member gets an arrangement with less area than its own required steel.
TEST(ZonedStartUp, NoMemberGetsLessSteelThanItNeeds)
{
    const std::string example = examplePath().string();
    const std::string fixture = writeModel("safety", twoLines().text());
    std::mt19937 random(17);
    for (const std::string& path : {fixture, example}) {
        const std::vector<int32_t> levels = storeyLevels(zonedStartUp(path, {})->project);
        for (int run = 0; run < 12; ++run) {
            const std::vector<double> breaks = randomBreaks(levels, random);
            const std::string what = path + " with breaks " + breaksText(breaks);
            const auto s = zonedStartUp(path, breaks);
            EXPECT_GT(checkEveryMemberCovered(*s, what), 0) << what;
            untickAtRandom(*s, random);
            checkEveryMemberCovered(*s, what + "after unticks");
        }
    }
}

// A new zoning keeps the ticks and options of every row whose zone and size
// stay; other rows start as at start-up; a refused zoning changes nothing.
TEST(Rezone, KeepsWhatStillExistsAndRefusesWithoutChange)
{
    const std::string path = writeModel("rezone", twoLines().text());
    const auto t = zonedStartUp(path, {});
    // Row 1, 300 X 450 of zone 1: its first candidate's tick off, 12 mm bars
    // not allowed.
    SizeRow& before = t->rows.sizeRow[1];
    before.allowDia[1] = 0;
    selectRowArrangements(before, t->catalogue);
    for (int k = 1; k <= before.nCand; ++k)
        before.candOn[k] = k == 1 ? 0 : 1;
    const int16_t unticked = before.candArr[1];
    assignColumns(t->project, t->rows, 1, t->view);

    EXPECT_THROW(rezone(*t, {99}), InputError);
    EXPECT_TRUE(t->project.zoneBreaks.empty());
    EXPECT_EQ(t->rows.nRows, 2);
    EXPECT_EQ(t->rows.sizeRow[1].allowDia[1], 0);

    rezone(*t, {6.5, 12.5});
    ASSERT_EQ(t->rows.nRows, 4);
    EXPECT_EQ(t->rows.curRow, 1);
    const SizeRow& kept = t->rows.sizeRow[1]; // Z1 300 X 450 again
    EXPECT_EQ(kept.allowDia[1], 0);
    for (int k = 1; k <= kept.nCand; ++k) {
        if (kept.candArr[k] == unticked) {
            EXPECT_EQ(kept.candOn[k], 0);
        }
    }
    const SizeRow& fresh = t->rows.sizeRow[3]; // Z2 300 X 450: as at start-up
    EXPECT_EQ(fresh.allowDia[1], 1);
    EXPECT_EQ(missedCount(fresh), 0);
    EXPECT_EQ(firstRowOfZone(t->rows, 2), 3);
    EXPECT_EQ(rowSlot(t->rows, 4), 1);
    EXPECT_EQ(rowSlot(t->rows, 2), 2);
    checkEveryMemberCovered(*t, "after a new zoning");

    rezone(*t, {});
    EXPECT_EQ(t->rows.nRows, 2);
    EXPECT_EQ(t->rows.nZones, 1);
}

TEST(ZoneBreaks, EveryNStoreysAndTheTextOfTheBreaks)
{
    const auto t = zonedStartUp(writeModel("every", twoLines().text()), {});
    EXPECT_EQ(everyNStoreys(t->project, 2), (std::vector<double> {6.5, 12.5}));
    EXPECT_EQ(everyNStoreys(t->project, 4), (std::vector<double> {12.5}));
    EXPECT_EQ(everyNStoreys(t->project, 6), (std::vector<double> {}));
    EXPECT_EQ(zoneBreaksText({6.5, 12.5}), "6.5, 12.5");
    EXPECT_EQ(zoneBreaksFromText(" 6.5,12.5  18 "), (std::vector<double> {6.5, 12.5, 18}));
    EXPECT_EQ(zoneBreaksFromText(""), (std::vector<double> {}));
    const auto commas = ZoneListSeparators::commas;
    EXPECT_EQ(zoneBreaksFromText(" ,6.5 , 12.5,18", commas), (std::vector<double> {6.5, 12.5, 18}));
    for (const auto& [text, separators, refusal] :
         {std::tuple {"6.5 x", ZoneListSeparators::commasOrBlanks,
                      "The zone level \"x\" is not a number of metres."},
          std::tuple {"6.5, 12.5 18", commas,
                      "The zone levels \"6.5, 12.5 18\" stand apart by blanks, not by a comma."},
          std::tuple {"7.9,", commas,
                      "The zone levels \"7.9,\" leave a level out: a comma stands only between "
                      "two."},
          std::tuple {"7.9,,14.3", commas,
                      "The zone levels \"7.9,,14.3\" leave a level out: a comma stands only "
                      "between two."}}) {
        try {
            zoneBreaksFromText(text, separators);
            ADD_FAILURE() << text << " is taken";
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()), refusal);
        }
    }
}

// Saved choices carry their zones: applied to a run without them they
// group the model again first; zones the model refuses are named in the
// note and the rows stay.
TEST(Rezone, SavedChoicesBringTheirZones)
{
    const std::string path = writeModel("choices", twoLines().text());
    const auto zoned = zonedStartUp(path, {6.5, 12.5});
    SizeRow& row = zoned->rows.sizeRow[3]; // Z2 300 X 450
    row.spacingIdx = 0;
    selectRowArrangements(row, zoned->catalogue);
    const GroupingChoices saved = currentChoices(*zoned);

    const auto plain = zonedStartUp(path, {});
    const AppliedChoices applied = applyChoices(*plain, saved);
    EXPECT_TRUE(applied.zonesChanged);
    EXPECT_EQ(applied.note, "");
    EXPECT_EQ(plain->project.zoneBreaks, (std::vector<double> {6.5, 12.5}));
    ASSERT_EQ(plain->rows.nRows, 4);
    EXPECT_EQ(plain->rows.sizeRow[3].spacingIdx, 0);

    GroupingChoices refused = saved;
    refused.zoneBreaks = {99};
    const AppliedChoices kept = applyChoices(*plain, refused);
    EXPECT_FALSE(kept.zonesChanged);
    EXPECT_EQ(kept.note,
              "Skipped from the saved grouping: the saved height zones 99 m, which this model "
              "cannot take.");
    EXPECT_EQ(plain->project.zoneBreaks, (std::vector<double> {6.5, 12.5}));
}
