/*
 * Checks the JSON summary from two sides: whole runs of the executable on model files, and direct
 * calls of projectSummaryJson and quantitiesSummary on data built in memory. The runs pass through
 * colgroup(), which returns exit status, stdout and stderr as strings; the tests then parse stdout
 * and compare its parts with each other. Figures for the example model are mostly checked by
 * agreement, such as counts against array lengths and sums against totals, while the in-memory
 * cases carry exact expected numbers. Two runs in one test share their capture files, which works
 * because each result is read into strings before the next run starts.
 */
#include "batch/summary_json.h"

#include "batch/quantities_json.h"
#include "input/anl_reader.h"
#include "input/string_line_source.h"
#include "quantities_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Runs the colgroup executable with args; captures stdout and stderr.
ProgramRun colgroup(const std::string& args)
{
    // Tests run in parallel: each writes files of its own name.
    return runCaught(shellQuote(colgroupBinary()) + " " + args, testOutFolder(),
                     testing::UnitTest::GetInstance()->current_test_info()->name());
}

} // namespace

TEST(Summary, PrintsWhatTheReaderFoundInTheExample)
{
    // The options stand unquoted in the argument string and only the path is quoted, since the
    // shell splits the line into words.
    const ProgramRun run = colgroup("--summary " + shellQuote(examplePath()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const nlohmann::json j = nlohmann::json::parse(run.out);
    for (const char* key :
         {"unitFactor", "nJoints", "nMembers", "nBeta90", "nDesign", "nColLineEntries", "nCols",
          "nCircGroups", "beta90List", "colLines", "colLineNode", "designRec", "colRec", "colLevel",
          "circGroup", "missedMembers"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["unitFactor"], 100.0);
    EXPECT_EQ(j["nJoints"], 320);
    // Each count is printed apart from its list, so the two could drift; these lines hold every
    // such pair together.
    EXPECT_EQ(j["beta90List"].size(), j["nBeta90"].get<size_t>());
    EXPECT_EQ(j["colLines"].size(), j["nColLineEntries"].get<size_t>());
    EXPECT_EQ(j["colLineNode"].size(), j["nColLineEntries"].get<size_t>());
    EXPECT_EQ(j["designRec"].size(), j["nDesign"].get<size_t>());
    EXPECT_EQ(j["colRec"].size(), j["nCols"].get<size_t>());
    EXPECT_EQ(j["colLevel"].size(), j["nCols"].get<size_t>());
    EXPECT_EQ(j["circGroup"].size(), j["nCircGroups"].get<size_t>());
    EXPECT_EQ(j["designRec"][0].size(), 14u);
    // A file without confining figures adds only its design code.
    EXPECT_EQ(j["designCode"], "IS 456");
    // These keys must be absent altogether, not present with null or an empty list.
    for (const char* key : {"designConf", "colConf", "colConfLevel"})
        EXPECT_FALSE(j.contains(key)) << key;
    EXPECT_EQ(j["nCols"], 38);
    EXPECT_GT(j["nCircGroups"].get<int>(), 0);
    EXPECT_NE(j["missedMembers"].get<std::string>(), "");
    // One group stands for the form of all; the count checked above zero just before means that
    // element 0 exists.
    const nlohmann::json& group = j["circGroup"][0];
    for (const char* key : {"dia", "area", "barDia", "nBars", "tieDia", "tieSpacing", "cols"})
        EXPECT_TRUE(group.contains(key)) << key;
}

TEST(Summary, FloatsReadBackToTheSameValue)
{
    const auto project = std::make_unique<Project>();
    project->unitFactor = 0.1f;
    // Design records are filled from slot 1, so with a count of 1 the record in slot 1 comes out
    // as row 0 of the JSON list.
    project->nDesign = 1;
    // The 14 values mix whole numbers with ones that have no exact binary form, such as 1080.37
    // and 1.19; 16777216 is 2^24, the end of the range in which a float holds every whole number.
    project->designRec[1] = {3,  7,     3000, 300, 450, 1080.37f, 8,
                             16, 1.19f, 8,    255, 0,   0,        16777216.0f};
    const nlohmann::json j = nlohmann::json::parse(projectSummaryJson(*project));
    EXPECT_EQ(j["unitFactor"].get<float>(), 0.1f);
    // Reading back as float is not enough: 0.1f widened to double would print as
    // 0.10000000149011612 and still read back equal. The text shows that the shortest form was
    // written.
    EXPECT_EQ(j["unitFactor"].dump(), "0.1");
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(j["designRec"][0][c].get<float>(), project->designRec[1][c]) << c;
    EXPECT_EQ(j["designRec"][0][8].dump(), "1.19");
}

TEST(Summary, AWrongUnitIsRefusedWithItsLine)
{
    // The message repeats the path just as it was passed, so the expected text is built from the
    // same string.
    const std::string path = (testDataFolder() / "wrong_unit.anl").string();
    const ProgramRun run = colgroup("--summary " + shellQuote(path));
    EXPECT_EQ(run.status, 2);
    // A refused file leaves stdout empty, so a program reading it never gets half a summary.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "colgroup: " + path + ":2: the length unit is FEET; use METER, CM or MMS\n");
}

TEST(Summary, AMissingFileAndWrongUsageExitWith2)
{
    const ProgramRun missing = colgroup("--summary no-such-file.anl");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err,
              "colgroup: no-such-file.anl: cannot be opened: No such file or directory\n");
    // Wrong usage gives two lines, each with the program's prefix: first what is wrong, then the
    // usage.
    const ProgramRun usage = colgroup("--summary");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err,
              "colgroup: --summary needs an ANL file\ncolgroup: usage: colgroup [OPTION]... "
              "[FILE.anl]\n");
}

TEST(Summary, QuantitiesGiveRowsGroupsAndBuildingWithNullPremiums)
{
    const QuantitiesFixture f;
    const nlohmann::json q =
        nlohmann::json::parse(quantitiesSummary(f.project, ColumnHeights(f.project), f.rows));
    // The size is asserted, not just expected, because indexing a const JSON array past its end is
    // undefined in nlohmann::json.
    ASSERT_EQ(q["rows"].size(), 2U);
    const nlohmann::json& empty = q["rows"][0]; // 150 X 300, no candidates
    EXPECT_EQ(empty["sizeB"], 150);
    EXPECT_EQ(empty["sizeD"], 300);
    EXPECT_EQ(empty["mainKg"], 0.0);
    EXPECT_NEAR(empty["missedRequiredKg"].get<double>(), 21.195, 1e-9);
    // The row has no main steel to compare, so its premiums are null. A premium of 0 means
    // something else: steel equal to the lightest, as the building shows below.
    EXPECT_TRUE(empty["premiumOverLightestPct"].is_null());
    EXPECT_TRUE(empty["premiumOverRequiredPct"].is_null());
    EXPECT_NEAR(q["rows"][1]["premiumOverRequiredPct"].get<double>(), 5.67337, 1e-5);
    for (const char* key : {"requiredKg", "lightestKg", "tieKg"})
        EXPECT_TRUE(q["rows"][1][key].is_number()) << key;

    ASSERT_EQ(q["groups"].size(), 3U);
    EXPECT_EQ(q["groups"][0]["label"], "C1");
    EXPECT_EQ(q["groups"][2]["label"], "O1");
    // The circular group comes after the rectangular ones.
    EXPECT_EQ(q["groups"][2]["columnCount"], 2);
    EXPECT_EQ(q["groups"][2]["heightMm"], 6500.0);
    EXPECT_EQ(q["groups"][2]["tieUnknown"], false);
    EXPECT_NEAR(q["groups"][1]["mainKg"].get<double>(), 37.8684, 1e-9);
    EXPECT_NEAR(q["groups"][1]["tieKg"].get<double>(), 15.30246, 1e-5);

    const nlohmann::json& building = q["building"];
    EXPECT_NEAR(building["mainKg"].get<double>(), 160.58274, 1e-9);
    EXPECT_NEAR(building["requiredKg"].get<double>(), 168.6965, 1e-9);
    EXPECT_NEAR(building["lightestKg"].get<double>(), 160.58274, 1e-9);
    EXPECT_NEAR(building["tieKg"].get<double>(), 60.91511, 1e-5);
    EXPECT_NEAR(building["premiumOverLightestPct"].get<double>(), 0, 1e-9);
    // The required total includes the 21.195 kg of the row without candidates, which has no main
    // steel to set against it. The premium leaves that part out: 160.58274 / (168.6965 - 21.195) =
    // 1.0886855, so 8.86855 percent. Dividing by the full 168.6965 would give a negative premium.
    EXPECT_NEAR(building["premiumOverRequiredPct"].get<double>(), 8.86855, 1e-5);
}

TEST(Summary, QuantitiesOfTheExampleAddUp)
{
    const ProgramRun run = colgroup("--summary " + shellQuote(examplePath()));
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json q = nlohmann::json::parse(run.out)["quantities"];
    // Quantities must have one row for each size row, including those without steel.
    ASSERT_EQ(q["rows"].size(), nlohmann::json::parse(run.out)["sizeRows"].size());
    // The groups share out the building's main steel; the rows carry the
    // rectangular part of it, the "O" groups the rest.
    double groupsKg = 0;
    double circularKg = 0;
    for (const nlohmann::json& group : q["groups"]) {
        groupsKg += group["mainKg"].get<double>();
        // The first letter of the label is what tells a circular group from a rectangular one
        // here.
        if (group["label"].get<std::string>()[0] == 'O')
            circularKg += group["mainKg"].get<double>();
    }
    double rowsKg = 0;
    for (const nlohmann::json& row : q["rows"])
        rowsKg += row["mainKg"].get<double>();
    // Without circular steel the sum of the rows alone would match the building, and the last
    // check would prove nothing about the split.
    EXPECT_GT(circularKg, 0);
    EXPECT_NEAR(groupsKg, q["building"]["mainKg"].get<double>(), 1e-6);
    EXPECT_NEAR(rowsKg + circularKg, q["building"]["mainKg"].get<double>(), 1e-6);
}

TEST(Summary, OptimiseFivePercentGivesFewerGroupsWithinTheBudget)
{
    // With height zones the optimum's rows follow sizeRows, zone after zone.
    for (const std::string zones : {"", "--zones 7.9,14.3 "}) {
        const ProgramRun plain = colgroup(zones + "--summary " + shellQuote(examplePath()));
        // The same model and zones as the plain run, so the optimisation is the only difference
        // between the two results.
        const ProgramRun run =
            colgroup(zones + "--summary --optimise 5 " + shellQuote(examplePath()));
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json start = nlohmann::json::parse(plain.out);
        EXPECT_FALSE(start.contains("optimal"));
        const nlohmann::json j = nlohmann::json::parse(run.out);
        const nlohmann::json& optimal = j.at("optimal");
        EXPECT_EQ(optimal["premium"], 5.0);
        int startGroups = 0;
        for (const nlohmann::json& row : start["sizeRows"])
            startGroups += row["groups"].get<int>();
        // Strictly fewer: an optimiser that returned the starting groups unchanged would meet the
        // budget but fail here.
        EXPECT_LT(optimal["groups"].get<int>(), startGroups);
        EXPECT_LE(optimal["mainKg"].get<double>(), optimal["budgetKg"].get<double>());

        // The rest of the summary describes the optimised grouping.
        const nlohmann::json& rows = j["sizeRows"];
        // The loop below indexes both lists by the row number, so their lengths must agree before
        // it starts.
        ASSERT_EQ(optimal["rowGroups"].size(), rows.size());
        ASSERT_EQ(optimal["curves"].size(), rows.size());
        int groups = 0;
        double rowsKg = 0;
        double lightestKg = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r]["groups"], optimal["rowGroups"][r]) << zones << r;
            // A row without a zone key counts as zone 0, which lets the same checks serve runs
            // with and without zones.
            EXPECT_EQ(rows[r].value("zone", 0), j["quantities"]["rows"][r].value("zone", 0))
                << zones << r;
            if (r > 0) {
                // Equal neighbours are allowed, since one zone can hold several size rows; only a
                // step back to an earlier zone fails.
                EXPECT_LE(rows[r - 1].value("zone", 0), rows[r].value("zone", 0)) << zones << r;
            }
            groups += rows[r]["groups"].get<int>();
            rowsKg += j["quantities"]["rows"][r]["mainKg"].get<double>();
            lightestKg += j["quantities"]["rows"][r]["lightestKg"].get<double>();
            const nlohmann::json& curve = optimal["curves"][r];
            // A row without groups has no point on its curve, and the unsigned index groups - 1
            // would wrap round to a huge number.
            if (rows[r]["groups"].get<int>() > 0) {
                // The curve sums its groups, the quantities their columns.
                const double rowKg = j["quantities"]["rows"][r]["mainKg"].get<double>();
                // Entry k - 1 of a curve is the row's steel with k groups, so a row given 3 groups
                // is compared with entry 2. The tolerance is relative because adding in another
                // order changes the last digits in proportion to the sum.
                EXPECT_NEAR(curve[rows[r]["groups"].get<std::size_t>() - 1].get<double>(), rowKg,
                            1e-12 * rowKg)
                    << r;
            }
        }
        EXPECT_EQ(optimal["groups"].get<int>(), groups);
        EXPECT_NEAR(optimal["mainKg"].get<double>(), rowsKg, 1e-9);
        // The budget is measured from the lightest steel, not from the starting grouping: at 5
        // percent, 1000 kg of lightest steel would allow 1050 kg.
        EXPECT_NEAR(optimal["budgetKg"].get<double>(), 1.05 * lightestKg, 1e-9);
    }
}
