#include "grouping/row_curve.h"

#include "grouping/covering_rule.h"
#include "grouping/steel_quantities.h"
#include "grouping/storey_checks.h"

#include <algorithm>
#include <limits>

namespace {

// Marks a state that no choice of groups reaches.
constexpr double none = std::numeric_limits<double>::infinity();

// The row's placeable columns (some candidate covers and passes them; the
// others are missed whatever is ticked) by their first: the lowest
// candidate that covers them with every candidate ticked. The firsts, in
// ascending order, are the levels 1..top: a group at a candidate of level i
// (from the first i up to the next first, exclusive) carries the columns
// of the levels above the group below it up to i, of summed height
// height[i]; level 0 stands for no group. A candidate's bound is the
// highest level among the columns it would carry that fail a check with
// it: its group may stand only on a group of that level or higher (or on
// none when its bound is 0).
//
// Of the candidates of one level only those whose bound is below the bounds
// of every lower candidate of the level can be in a curve point's set: a
// higher one carries the same columns at an area no smaller, stands on no
// group the lower one cannot, and its set comes later in candidate order.
// The programme works on those, the choices.
struct Levels {
    std::vector<double> height {0}; // by level 0..top
    struct Choice {
        int16_t candidate = 0;
        int level = 0;
        int bound = 0;
        double kgPerMm = 0; // of the height carried
    };
    std::vector<Choice> choices; // by candidate number
    std::vector<std::size_t> firstChoice; // by level 0..top + 1: its first choice's index
    int missed = 0; // columns no candidate both covers and passes
    double lightestKg = 0; // each placeable column at its lightest candidate, in column order
    int top() const { return static_cast<int>(height.size()) - 1; }
    // The choices of the levels from..to, as indexes into choices.
    std::size_t begin(int from) const { return firstChoice[static_cast<std::size_t>(from)]; }
    std::size_t end(int to) const { return firstChoice[static_cast<std::size_t>(to) + 1]; }
};

// The placeable columns of the row: their firsts and heights.
struct Placeable {
    std::vector<int> column;
    std::vector<int16_t> first;
};

Placeable placeableColumns(const ColumnHeights& heights, const SizeRow& row, Levels& levels)
{
    const CandidateSet all = allCandidates(row);
    Placeable placeable;
    for (int c = 1; c <= usedColumns(row); ++c) {
        const int16_t lightest = lightestCandidate(row, c);
        if (lightest == 0) {
            ++levels.missed;
            continue;
        }
        levels.lightestKg += mainSteelKg(row.candArea[lightest], heights.height(row.designIdx[c]));
        placeable.column.push_back(c);
        placeable.first.push_back(coveringCandidate(row, c, all).candidate);
    }
    return placeable;
}

Levels levelsOf(const ColumnHeights& heights, const SizeRow& row)
{
    const int n = usedCandidates(row);
    Levels levels;
    const Placeable placeable = placeableColumns(heights, row, levels);
    // The level of each candidate: the firsts at or below it.
    std::vector<double> heightAt(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> levelOf(static_cast<std::size_t>(n) + 1, 0);
    for (std::size_t i = 0; i < placeable.column.size(); ++i) {
        heightAt[static_cast<std::size_t>(placeable.first[i])] +=
            heights.height(row.designIdx[placeable.column[i]]);
        levelOf[static_cast<std::size_t>(placeable.first[i])] = 1;
    }
    for (int k = 1; k <= n; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        if (levelOf[kk] == 1)
            levels.height.push_back(levels.height.back() + heightAt[kk]);
        levelOf[kk] = levels.top();
    }
    // The bounds, then the choices of each level.
    std::vector<int> bound(static_cast<std::size_t>(n) + 1, 0);
    for (std::size_t i = 0; i < placeable.column.size(); ++i) {
        const int first = placeable.first[i];
        for (int k = first; k <= n; ++k)
            if (checkOf(row, k, placeable.column[i]) != DetailCheck::none)
                bound[static_cast<std::size_t>(k)] = std::max(
                    bound[static_cast<std::size_t>(k)], levelOf[static_cast<std::size_t>(first)]);
    }
    int lowestBound = 0; // of the level's choices so far
    for (int k = 1; k <= n; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        const int level = levelOf[kk];
        if (level == 0)
            continue;
        const bool newLevel = levels.choices.empty() || levels.choices.back().level != level;
        if (!newLevel && bound[kk] >= lowestBound)
            continue;
        lowestBound = bound[kk];
        levels.choices.push_back(
            {static_cast<int16_t>(k), level, bound[kk], mainSteelKg(row.candArea[kk], 1.0)});
    }
    levels.firstChoice.assign(static_cast<std::size_t>(levels.top()) + 2, levels.choices.size());
    for (std::size_t j = levels.choices.size(); j-- > 0;)
        for (int l = levels.choices[j].level; l >= 0; --l)
            levels.firstChoice[static_cast<std::size_t>(l)] = j;
    return levels;
}

// The programme, taken from the top down: kg[g][i] is the least kg of g
// groups above level i whose highest is at the top level, next[g][i] the
// choice of the lowest of them (an index into the choices). Ties go to the
// lowest candidate number, which gives of the sets of equal kg the one whose
// numbers come first (the groups above it are already the first of theirs).
// A group's kg is linear in the height it carries, so each set's kg is a
// sum of the levels' own figures, each taken once.
struct Programme {
    std::vector<std::vector<double>> kg; // [g][i], g = 0..top, i = 0..top
    std::vector<std::vector<int>> next;
};

// The least kg of a group of the choice standing on level i with g - 1
// groups above it, as the programme's row above gives them (none when the
// choice may not stand there).
double kgOnLevel(const Levels& levels, const std::vector<double>& above, int i,
                 const Levels::Choice& choice)
{
    const double rest = above[static_cast<std::size_t>(choice.level)];
    if (choice.level <= i || choice.bound > i || rest == none)
        return none;
    return choice.kgPerMm
        * (levels.height[static_cast<std::size_t>(choice.level)]
           - levels.height[static_cast<std::size_t>(i)])
        + rest;
}

Programme programmeOf(const Levels& levels)
{
    const int top = levels.top();
    const std::size_t size = static_cast<std::size_t>(top) + 1;
    Programme pr {std::vector<std::vector<double>>(size, std::vector<double>(size, none)),
                  std::vector<std::vector<int>>(size, std::vector<int>(size, -1))};
    pr.kg[0][size - 1] = 0;
    for (int g = 1; g <= top; ++g) {
        const std::vector<double>& above = pr.kg[static_cast<std::size_t>(g - 1)];
        // g groups fit above level i only for i <= top - g.
        for (int i = 0; i <= top - g; ++i) {
            // The least kg first, then the lowest candidate within rounding of it.
            double least = none;
            const std::size_t from = levels.begin(i + 1);
            const std::size_t to = levels.end(top - g + 1);
            for (std::size_t j = from; j < to; ++j)
                least = std::min(least, kgOnLevel(levels, above, i, levels.choices[j]));
            if (least == none)
                continue;
            std::size_t lowest = from;
            double kg = none;
            for (;; ++lowest) {
                kg = kgOnLevel(levels, above, i, levels.choices[lowest]);
                if (kg != none && !lessKg(least, kg))
                    break;
            }
            pr.kg[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] = kg;
            pr.next[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] =
                static_cast<int>(lowest);
        }
    }
    return pr;
}

// The candidate numbers of the g groups the programme puts above level 0.
std::vector<int16_t> tickedOf(const Levels& levels, const Programme& pr, int g)
{
    std::vector<int16_t> ticked;
    for (int i = 0; g >= 1; --g) {
        const Levels::Choice& choice = levels.choices[static_cast<std::size_t>(
            pr.next[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)])];
        ticked.push_back(choice.candidate);
        i = choice.level;
    }
    return ticked;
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
    // With lightestKg 200, a set of 210 kg gives 5.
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
    const Levels levels = levelsOf(heights, rows.sizeRow[r]);
    curve.missedColumns = levels.missed;
    curve.lightestKg = levels.lightestKg;
    const Programme pr = programmeOf(levels);
    // At most g groups: the set of g groups when it is lighter than the
    // point of g - 1 beyond rounding, else that point again (fewer groups
    // win at equal kg); no set while the checks allow none of g or fewer,
    // and no points past the most groups of a valid set.
    int mostGroups = 0;
    CurvePoint current;
    for (int g = 1; g <= levels.top(); ++g) {
        const double kg = pr.kg[static_cast<std::size_t>(g)][0];
        if (kg != none) {
            mostGroups = g;
            if (current.groups == 0 || lessKg(kg, current.kg))
                current = {g, kg, tickedOf(levels, pr, g)};
        }
        curve.points.push_back(current);
    }
    curve.points.resize(static_cast<std::size_t>(mostGroups));
    return curve;
}
