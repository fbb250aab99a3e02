/*
 * Writes the quantities sheet for the hand-worked fixture building into a fresh workbook and reads
 * its cells back. Rows are found by their label in column A, so the checks fix the order of the
 * blocks (row groups with their subtotal, circular columns, building, rules, curves) rather than
 * absolute row numbers. Figures are compared partly with hand calculations and partly with
 * buildingSteel and barSchedule, run again on the same tables.
 */
#include "output/sheets/quantities_sheet.h"

#include "grouping/steel_quantities.h"
#include "quantities_fixture.h"

#include <gtest/gtest.h>

namespace {

// The cell's text, or its number when it holds one, with its format.
struct Shown {
    std::string text;
    double number = 0;
    std::string format;
};

Shown cellAt(const Workbook::Sheet& sheet, int row, int col)
{
    // Rows and columns count from 1. A cell that was not written reads as empty text, number 0 and
    // no format, and a numeric cell gives empty text.
    const auto found = sheet.cells.find({row, col});
    if (found == sheet.cells.end())
        return {};
    const Workbook::Cell& cell = found->second;
    return {cell.numeric ? "" : cell.text, cell.number, cell.numberFormat};
}

// The row whose column A reads label, 0 when none does.
int rowOf(const Workbook::Sheet& sheet, const std::string& label)
{
    // The whole label must match, so "C1" does not find "Curve, row 300 X 450". Callers assert a
    // result above 0 before using it as a row.
    for (const auto& [place, cell] : sheet.cells)
        if (place.second == 1 && cell.text == label)
            return place.first;
    return 0;
}

} // namespace

TEST(QuantitiesSheet, GroupsSubtotalsAndTotalsOfTheFixture)
{
    const QuantitiesFixture f;
    Workbook workbook;
    const int sheet =
        writeQuantitiesSheet(workbook, f.project, f.tables->heights, f.rows, f.tables->catalogue,
                             barSchedule(f.project, f.rows, f.tables->catalogue));
    // The sheet lands at index 4, directly after Layout, even though nothing else was written to
    // this workbook.
    ASSERT_EQ(sheet, 4);
    const Workbook::Sheet& q = workbook.sheet(sheet);
    EXPECT_EQ(q.name, "Quantities");
    EXPECT_TRUE(q.page.landscape);
    EXPECT_EQ(q.page.fitPagesWide, 1);
    EXPECT_EQ(workbook.sheet(3).name, "Layout");

    // Row 1 has no candidates: a subtotal line without premiums.
    const int empty = rowOf(q, "Row 150 X 300");
    ASSERT_GT(empty, 0);
    EXPECT_EQ(cellAt(q, empty, 5).number, 1); // missed
    // A dash, not 0, stands for a premium where no column of the row is in a group.
    EXPECT_EQ(cellAt(q, empty, 13).text, "\u2013");
    EXPECT_EQ(cellAt(q, empty, 14).text, "\u2013");
    // Its required steel is all the missed columns'.
    EXPECT_EQ(cellAt(q, empty, 10).number, 0);
    // Both storeys count at the larger need: 450 mm2 * 6000 mm * 7.85e-6 = 21.195 kg.
    EXPECT_NEAR(cellAt(q, empty, 11).number, 21.195, 1e-9);

    const int c1 = rowOf(q, "C1");
    ASSERT_GT(c1, empty);
    EXPECT_EQ(cellAt(q, c1, 2).text, "300 X 450");
    EXPECT_EQ(cellAt(q, c1, 3).text, "4-16  4-12  (1257)");
    EXPECT_EQ(cellAt(q, c1, 4).number, 1);
    // The height of 6200 mm is shown in metres.
    EXPECT_EQ(cellAt(q, c1, 6).number, 6.2);
    EXPECT_EQ(cellAt(q, c1, 6).format, "0.00");
    // 1257 mm2 * 6200 mm * 7.85e-6 kg per mm3.
    EXPECT_NEAR(cellAt(q, c1, 7).number, 61.17819, 1e-9);
    EXPECT_EQ(cellAt(q, c1, 7).format, "0.0");
    EXPECT_EQ(rowOf(q, "C2"), c1 + 1);
    const int row2 = rowOf(q, "Row 300 X 450");
    EXPECT_EQ(row2, c1 + 2);
    // (1257 * 6200 + 1608 * 3000) / (1200 * 6200 + 1500 * 3000) = 1.0567337, the premium over the
    // required steel.
    EXPECT_NEAR(cellAt(q, row2, 14).number, 5.67337, 1e-5);
    EXPECT_EQ(cellAt(q, row2, 14).format, "0.0");

    const int o1 = rowOf(q, "O1");
    ASSERT_GT(o1, row2);
    EXPECT_EQ(cellAt(q, o1, 2).text, "450 dia");
    EXPECT_EQ(cellAt(q, o1, 3).text, "6 - 16 (1206)");
    EXPECT_EQ(rowOf(q, "Circular columns"), o1 + 1);

    const int building = rowOf(q, "Building, 3 groups");
    ASSERT_GT(building, o1);
    const SteelSum all = buildingSteel(f.project, f.tables->heights, f.rows).all;
    EXPECT_EQ(cellAt(q, building, 7).number, all.mainKg);
    // Beside each net figure the schedule's main bars, laps and anchorage
    // with them.
    const BarSchedule schedule = barSchedule(f.project, f.rows, f.tables->catalogue);
    // Row 3 holds the column headings.
    EXPECT_EQ(cellAt(q, 3, 8).text, "With laps and anchorage (kg)");
    EXPECT_EQ(cellAt(q, building, 8).number, schedule.mainKg);
    EXPECT_EQ(cellAt(q, c1, 8).number, groupMainKg(schedule, "C1"));
    EXPECT_GT(cellAt(q, c1, 8).number, cellAt(q, c1, 7).number);
    EXPECT_NEAR(cellAt(q, row2, 8).number,
                groupMainKg(schedule, "C1") + groupMainKg(schedule, "C2"), 1e-9);
    EXPECT_EQ(cellAt(q, building, 9).number, all.tieKg);
    EXPECT_EQ(cellAt(q, 3, 10).text, "Required, in groups (kg)");
    EXPECT_EQ(cellAt(q, 3, 11).text, "Required, missed (kg)");
    EXPECT_EQ(cellAt(q, building, 10).number, all.assignedRequiredKg);
    EXPECT_EQ(cellAt(q, building, 11).number, all.missedRequiredKg);
    EXPECT_NEAR(all.assignedRequiredKg + all.missedRequiredKg, all.requiredKg, 1e-9);
    // The building has columns in groups, so the premium exists and can be dereferenced.
    EXPECT_EQ(cellAt(q, building, 13).number, *all.premiumOverLightestPct());
    // The rules stand below the table.
    const int rules = rowOf(q, "Lengths are design lengths: no laps, no anchorage, no wastage.");
    EXPECT_GT(rules, building);

    // Then the curves: row 1 has none; row 2 one group of 1608 over
    // 9200 mm, 17.2 % over the lightest, or two at the lightest.
    EXPECT_GT(rowOf(q, "Curve, row 150 X 300: no candidate carries a column"), rules);
    const int curve = rowOf(q, "Curve, row 300 X 450");
    ASSERT_GT(curve, rules);
    EXPECT_EQ(cellAt(q, curve + 1, 1).text, "Groups");
    EXPECT_EQ(cellAt(q, curve + 2, 1).number, 1);
    // A single group must take 1608 for both columns, since 1257 does not cover the need of 1500;
    // 9200 is 6200 + 3000.
    EXPECT_NEAR(cellAt(q, curve + 2, 2).number, 1608 * 9200 * 7.85e-6, 1e-9);
    EXPECT_NEAR(cellAt(q, curve + 2, 3).number,
                (1608.0 * 9200 / (1257 * 6200 + 1608 * 3000) - 1) * 100, 1e-9);
    EXPECT_EQ(cellAt(q, curve + 3, 1).number, 2);
    EXPECT_NEAR(cellAt(q, curve + 3, 3).number, 0, 1e-9);
    // Row 150 X 300 has no curve and so adds no series to the chart.
    ASSERT_EQ(q.charts.size(), 1U);
    const Workbook::Chart& chart = q.charts[0];
    EXPECT_GT(chart.row, rules);
    // The chart needs more than 15 free rows above the first curve label, or it would cover the
    // tables.
    EXPECT_LT(chart.row + 15, rowOf(q, "Curve, row 150 X 300: no candidate carries a column"));
    ASSERT_EQ(chart.series.size(), 1U);
    EXPECT_EQ(chart.series[0].name, "300 X 450");
    // The series points at the data rows below the headings: number of groups across, premium in
    // percent upwards.
    EXPECT_EQ(chart.series[0].firstRow, curve + 2);
    EXPECT_EQ(chart.series[0].lastRow, curve + 3);
    EXPECT_EQ(chart.series[0].xCol, 1);
    EXPECT_EQ(chart.series[0].yCol, 3);
}
