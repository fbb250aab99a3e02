/*
 * Checks how concrete and main steel grades are read from text lines, and the development and lap
 * lengths that follow from them. The line readers are tried one line at a time, then through a
 * GradesReading that carries state from line to line. The length tests skip the readers and build
 * Grades directly.
 */
#include "grouping/bond_lengths.h"
#include "input/block_grades.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(BlockGrades, TakeTheConcreteAndMainSteelOfTheGradeLine)
{
    struct Case {
        std::string line;
        std::optional<int16_t> fck;
        std::optional<int16_t> fy;
    };
    // A grade must stand as a word of its own, with one blank before "(Main)": M25A, XFe500 and
    // "Fe415  (Main)" give nothing. M99999 does not fit 16 bits, yet the steel on that line is
    // still read.
    const std::vector<Case> cases {
        {"                  M25                    Fe415 (Main)               Fe415 (Sec.)", 25,
         415},
        {"  M30   Fe250 (Sec.)  Fe500 (Main)", 30, 500},
        {"M40 Fe550 (Main)", 40, 550},
        {"        MAIN REINFORCEMENT : Provide  10 - 25 dia.", std::nullopt, std::nullopt},
        {"  M25A  Fe415  (Main) XFe500 (Main)", std::nullopt, std::nullopt},
        {"  M99999  Fe415 (Main)", std::nullopt, 415},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(concreteGradeOf(c.line), c.fck) << c.line;
        EXPECT_EQ(mainSteelGradeOf(c.line), c.fy) << c.line;
    }
    // The first grade of each kind stays; the second line replaces neither.
    GradesReading reading;
    reading.take("  M30  Fe500 (Main)");
    reading.take("  M20  Fe415 (Main)");
    EXPECT_EQ(reading.grades.fck, 30);
    EXPECT_EQ(reading.grades.fy, 500);
    // Without any line read, M20 and Fe415 apply.
    EXPECT_EQ(Grades {}.fck, 20);
    EXPECT_EQ(Grades {}.fy, 415);
}

// Ld = dia x 0.87 fy / (4 x 1.6 k), rounded up to 10 mm, worked by hand.
TEST(BondLengths, DevelopmentAndLapLengthsByGrade)
{
    struct Case {
        int16_t dia, fck, fy;
        int ld, lap;
    };
    // Here 30 diameters never exceed Ld, so both lengths agree; 25 mm in M40 is the tie, 30 x 25 =
    // 750.
    const std::vector<Case> cases {
        {16, 20, 415, 760, 760}, // 16 x 361.05 / 7.68 = 752.2
        {16, 25, 415, 650, 650}, // 5776.8 / 8.96 = 644.7
        {12, 30, 500, 550, 550}, // 5220 / 9.6 = 543.75
        {20, 25, 550, 1070, 1070}, // 9570 / 8.96 = 1068.1
        {25, 40, 415, 750, 750}, // 9026.25 / 12.16 = 742.3
        {32, 37, 415, 1070, 1070}, // M35's 2.72: 11553.6 / 10.88 = 1061.9
        {8, 10, 415, 460, 460}, // below M15, M15's 1.6: 2888.4 / 6.4 = 451.3
    };
    for (const Case& c : cases) {
        const Grades grades {c.fck, c.fy};
        EXPECT_EQ(developmentLength(c.dia, grades), c.ld) << c.dia << " M" << c.fck;
        EXPECT_EQ(lapLength(c.dia, grades), c.lap) << c.dia << " M" << c.fck;
    }
    // 30 dia governs where Ld is shorter: 12 mm in M40 Fe250, Ld 12 x 217.5 / 12.16 = 214.6.
    EXPECT_EQ(developmentLength(12, {40, 250}), 220);
    EXPECT_EQ(lapLength(12, {40, 250}), 360);
    // A multiple of 10 stays one: 20 x 0.87 x 480 / (4 x 1.6 x 1.5) = 870 exactly.
    EXPECT_EQ(developmentLength(20, {30, 480}), 870);
}
