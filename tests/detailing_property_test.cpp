/*
 * Builds random buildings, writes them as model files, runs the start-up on them and checks the
 * resulting detailing against rules worked out here. expectRulesHold looks at the assigned columns
 * storey by storey and at the tie and hoop of each group in use, while expectChecksOfEveryStorey
 * compares the stored check of each candidate and column with one made afresh. The rules are
 * checked again after each change of assignment: at start-up, at each valid curve point and at the
 * optimum.
 */
#include "grouping/apply_optimum.h"
#include "grouping/building_optimum.h"
#include "grouping/covering_rule.h"
#include "grouping/row_curve.h"
#include "grouping/schedule_details.h"
#include "grouping/scheduled_ties.h"
#include "grouping/storey_checks.h"
#include "input/numeric_range.h"
#include "reinforcement/arrangement_checks.h"
#include "zoned_model.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A random building: six to ten lines over five storeys of 3.2 m, each line
// narrowing at random storeys, its steel falling going up.
ZonedModel randomBuilding(std::mt19937& random)
{
    ZonedModel m;
    m.levels = {"0", "3.2", "6.4", "9.6", "12.8", "16"};
    const std::vector<std::pair<const char*, const char*>> sections = {
        {"450.0", "750.0"}, {"400.0", "600.0"}, {"300.0", "600.0"}, {"300.0", "450.0"}};
    const int nLines = std::uniform_int_distribution<int>(6, 10)(random);
    for (int l = 0; l < nLines; ++l) {
        std::vector<std::optional<anl_text::Block>> line;
        // The start is one of the first three sections, so a line has room to narrow at least
        // once.
        int section = std::uniform_int_distribution<int>(0, 2)(random);
        int steel = std::uniform_int_distribution<int>(25, 90)(random) * 100;
        for (int s = 0; s < 5; ++s) {
            anl_text::Block b;
            b.sizeB = sections[static_cast<std::size_t>(section)].first;
            b.sizeD = sections[static_cast<std::size_t>(section)].second;
            // The sizes are string literals and last for the whole program, but this text is made
            // at run time and is handed to the model to keep.
            b.reqSteel = m.keep(std::to_string(steel) + ".00");
            b.tieSpacing = random() % 2 == 0 ? "300" : "200";
            line.push_back(b);
            // Narrowing takes effect from the next storey, as this one is already in the line. The
            // last section, index 3, stays.
            if (random() % 3 == 0 && section < 3)
                ++section;
            // The steel falls by 0 to 1500 a storey but not below 800: 1900 less 1500 gives 800.
            // It ignores the section, so a narrow storey can still need heavy steel.
            steel = std::max(800, steel - std::uniform_int_distribution<int>(0, 15)(random) * 100);
        }
        m.lines.push_back(std::move(line));
    }
    return m;
}

// Every assigned column of every row holds its group's arrangement in each
// of its storeys, and every group's tie and hoop keep to their rules.
void expectRulesHold(const Tables& t, const std::string& what)
{
    for (int r = 1; r <= t.rows.nRows; ++r) {
        const SizeRow& row = t.rows.sizeRow[r];
        const double minSp = rowMinSpacing(row);
        for (int k = 1; k <= row.nCand; ++k) {
            // A candidate without columns has no group, hence no tie to check.
            if (row.candCount[k] == 0)
                continue;
            const Arrangement& entry = t.catalogue.barCatalogue[row.candArr[k]];
            // 0 means no storey seen yet. If a candidate counted as used had no matching column,
            // it would stay 0 and a positive tie spacing would fail the limit below.
            int16_t leastB = 0;
            for (int c = 1; c <= row.colCount; ++c) {
                const DesignRow& key = t.project.designRec[row.designIdx[c]];
                // The assignment is read from the column's key record. A value outside int16_t
                // becomes 0, which matches no row or candidate, as both count from 1.
                if (roundedInt16(key[rec::rowNo]).value_or(0) != r
                    || roundedInt16(key[rec::candNo]).value_or(0) != k)
                    continue;
                // The storeys of all columns lie in one list. Column c runs from its own first
                // entry up to, but not including, that of column c + 1, so the list of starts
                // needs one entry past the last column.
                for (int s = row.firstStorey[c]; s < row.firstStorey[c + 1]; ++s) {
                    const DesignRow& storey = t.project.designRec[row.storeys[s].record];
                    int16_t b = roundedInt16(storey[rec::sizeB]).value_or(0);
                    int16_t d = roundedInt16(storey[rec::sizeD]).value_or(0);
                    // The model may give the sides in either order; leastB and the check need the
                    // shorter one first.
                    if (b > d)
                        std::swap(b, d);
                    leastB = leastB == 0 ? b : std::min(leastB, b);
                    EXPECT_TRUE(
                        arrangementCheck(entry, row.candArea[k], b, d, row.cover, minSp).holds())
                        << what << ": row " << r << " candidate " << k << " column " << c;
                }
            }
            const GroupTie tie = rectGroupTie(row, k);
            const int16_t smallest = smallestBar(entry);
            EXPECT_TRUE(tie.dia == 8 || tie.dia == 10 || tie.dia == 12) << what;
            EXPECT_GE(tie.dia, row.candTie[0][k]) << what;
            // The tie is at least a quarter of the largest bar. Multiplying avoids the rounding of
            // an integer division: a 36 mm bar needs 9, so a tie of 10.
            EXPECT_GE(4 * tie.dia, largestBar(entry)) << what;
            // With a smallest bar of 12, a least side of 300 and a required spacing of 200, the
            // limit is 16 times 12, or 192, and the multiple of 5 below it is 190.
            EXPECT_LE(tie.spacing, std::min<int>({row.candTie[1][k], leastB, 16 * smallest, 300}))
                << what;
            EXPECT_EQ(tie.spacing % 5, 0) << what;
            if (tie.hoop.present()) {
                EXPECT_GE(tie.hoop.spacing, leastHoopSpacing) << what;
                // For a least side of 300 and a smallest bar of 12 the limits are 75, 72 and 100,
                // so the hoops may be at most 72 apart.
                EXPECT_LE(tie.hoop.spacing, std::min<double>({leastB / 4.0, 6.0 * smallest, 100}));
            }
        }
    }
}

// The checks made once per section of a row's storeys are those of each
// storey checked on its own, from the bottom.
void expectChecksOfEveryStorey(const Tables& t, const std::string& what)
{
    for (int r = 1; r <= t.rows.nRows; ++r) {
        const SizeRow& row = t.rows.sizeRow[r];
        for (int k = 1; k <= row.nCand; ++k)
            for (int c = 1; c <= row.colCount; ++c) {
                // The order decides which reason is reported: a column with an undesigned storey
                // comes first, then the lowest failing storey, and the hoop spacing counts where
                // nothing else failed.
                DetailCheck check = notDesignedOf(row, c).empty()
                    ? firstFailingStorey(row, k, c).finding.check
                    : DetailCheck::notDesigned;
                if (check == DetailCheck::none && row.hoopTooClose[c])
                    check = DetailCheck::hoopSpacing;
                EXPECT_EQ(checkOf(row, k, c), check)
                    << what << ": row " << r << " candidate " << k << " column " << c;
            }
    }
}

} // namespace

// Random buildings, with and without zones: the start-up, every point of
// every row's curve and the optimum hold the storey checks, the ties' rule
// and the hoops' rule.
TEST(DetailingProperty, RandomBuildingsHoldEveryRuleInEveryStorey)
{
    std::mt19937 random(2101);
    // Both counts are taken at start-up over 24 runs, 12 buildings with and without zones. They
    // show that the rules met enough assigned columns, and the checks enough failures, to mean
    // something.
    int missedForChecks = 0;
    int assigned = 0;
    for (int trial = 0; trial < 12; ++trial) {
        ZonedModel m = randomBuilding(random);
        const std::string path = writeModel("detailing-" + std::to_string(trial), m.text());
        // The break of 6.4 is one of the model's storey levels. Both runs read the same file, but
        // each starts from fresh tables.
        for (const std::vector<double>& breaks :
             {std::vector<double> {}, std::vector<double> {6.4}}) {
            const std::string what =
                "trial " + std::to_string(trial) + (breaks.empty() ? "" : " zoned");
            auto t = zonedStartUp(path, breaks);
            expectRulesHold(*t, what + " at start-up");
            expectChecksOfEveryStorey(*t, what);
            for (int r = 1; r <= t->rows.nRows; ++r) {
                const SizeRow& row = t->rows.sizeRow[r];
                // Both arms of the conditional are int variables, so the increment acts on the one
                // chosen. An empty reason counts as assigned.
                for (int c = 1; c <= row.colCount; ++c)
                    ++(missReasonOf(row, c).empty() ? assigned : missedForChecks);
            }
            for (int16_t r = 1; r <= t->rows.nRows; ++r) {
                const RowCurve curve = rowCurve(t->heights, t->rows, r);
                for (int g = 1; g <= static_cast<int>(curve.points.size()); ++g) {
                    if (curve.at(g)->groups == 0)
                        continue; // no valid set of so few groups
                    // Applying a point changes row r and leaves earlier rows at their last point,
                    // so the check after it covers the whole building in a new mix.
                    applyCurvePoint(*t, r, curve, g);
                    expectRulesHold(*t, what + " curve point " + std::to_string(g));
                }
            }
            applyOptimum(*t, buildingOptimum(t->heights, t->rows, Premium::fromTenths(0)));
            expectRulesHold(*t, what + " optimum");
            // Stops after the first failing run, which keeps the output to one building and names
            // it through the trial number.
            if (testing::Test::HasFailure())
                return;
        }
    }
    // The buildings hold both kinds of column.
    EXPECT_GT(missedForChecks, 20);
    EXPECT_GT(assigned, 100);
}
