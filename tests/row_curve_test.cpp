#include "grouping/row_curve.h"

#include "reinforcement/arrangement_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// One size row with the given candidate areas and columns (required area,
// height), each column its own column line of one member.
struct CurveRow {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    std::unique_ptr<SizeRows> rows = std::make_unique<SizeRows>();
    ColumnHeights heights;

    CurveRow(const std::vector<int16_t>& areas,
             const std::vector<std::pair<int16_t, float>>& columns)
    {
        Project& p = *project;
        SizeRow& row = rows->sizeRow[1];
        rows->nRows = 1;
        p.colLines[++p.nColLineEntries] = 0;
        for (const auto& [req, height] : columns) {
            const int d = ++p.nDesign;
            p.designRec[d][rec::memberNo] = static_cast<float>(d);
            p.designRec[d][rec::length] = height;
            p.colLines[++p.nColLineEntries] = d;
            p.colLines[++p.nColLineEntries] = 0;
            ++row.colCount;
            row.designIdx[row.colCount] = static_cast<int16_t>(d);
            row.reqSteel[row.colCount] = req;
        }
        for (const int16_t area : areas)
            row.candArea[++row.nCand] = area;
        heights = ColumnHeights(p);
    }
    const SizeRow& row() const { return rows->sizeRow[1]; }
};

// Every ticked set of the row, the best of each number of groups as the
// curve defines it: least cost, then fewer groups, then the candidate
// numbers that come first.
std::vector<CurvePoint> bruteForce(const CurveRow& r, int missedWhatever)
{
    const int n = r.row().nCand;
    std::vector<CurvePoint> exact; // by groups
    for (unsigned mask = 1; mask < (1U << n); ++mask) {
        std::vector<int16_t> ticked;
        for (int k = 1; k <= n; ++k)
            if ((mask & (1U << (k - 1))) != 0)
                ticked.push_back(static_cast<int16_t>(k));
        const SetCost cost = tickedSetCost(r.heights, r.row(), ticked);
        if (cost.missed != missedWhatever || cost.groups != static_cast<int>(ticked.size()))
            continue; // leaves a column missed, or ticks a candidate without columns
        if (exact.size() < ticked.size())
            exact.resize(ticked.size());
        CurvePoint& best = exact[ticked.size() - 1];
        if (best.groups == 0 || lessKg(cost.kg, best.kg)
            || (!lessKg(best.kg, cost.kg) && ticked < best.ticked))
            best = {cost.groups, cost.kg, ticked};
    }
    std::vector<CurvePoint> curve;
    for (const CurvePoint& point : exact) {
        if (curve.empty()
            || (point.groups > 0
                && (curve.back().groups == 0 || lessKg(point.kg, curve.back().kg))))
            curve.push_back(point);
        else
            curve.push_back(curve.back());
    }
    return curve;
}

} // namespace

TEST(RowCurve, FiveColumnsFourCandidatesWorkedByHand)
{
    // All 3000 long: a column costs its candidate's area x 0.02355 kg. The
    // lightest grouping puts 900 and 800 on 1000, 1200 and 1400 on 1500,
    // 1900 on 2000: 7000 x 0.02355.
    const CurveRow r({1000, 1000, 1500, 2000},
                     {{900, 3000}, {1200, 3000}, {1400, 3000}, {1900, 3000}, {800, 3000}});
    const RowCurve curve = rowCurve(r.heights, *r.rows, 1);
    ASSERT_EQ(curve.points.size(), 3U);
    EXPECT_NEAR(curve.lightestKg, 164.85, 1e-9);
    EXPECT_EQ(curve.missedColumns, 0);
    const std::vector<std::vector<int16_t>> sets = {{4}, {1, 4}, {1, 3, 4}};
    const std::vector<double> kg = {235.5, 188.4, 164.85};
    for (int g = 1; g <= 3; ++g) {
        const CurvePoint& point = *curve.at(g);
        EXPECT_EQ(point.groups, g);
        EXPECT_NEAR(point.kg, kg[static_cast<std::size_t>(g - 1)], 1e-9) << g;
        // Two groups: {1, 4}, {2, 4} and {3, 4} all cost 8000 x 0.02355;
        // the candidate numbers that come first win, as for three groups.
        EXPECT_EQ(point.ticked, sets[static_cast<std::size_t>(g - 1)]) << g;
    }
    EXPECT_NEAR(curve.premiumPct(curve.at(2)->kg), (8000.0 / 7000 - 1) * 100, 1e-9);
    EXPECT_EQ(curve.at(0), nullptr);
    EXPECT_EQ(curve.at(4), nullptr);
}

TEST(RowCurve, FewerGroupsWinAtEqualCostAndUncoveredColumnsStayOut)
{
    // 2500 fits no candidate; 1000 and 1000 at the same cost as 2 groups
    // would be is one group.
    const CurveRow r({1000, 1500}, {{900, 3000}, {1000, 2000}, {2500, 3000}});
    const RowCurve curve = rowCurve(r.heights, *r.rows, 1);
    ASSERT_EQ(curve.points.size(), 1U);
    EXPECT_EQ(curve.missedColumns, 1);
    EXPECT_EQ(curve.at(1)->ticked, (std::vector<int16_t> {1}));

    const CurveRow none({}, {{900, 3000}});
    EXPECT_TRUE(rowCurve(none.heights, *none.rows, 1).points.empty());
    EXPECT_TRUE(rowCurve(r.heights, *r.rows, 2).points.empty());
    const CurveRow uncovered({500}, {{900, 3000}});
    EXPECT_TRUE(rowCurve(uncovered.heights, *uncovered.rows, 1).points.empty());
}

TEST(RowCurve, EqualsABruteForceOverEveryTickedSet)
{
#ifdef COLGROUP_SANITIZED
    constexpr int rowsToTry = 300;
#else
    constexpr int rowsToTry = 3000;
#endif
    std::mt19937 random(1309);
    for (int trial = 0; trial < rowsToTry; ++trial) {
        const int n = std::uniform_int_distribution<int>(1, 10)(random);
        const int m = std::uniform_int_distribution<int>(1, 9)(random);
        // Few distinct areas and requirements, so that ties are common.
        std::vector<int16_t> areas;
        for (int k = 0; k < n; ++k)
            areas.push_back(
                static_cast<int16_t>(100 * std::uniform_int_distribution<int>(5, 14)(random)));
        std::sort(areas.begin(), areas.end());
        std::vector<std::pair<int16_t, float>> columns;
        for (int c = 0; c < m; ++c)
            columns.emplace_back(
                static_cast<int16_t>(100 * std::uniform_int_distribution<int>(4, 15)(random)),
                static_cast<float>(500 * std::uniform_int_distribution<int>(1, 8)(random)));
        const CurveRow r(areas, columns);
        // Every other row fails about one (candidate, column) pair in four,
        // as the storey checks would.
        if (trial % 2 == 1) {
            SizeRow& row = r.rows->sizeRow[1];
            row.candCheck.assign(static_cast<std::size_t>((n + 1) * (m + 1)), 0);
            for (std::size_t at = 0; at < row.candCheck.size(); ++at)
                if (random() % 4 == 0)
                    row.candCheck[at] = static_cast<uint8_t>(DetailCheck::spacingOnB);
        }
        const RowCurve curve = rowCurve(r.heights, *r.rows, 1);
        const std::vector<CurvePoint> expected = bruteForce(r, curve.missedColumns);
        ASSERT_EQ(curve.points.size(), expected.size()) << "trial " << trial;
        for (std::size_t g = 0; g < expected.size(); ++g) {
            const CurvePoint& got = curve.points[g];
            EXPECT_EQ(got.groups, expected[g].groups) << "trial " << trial << ", g " << g + 1;
            EXPECT_NEAR(got.kg, expected[g].kg, 1e-9) << "trial " << trial << ", g " << g + 1;
            EXPECT_EQ(got.ticked, expected[g].ticked) << "trial " << trial << ", g " << g + 1;
        }
        if (testing::Test::HasFailure())
            break;
    }
}
