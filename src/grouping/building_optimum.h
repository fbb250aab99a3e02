#pragma once

#include "grouping/column_heights.h"
#include "grouping/row_curve.h"
#include "grouping/size_rows.h"

#include <optional>
#include <string>
#include <vector>

// The premium P the engineer allows over the lightest grouping, kept in
// tenths of a percent (0 to 500 for 0 to 50 %); 5 % unless made otherwise.
class Premium {
public:
    Premium() = default;

    // P of tenths tenths of a percent: fromTenths(50) is 5 %.
    static constexpr Premium fromTenths(int tenths)
    {
        Premium premium;
        premium.m_tenths = tenths;
        return premium;
    }

    int tenths() const { return m_tenths; }
    double percent() const { return m_tenths / 10.0; }
    bool operator==(const Premium&) const = default;

private:
    int m_tenths = 50;
};

// P from its text: a decimal from 0 to 50 with at most one decimal place
// ("5", "2.5", "50.0"); nothing for any other text.
std::optional<Premium> parsePremium(const std::string& text);

// The fewest groups over the rectangular rows whose main steel is at most
// budgetKg = (1 + P/100) x the rows' lightest steel; among those the least
// steel; among equal groups and steel the lexicographically smallest list
// of groups per row. When no grouping is within the budget (the lightest
// steel puts each column at its own lightest valid candidate, which the
// checks may keep from one grouping), the least steel, with the fewest
// groups among equal steel. Circular groups are not changed.
struct BuildingOptimum {
    Premium premium;
    int groups = 0;
    std::vector<int> rowGroups; // rows 1..nRows at index 0..nRows-1; 0 for an empty curve
    double mainKg = 0; // the rows' main steel at the optimum, in row order
    double lightestKg = 0; // the rows' lightest steel, in row order
    double budgetKg = 0;
    std::vector<RowCurve> curves; // rows 1..nRows at index 0..nRows-1
};

// The rows' curves, then the optimum by a min-plus combination of them.
BuildingOptimum buildingOptimum(const ColumnHeights& heights, const SizeRows& rows,
                                Premium premium);

// The optimum from curves given (one per row, in row order): the rows'
// lightest steel, the budget, then the least steel for every total of
// groups, row by row.
BuildingOptimum optimumOfCurves(std::vector<RowCurve> curves, Premium premium);
