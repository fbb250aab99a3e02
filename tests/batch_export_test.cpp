#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The batch run draws the Groups picture and the plan itself: the workbook
// holds two pictures, one on "Groups" (sheet 2) and one on "Layout" (sheet 3).
TEST(BatchExport, PlacesTheGroupsPictureAndThePlan)
{
    REQUIRE_DRAWN_OUTPUTS();
    const auto out = freshTestFolder("batch-export") / "office_block.xlsx";
    int status = 0;
    runCommand(shellQuote(colgroupBinary()) + " --export " + shellQuote(out.string()) + " "
                   + shellQuote(examplePath()) + " 2>/dev/null",
               status);
    ASSERT_EQ(status, 0);
    const std::string workbook = readWholeFile(out);
    for (const char* part :
         {"xl/media/image1.png", "xl/media/image2.png", "xl/worksheets/_rels/sheet2.xml.rels",
          "xl/worksheets/_rels/sheet3.xml.rels"})
        EXPECT_NE(workbook.find(part), std::string::npos) << part;
    EXPECT_EQ(workbook.find("xl/worksheets/_rels/sheet1.xml.rels"), std::string::npos);
}
