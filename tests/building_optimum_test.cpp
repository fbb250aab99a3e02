#include "grouping/building_optimum.h"

#include "grouping/apply_optimum.h"
#include "grouping/steel_quantities.h"
#include "quantities_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A curve of the given least steel for 1, 2, ... groups; a value that does
// not fall repeats the point before (fewer groups at that cost); a value of
// 0 at the start stands for a number of groups no valid set has, as the
// storey checks leave them.
RowCurve curveOf(const std::vector<double>& kg)
{
    RowCurve curve;
    for (std::size_t i = 0; i < kg.size(); ++i) {
        if (kg[i] == 0) {
            curve.points.push_back({});
            continue;
        }
        if (i > 0 && curve.points.back().groups > 0 && !lessKg(kg[i], curve.points.back().kg)) {
            curve.points.push_back(curve.points.back());
            continue;
        }
        curve.points.push_back({static_cast<int>(i + 1), kg[i], {}});
    }
    curve.lightestKg = kg.empty() ? 0 : curve.points.back().kg;
    return curve;
}

// Every choice of groups per row: the fewest groups in all within the
// budget, then the least steel, then the smallest list of groups per row;
// when no choice is within the budget, the least steel, then the fewest
// groups, then the smallest list.
std::vector<int> bruteForce(const std::vector<RowCurve>& curves, double budget)
{
    std::vector<int> choice(curves.size(), 0);
    std::vector<int> best;
    int bestGroups = 0;
    double bestKg = 0;
    bool leastSteel = false;
    const auto visit = [&](auto&& self, std::size_t r, int groups, double kg) -> void {
        if (r == curves.size()) {
            if (!leastSteel && lessKg(budget, kg))
                return;
            const bool better = leastSteel ? lessKg(kg, bestKg)
                    || (!lessKg(bestKg, kg)
                        && (groups < bestGroups || (groups == bestGroups && choice < best)))
                                           : groups < bestGroups
                    || (groups == bestGroups
                        && (lessKg(kg, bestKg) || (!lessKg(bestKg, kg) && choice < best)));
            if (best.empty() || better) {
                best = choice;
                bestGroups = groups;
                bestKg = kg;
            }
            return;
        }
        if (curves[r].points.empty()) {
            choice[r] = 0;
            self(self, r + 1, groups, kg);
            return;
        }
        for (int g = 1; g <= static_cast<int>(curves[r].points.size()); ++g) {
            const CurvePoint& point = *curves[r].at(g);
            if (point.groups != g)
                continue;
            choice[r] = g;
            self(self, r + 1, groups + g, kg + point.kg);
        }
    };
    visit(visit, 0, 0, 0);
    if (best.empty()) {
        leastSteel = true;
        visit(visit, 0, 0, 0);
    }
    return best;
}

} // namespace

TEST(Premium, ADecimalFrom0To50WithOneDecimalPlaceAtMost)
{
    for (const auto& [text, tenths] : std::vector<std::pair<std::string, int>> {
             {"0", 0}, {"5", 50}, {"2.5", 25}, {"50", 500}, {"50.0", 500}, {"07", 70}, {"0.1", 1}})
        EXPECT_EQ(parsePremium(text).value_or(Premium::fromTenths(-1)).tenths(), tenths) << text;
    for (const char* text :
         {"", "50.1", "51", "-1", "2.55", ".5", "5.", "5,5", "1e1", "abc", " 5", "100", "5.0.0"})
        EXPECT_FALSE(parsePremium(text)) << text;
}

TEST(BuildingOptimum, FewestGroupsThenLeastSteelThenTheFirstRows)
{
    // Lightest 100 + 50 = 150; at 10 % the budget is 165.
    const std::vector<RowCurve> curves = {curveOf({130, 110, 100}), curveOf({}), curveOf({60, 50})};
    const BuildingOptimum optimum = optimumOfCurves(curves, Premium::fromTenths(100));
    EXPECT_NEAR(optimum.lightestKg, 150, 1e-12);
    EXPECT_NEAR(optimum.budgetKg, 165, 1e-12);
    // Three groups: 2 + 1 = 170 is over, 1 + 2 = 180 over; 2 + 2 = 160 or
    // 3 + 1 = 160 for four: equal steel, the first row's fewer groups win.
    EXPECT_EQ(optimum.groups, 4);
    EXPECT_EQ(optimum.rowGroups, (std::vector<int> {2, 0, 2}));
    EXPECT_NEAR(optimum.mainKg, 160, 1e-12);
    // At 0 % only the lightest grouping fits.
    EXPECT_EQ(optimumOfCurves(curves, Premium::fromTenths(0)).rowGroups,
              (std::vector<int> {3, 0, 2}));
    EXPECT_EQ(optimumOfCurves({}, Premium::fromTenths(50)).groups, 0);
}

TEST(BuildingOptimum, EqualsABruteForceOverTheRowsCurves)
{
    std::mt19937 random(1409);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<RowCurve> curves;
        const int nRows = std::uniform_int_distribution<int>(1, 4)(random);
        for (int r = 0; r < nRows; ++r) {
            std::vector<double> kg;
            double value = std::uniform_int_distribution<int>(101, 200)(random);
            const int groups = std::uniform_int_distribution<int>(0, 5)(random);
            // Every other trial, rows whose fewest groups the checks rule
            // out, and whose lightest steel no grouping reaches.
            const int ruledOut =
                trial % 2 == 1 ? std::uniform_int_distribution<int>(0, groups / 2)(random) : 0;
            for (int g = 0; g < groups; ++g) {
                kg.push_back(g < ruledOut ? 0 : value);
                value -= std::uniform_int_distribution<int>(0, 20)(random); // 0: a flat step
            }
            curves.push_back(curveOf(kg));
            if (trial % 2 == 1 && !kg.empty())
                curves.back().lightestKg -= std::uniform_int_distribution<int>(0, 15)(random);
        }
        const Premium premium =
            Premium::fromTenths(std::uniform_int_distribution<int>(0, 500)(random));
        const BuildingOptimum optimum = optimumOfCurves(curves, premium);
        const std::vector<int> expected = bruteForce(curves, optimum.budgetKg);
        ASSERT_EQ(optimum.rowGroups, expected) << "trial " << trial;
        int groups = 0;
        for (const int g : expected)
            groups += g;
        EXPECT_EQ(optimum.groups, groups) << "trial " << trial;
    }
}

TEST(BuildingOptimum, AppliedToEveryRowAndReassigned)
{
    QuantitiesFixture f;
    // Row 2 of the fixture: 1200 over 6200 mm and 1500 over 3000 mm; one
    // group of 1608 costs 1608 x 9200 x 7.85e-6 = 116.13 kg, 17.2 % over
    // the lightest 99.05 kg.
    const BuildingOptimum five =
        buildingOptimum(f.tables->heights, f.rows, Premium::fromTenths(50));
    EXPECT_EQ(five.rowGroups, (std::vector<int> {0, 2}));
    const BuildingOptimum twenty =
        buildingOptimum(f.tables->heights, f.rows, Premium::fromTenths(200));
    ASSERT_EQ(twenty.rowGroups, (std::vector<int> {0, 1}));
    EXPECT_NEAR(twenty.mainKg, 1608 * 9200 * 7.85e-6, 1e-9);
    applyOptimum(*f.tables, twenty);
    const SizeRow& row = f.row(2);
    EXPECT_EQ(row.candCount[3], 2);
    for (int k = 1; k <= row.nCand; ++k)
        EXPECT_EQ(row.candOn[k], k == 3 ? 1 : 0) << k;
    const SteelSum steel = rowSteel(f.project, f.tables->heights, f.rows, 2);
    EXPECT_NEAR(steel.mainKg, twenty.mainKg, 1e-9);
    EXPECT_EQ(f.tables->view.cell[3].boxTicked, true); // the current row shows it
    EXPECT_EQ(f.tables->view.cell[1].boxTicked, false);
}
