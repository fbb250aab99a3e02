/*
 * Checks how the reasons for columns without a design are drawn from the text of an ANL file. The
 * first two tests feed lines by hand, in file order, to the two readers and ask for the result
 * after the last line. The third runs a whole start-up on the example file and follows the reason
 * into the tables, where a column's miss reason must be the same text.
 */
#include "input/undesigned_reasons.h"

#include "grouping/start_up.h"
#include "grouping/tables.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <memory>

TEST(UndesignedReasons, AWithdrawnBlockSaysWhyInItsOwnLine)
{
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        const char* reason;
    };
    for (const Case& c : {
             // The starred NOTE stands ahead of the NOT DESIGNED line on purpose: a reader that
             // settled for the first line of asterisks would pass the second case but fail this
             // one.
             Case {"the NOT DESIGNED line",
                   {"        LENGTH:  3000.0 mm", "   *** NOTE: A NOTE FIRST",
                    "   **** REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED ****"},
                   "REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED"},
             Case {"else the first line of asterisks",
                   {"   LENGTH:", "    *** SECTION FAILS IN SHEAR ***", "   ***** LATER"},
                   "SECTION FAILS IN SHEAR"},
             Case {"neither",
                   {"        LENGTH:  3000.0 mm", " * one asterisk"},
                   "no design figures in its block"},
         }) {
        WithdrawalReason reason;
        for (const char* line : c.lines)
            reason.take(line);
        EXPECT_EQ(reason.reason(), c.reason) << c.what;
    }
}

TEST(UndesignedReasons, ErrorParagraphsNameTheirMember)
{
    ErrorParagraphs errors;
    int64_t n = 0;
    for (const char* line : {
             "   *** ERROR: MINIMUM DIMENSION OF COLUMN #    14 SHOULD NOT BE LESS THAN",
             "              20 TIMES THE DIAMETER OF THE LARGEST LONGITUDINAL REINFORCEMENT",
             "              OF THE BEAMS FRAMING INTO IT.",
             "",
             "   *** ERROR: THE AXIAL STRESS ON COLUMN#      9 EXCEEDS 0.4FCK",
             "   *** ERROR: CHECK FAILS FOR COLUMN NO.    7",
             "   *** NOTE: SOME OF THE BEAMS CONNECTED TO THE COLUMN NO.      8",
             "   *** ERROR: A CHECK THAT NAMES NO MEMBER",
             "",
         })
        errors.take(line, ++n);
    // Four ERROR lines give three entries, as the last names no member, and the NOTE gives none
    // although it names column 8. The first paragraph runs over three lines to the blank one; the
    // second ends where the next ERROR begins.
    const std::vector<ErrorParagraphs::Named> named = errors.named();
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0].memberNo, 14);
    EXPECT_EQ(named[0].reason,
              "MINIMUM DIMENSION OF COLUMN #    14 SHOULD NOT BE LESS THAN 20 TIMES THE DIAMETER "
              "OF THE LARGEST LONGITUDINAL REINFORCEMENT OF THE BEAMS FRAMING INTO IT.");
    EXPECT_EQ(named[0].line, 1);
    EXPECT_EQ(named[1].memberNo, 9);
    EXPECT_EQ(named[1].reason, "THE AXIAL STRESS ON COLUMN#      9 EXCEEDS 0.4FCK");
    EXPECT_EQ(named[2].memberNo, 7);
}

// The example's three storeys STAAD could not design: their columns are
// missed, each with the file's reason, and keep their place in their rows.
TEST(UndesignedReasons, TheExamplesUndesignedStoreysMissTheirColumns)
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    std::vector<std::string> reasons;
    for (int r = 1; r <= tables->rows.nRows; ++r) {
        const SizeRow& row = tables->rows.sizeRow[r];
        for (int c = 1; c <= row.colCount; ++c) {
            if (notDesignedOf(row, c).empty())
                continue;
            reasons.push_back(notDesignedOf(row, c));
            // Candidate numbers start at 1, so 0 says that the column sits in no group.
            EXPECT_EQ(tables->project.designRec[row.designIdx[c]][rec::candNo], 0);
            EXPECT_EQ(missReasonOf(row, c), notDesignedOf(row, c));
        }
    }
    const std::string why = ": REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED";
    // Sorting frees the check from the order of the rows. The member numbers have three digits
    // each, so text order is number order here.
    std::sort(reasons.begin(), reasons.end());
    EXPECT_EQ(
        reasons,
        (std::vector<std::string> {"member 128" + why, "member 340" + why, "member 549" + why}));
}
