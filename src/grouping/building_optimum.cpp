#include "grouping/building_optimum.h"

#include <limits>
#include <optional>

namespace {

// Marks a total of groups that no combination of choices reaches.
constexpr double none = std::numeric_limits<double>::infinity();

// The row's numbers of groups worth choosing: those whose curve point has
// that many groups (the others repeat a point of fewer).
std::vector<int> choices(const RowCurve& curve)
{
    std::vector<int> gs;
    for (int g = 1; g <= static_cast<int>(curve.points.size()); ++g)
        if (curve.at(g)->groups == g)
            gs.push_back(g);
    return gs;
}

// The total of groups with the least steel, the fewest among equal steel;
// all.size() when no total is reached.
std::size_t leastSteelTotal(const std::vector<double>& all)
{
    std::size_t least = all.size();
    for (std::size_t t = 0; t < all.size(); ++t)
        if (all[t] != none && (least == all.size() || lessKg(all[t], all[least])))
            least = t;
    return least;
}

bool atMostBudget(double kg, double budget)
{
    // Put as "budget not less than kg", so a weight equal to the budget passes.
    return !lessKg(budget, kg);
}

// after[r][t]: the least steel of rows r.. (0-based) with t groups in all,
// none where no choice of the rows' points makes t.
using LeastSteel = std::vector<std::vector<double>>;

// The least steel for every total of groups, from the last row up.
LeastSteel leastSteel(const std::vector<RowCurve>& curves)
{
    const std::size_t nRows = curves.size();
    LeastSteel after(nRows + 1);
    after[nRows] = {0};
    for (std::size_t r = nRows; r-- > 0;) {
        const RowCurve& curve = curves[r];
        const std::vector<double>& next = after[r + 1];
        if (curve.points.empty()) {
            after[r] = next;
            continue;
        }
        std::vector<double>& here = after[r];
        here.assign(next.size() + curve.points.size(), none);
        for (const int g : choices(curve)) {
            const double kg = curve.at(g)->kg;
            for (std::size_t t = 0; t < next.size(); ++t) {
                double& total = here[t + static_cast<std::size_t>(g)];
                if (next[t] != none && (total == none || lessKg(next[t] + kg, total)))
                    total = next[t] + kg;
            }
        }
    }
    return after;
}

// The fewest groups in all whose least steel keeps within the budget, or
// when none does the total with the least steel (leastSteelTotal); nothing
// when no row has a curve.
std::optional<std::size_t> fewestGroups(const std::vector<double>& all, double budgetKg)
{
    for (std::size_t total = 0; total < all.size(); ++total)
        if (all[total] != none && atMostBudget(all[total], budgetKg))
            return total;
    const std::size_t least = leastSteelTotal(all);
    if (least == all.size())
        return std::nullopt;
    return least;
}

// The rows' choices for total groups in all, first row first, each the
// fewest groups that still reach the least steel: optimum's rowGroups and
// mainKg.
void chooseRowGroups(const LeastSteel& after, std::size_t total, BuildingOptimum& optimum)
{
    const std::vector<RowCurve>& curves = optimum.curves;
    double left = after[0][total];
    std::size_t t = total;
    for (std::size_t r = 0; r < curves.size(); ++r) {
        const RowCurve& curve = curves[r];
        if (curve.points.empty())
            continue;
        const std::vector<double>& next = after[r + 1];
        for (const int g : choices(curve)) {
            const std::size_t gg = static_cast<std::size_t>(g);
            if (gg > t || t - gg >= next.size() || next[t - gg] == none)
                continue;
            const double kg = curve.at(g)->kg;
            if (!lessKg(left, next[t - gg] + kg)) {
                optimum.rowGroups[r] = g;
                optimum.mainKg += kg;
                left = next[t - gg];
                t -= gg;
                break;
            }
        }
    }
}

} // namespace

std::optional<Premium> parsePremium(const std::string& text)
{
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string tenth = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(whole) || whole.size() > 2
        || (point != std::string::npos && (!digits(tenth) || tenth.size() != 1)))
        return std::nullopt;
    const int tenths = std::stoi(whole) * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
    if (tenths > 500)
        return std::nullopt;
    return Premium::fromTenths(tenths);
}

BuildingOptimum optimumOfCurves(std::vector<RowCurve> rowCurves, Premium premium)
{
    BuildingOptimum optimum;
    optimum.premium = premium;
    optimum.curves = std::move(rowCurves);
    for (const RowCurve& curve : optimum.curves)
        optimum.lightestKg += curve.lightestKg;
    optimum.budgetKg = (1 + premium.percent() / 100) * optimum.lightestKg;
    optimum.rowGroups.assign(optimum.curves.size(), 0);
    const LeastSteel after = leastSteel(optimum.curves);
    const std::optional<std::size_t> total = fewestGroups(after[0], optimum.budgetKg);
    if (!total)
        return optimum; // no row has a curve
    optimum.groups = static_cast<int>(*total);
    chooseRowGroups(after, *total, optimum);
    return optimum;
}

BuildingOptimum buildingOptimum(const ColumnHeights& heights, const SizeRows& rows, Premium premium)
{
    std::vector<RowCurve> curves;
    for (int16_t r = 1; r <= usedRows(rows); ++r)
        curves.push_back(rowCurve(heights, rows, r));
    return optimumOfCurves(std::move(curves), premium);
}
