#include "grouping/row_curve.h"

#include "grouping/covering_rule.h"
#include "grouping/steel_quantities.h"
#include "grouping/storey_checks.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double none = std::numeric_limits<double>::infinity();

// The columns a candidate can carry, with their heights. A column is
// placeable when some candidate covers it and passes its checks; the others
// are missed whatever is ticked. For every candidate k the sums run over
// the placeable columns it covers: those whose lowest covering candidate
// (first) is k or below (the areas never decrease, so k covers every column
// that a lower candidate covers). bound(k) is the highest first among them
// that fails a check with k: a group k above a group p carries the columns
// of first in (p, k], so it may stand on p only for p >= bound(k).
struct Coverage {
    std::vector<double> height; // by candidate 0..n: heights of the covered columns
    std::vector<int> count; // by candidate 0..n: how many are covered
    std::vector<int> bound; // by candidate 0..n
    int coverable = 0;
    int missed = 0;
    int firsts = 0; // distinct firsts of the placeable columns: the most groups worth having
    double lightestKg = 0; // each placeable column at its lightest candidate, in column order
};

Coverage coverage(const ColumnHeights& heights, const SizeRow& row)
{
    const int n = usedCandidates(row);
    const CandidateSet all = allCandidates(row);
    Coverage cover;
    cover.height.assign(static_cast<std::size_t>(n) + 1, 0);
    cover.count.assign(static_cast<std::size_t>(n) + 1, 0);
    cover.bound.assign(static_cast<std::size_t>(n) + 1, 0);
    CandidateSet firsts;
    for (int c = 1; c <= usedColumns(row); ++c) {
        const int16_t lightest = lightestCandidate(row, c);
        if (lightest == 0) {
            ++cover.missed;
            continue;
        }
        const int16_t first = coveringCandidate(row, c, all).candidate;
        ++cover.coverable;
        firsts.set(static_cast<std::size_t>(first));
        const double height = heights.height(row.designIdx[c]);
        cover.lightestKg += mainSteelKg(row.candArea[lightest], height);
        for (int k = first; k <= n; ++k) {
            const std::size_t kk = static_cast<std::size_t>(k);
            cover.height[kk] += height;
            ++cover.count[kk];
            if (checkOf(row, k, c) != DetailCheck::none)
                cover.bound[kk] = std::max<int>(cover.bound[kk], first);
        }
    }
    cover.firsts = static_cast<int>(firsts.count());
    return cover;
}

// The candidate numbers behind a state of the programme, in ascending order.
std::vector<int16_t> pathOf(const std::vector<std::vector<int16_t>>& from, int g, int k)
{
    std::vector<int16_t> path(static_cast<std::size_t>(g));
    for (int i = g; i >= 1; --i) {
        path[static_cast<std::size_t>(i - 1)] = static_cast<int16_t>(k);
        k = from[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
    }
    return path;
}

} // namespace

const CurvePoint* RowCurve::at(int g) const
{
    if (g < 1 || g > static_cast<int>(points.size()))
        return nullptr;
    return &points[static_cast<std::size_t>(g - 1)];
}

double RowCurve::premiumPct(double kg) const
{
    return lightestKg > 0 ? (kg / lightestKg - 1) * 100 : 0;
}

SetCost tickedSetCost(const ColumnHeights& heights, const SizeRow& row,
                      const std::vector<int16_t>& ticked)
{
    SetCost cost;
    const CandidateSet on = candidatesOf(row, ticked);
    CandidateSet used;
    for (int c = 1; c <= usedColumns(row); ++c) {
        const Placement placement = coveringCandidate(row, c, on);
        const int16_t found = placement.candidate;
        if (!placement.assigned()) {
            ++cost.missed;
            continue;
        }
        used.set(static_cast<std::size_t>(found));
        cost.kg += mainSteelKg(row.candArea[found], heights.height(row.designIdx[c]));
    }
    cost.groups = static_cast<int>(used.count());
    return cost;
}

RowCurve rowCurve(const ColumnHeights& heights, const SizeRows& rows, int16_t r)
{
    RowCurve curve;
    if (r < 1 || r > rows.nRows || r > SizeRows::maxRows)
        return curve;
    const SizeRow& row = rows.sizeRow[static_cast<std::size_t>(r)];
    const int n = usedCandidates(row);
    const Coverage cover = coverage(heights, row);
    curve.missedColumns = cover.missed;
    if (cover.coverable == 0)
        return curve;

    curve.lightestKg = cover.lightestKg;
    const int maxGroups = cover.firsts;

    // best[g][k]: the least cost of covering the columns that k covers with
    // g groups, the highest being k; from[g][k] the group below it.
    const auto area = [&row](int k) {
        return static_cast<double>(row.candArea[static_cast<std::size_t>(k)]);
    };
    std::vector<std::vector<double>> best(
        static_cast<std::size_t>(maxGroups) + 1,
        std::vector<double>(static_cast<std::size_t>(n) + 1, none));
    std::vector<std::vector<int16_t>> from(
        static_cast<std::size_t>(maxGroups) + 1,
        std::vector<int16_t>(static_cast<std::size_t>(n) + 1, 0));
    for (int k = 1; k <= n; ++k)
        if (cover.count[static_cast<std::size_t>(k)] > 0
            && cover.bound[static_cast<std::size_t>(k)] == 0)
            best[1][static_cast<std::size_t>(k)] =
                mainSteelKg(area(k), cover.height[static_cast<std::size_t>(k)]);
    for (int g = 2; g <= maxGroups; ++g) {
        const std::vector<double>& below = best[static_cast<std::size_t>(g - 1)];
        std::vector<double>& here = best[static_cast<std::size_t>(g)];
        for (int k = 1; k <= n; ++k) {
            const std::size_t kk = static_cast<std::size_t>(k);
            for (int p = std::max(1, cover.bound[kk]); p < k; ++p) {
                const std::size_t pp = static_cast<std::size_t>(p);
                if (below[pp] == none || cover.count[kk] <= cover.count[pp])
                    continue;
                const double kg =
                    below[pp] + mainSteelKg(area(k), cover.height[kk] - cover.height[pp]);
                if (here[kk] == none || lessKg(kg, here[kk])) {
                    here[kk] = kg;
                    from[static_cast<std::size_t>(g)][kk] = static_cast<int16_t>(p);
                } else if (!lessKg(here[kk], kg)
                           && pathOf(from, g - 1, p)
                               < pathOf(from, g - 1, from[static_cast<std::size_t>(g)][kk])) {
                    from[static_cast<std::size_t>(g)][kk] = static_cast<int16_t>(p);
                }
            }
        }
    }

    // The curve: at most g groups, the top group covering every coverable
    // column; on equal cost fewer groups, then the first candidate numbers.
    CurvePoint current;
    bool have = false;
    int mostGroups = 0; // the most groups a valid set has
    for (int g = 1; g <= maxGroups; ++g) {
        for (int k = 1; k <= n; ++k) {
            const std::size_t kk = static_cast<std::size_t>(k);
            const double kg = best[static_cast<std::size_t>(g)][kk];
            if (kg == none || cover.count[kk] != cover.coverable)
                continue;
            mostGroups = g;
            if (!have || lessKg(kg, current.kg)) {
                current = {g, kg, pathOf(from, g, k)};
                have = true;
            } else if (current.groups == g && !lessKg(current.kg, kg)) {
                std::vector<int16_t> path = pathOf(from, g, k);
                if (path < current.ticked)
                    current = {g, kg, std::move(path)};
            }
        }
        curve.points.push_back(current);
    }
    curve.points.resize(static_cast<std::size_t>(mostGroups));
    // The costs as the quantities sum them: column by column.
    for (CurvePoint& point : curve.points)
        point.kg = tickedSetCost(heights, row, point.ticked).kg;
    return curve;
}
