/*
 * Compares the whole text report of the hand-worked fixture building with the expected lines, so
 * any change of wording, spacing or rounding shows.
 */
#include "batch/quantities_report.h"

#include "quantities_fixture.h"

#include <gtest/gtest.h>

TEST(QuantitiesReport, OneLinePerRowThenTheCircularColumnsAndTheBuilding)
{
    const QuantitiesFixture f;
    // Row 300 X 450: 1257 mm2 over 6200 mm and 1608 over 3000, times 7.85e-6 kg per mm3, give 99.0
    // kg against 93.7 required: +5.7 %.
    EXPECT_EQ(quantitiesReport(f.project, f.tables->heights, f.rows),
              "size         columns  groups  missed      main kg  over lightest  over required\n"
              "150 X 300          1       0       1          0.0              -              -\n"
              "300 X 450          2       2       0         99.0         +0.0 %         +5.7 %\n"
              "circular           2       1       0         61.5         +0.0 %        +14.4 %\n"
              "building           5       3       1        160.6         +0.0 %         +8.9 %\n"
              "required 168.7 kg: 147.5 kg in groups, 21.2 kg of the 1 missed column; lightest "
              "160.6 kg and the premiums over the columns in groups; ties 60.9 kg (an estimate "
              "for take-off, without overlapping hoops and crossties); design lengths: no laps, "
              "no anchorage, no wastage\n");
}
