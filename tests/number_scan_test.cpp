/*
 * Checks how numbers are read from report text, how positions move over numeric runs, and how a
 * line is classified. Positions count from 1.
 */
#include "input/number_scan.h"

#include "input/anl_keywords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText)
{
    struct Case {
        std::string text;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A letter E or D starts an exponent only if digits follow, so "1E+" is 1. Too large a result
    // is infinite, as 123456789e302 exceeds the double range, and too small a one is 0. A zero
    // mantissa stays 0 whatever its exponent.
    const Case cases[] = {
        {"  3000.0 mm   CROSS SECTION", 3000},
        {"     12  D E S I G N   R E S U L T S", 12}, // D followed by no digit is no exponent
        {"1 2 3 4", 1234}, // blanks are removed first
        {"\t4\n2", 42},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"+7", 7},
        {"1.5E3", 1500},
        {"2.5e-3", 0.0025},
        {"2D2", 200},
        {"3d+1", 30},
        {"1E", 1},
        {"1E+", 1},
        {"1E-x", 1},
        {"8-16 dia.", 8},
        {"7*8", 7},
        {std::string("7\0"
                     "8",
                     3),
         7},
        {"1.19%,", 1.19},
        {"1.2.3", 1.2},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"123456789e302", inf},
        {"1e-400", 0},
        {"0.000e999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberPositions, SkipSeparatorsAndNumberRuns)
{
    // Point, minus and slash belong to a numeric run, while the star, the semicolon and the blank
    // separate. A run reaching the end gives size + 1, here 19; having no number ahead gives
    // nullopt.
    const std::string line = "    12. 1*-0.5;\xE9/7";
    EXPECT_EQ(skipNonNumeric(line, 1), 5u);
    EXPECT_EQ(skipNumeric(line, 5), 8u);
    EXPECT_EQ(skipNonNumeric(line, 8), 9u);
    EXPECT_EQ(skipNumeric(line, 9), 10u);
    EXPECT_EQ(skipNonNumeric(line, 10), 11u);
    EXPECT_EQ(skipNumeric(line, 11), 15u);
    EXPECT_EQ(skipNonNumeric(line, 15), 17u); // the byte outside 7-bit ASCII separates
    EXPECT_EQ(skipNumeric(line, 17), line.size() + 1);
    EXPECT_EQ(skipNonNumeric("   ; E+", 1), std::nullopt);
    EXPECT_EQ(skipNonNumeric("12", 3), std::nullopt);
}

// A line holding both texts counts as the beta command. Matching depends on case and on the exact
// blanks in the header.
TEST(ClassifyLine, FindsBetaCommandsBeforeDesignHeaders)
{
    EXPECT_EQ(classifyLine("    27. BETA 90 MEMB 4"), LineKind::beta90);
    EXPECT_EQ(classifyLine("   C O L U M N   N O.     12  D E S I G N"), LineKind::columnHeader);
    EXPECT_EQ(classifyLine("C O L U M N   N O. BETA 90 MEMB"), LineKind::beta90);
    EXPECT_EQ(classifyLine("    27. beta 90 memb 4"), LineKind::other);
    EXPECT_EQ(classifyLine("C O L U M N  N O."), LineKind::other);
}
