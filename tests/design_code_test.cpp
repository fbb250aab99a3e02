/*
 * Checks how the design code is found and reported. designCodeOf reads it from a piece of text,
 * firstDesignCode goes through a line source until a line names one, and fileDesignCode joins the
 * codes of the blocks a file holds. The last test writes small files and checks the sentence shown
 * when a project has no column design, which depends on the code in the file's heading.
 */
#include "input/design_code.h"

#include "input/file_line_source.h"
#include "input/no_design.h"
#include "input/string_line_source.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

TEST(DesignCode, NamesTheCodeOfAHeadingOrABlock)
{
    // The expected code is in one spelling however the text writes it: IS-13920:2016, IS-13920 and
    // IS13920 all give IS 13920. A code in brackets is returned as it stands, without the blanks
    // around it. An empty result means that no code was recognised.
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"                 C O L U M N   N O.     12  D E S I G N   R E S U L T S", "IS 456"},
        {"   IS-13920:2016   C O L U M N   D E S I G N   R E S U L T S", "IS 13920"},
        {"               IS-13920   L I M I T    S T A T E    D E S I G N", "IS 13920"},
        // A ductile block names its code by its confining line, header or not.
        {"   C O L U M N   N O.     21  D E S I G N   R E S U L T S\n"
         "   CONFINING REINFORCEMENT  : Provide 10 mm dia. rectangular ties @  90 mm c/c\n"
         "   TIE REINFORCEMENT        : Provide  8 mm dia. rectangular ties @ 160 mm c/c",
         "IS 13920"},
        {"   CONFINING REINFORCEMENT  : Provide 10 mm dia.", "IS 13920"},
        {"   CODE IS13920", "IS 13920"},
        {"   DESIGN TO IS-456", "IS 456"},
        {"                       STAAD.PRO CONCRETE DESIGN - (ACI-318-14)   v2.0                ",
         "ACI-318-14"},
        {"STAAD.PRO CONCRETE DESIGN - ( EN 1992-1-1 )", "EN 1992-1-1"},
        // The bracket must follow the heading words on their own line.
        {"(ACI-318-14) CONCRETE DESIGN", ""},
        {"CONCRETE DESIGN -\n(ACI-318-14)", ""},
        {"STAAD.PRO CONCRETE DESIGN - ()", ""},
        {"STAAD.PRO CONCRETE DESIGN - (ACI-318-14", ""},
        {"    52. CODE ACI", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designCodeOf(c.text), c.code) << c.text;
}

TEST(DesignCode, FirstDesignCodeOfAFileIsThatOfItsFirstHeading)
{
    StringLineSource none("    52. CODE ACI\r\nDESIGN SUMMARY\r\n");
    EXPECT_EQ(firstDesignCode(none), "");
    StringLineSource two(
        "    52. CODE ACI\r\n   STAAD.PRO CONCRETE DESIGN - (ACI-318-14)   v2.0\r\n"
        "   C O L U M N   N O.     1  D E S I G N   R E S U L T S\r\n");
    EXPECT_EQ(firstDesignCode(two), "ACI-318-14");
    // Reading stops at the heading that names the code, so the third line, which alone would give
    // IS 456, is not reached.
    EXPECT_EQ(two.lineNumber(), 2);

    // The checks on strings come first, so they run whether or not the real models are there.
    REQUIRE_TEST_RESOURCE(haveRealModels(), realModelsName());
    const std::string path = (realModelsFolder() / "Tutorial2_RC_Frame.ANL").string();
    FileLineSource real(path);
    EXPECT_EQ(firstDesignCode(real), "ACI-318-14");
}

TEST(DesignCode, FileCodeJoinsTheCodesOfItsBlocks)
{
    // The first flag stands for IS 456 and the second for IS 13920.
    EXPECT_EQ(fileDesignCode(false, false), "");
    EXPECT_EQ(fileDesignCode(true, false), "IS 456");
    EXPECT_EQ(fileDesignCode(false, true), "IS 13920");
    EXPECT_EQ(fileDesignCode(true, true), "IS 456 and IS 13920");
}

// The sentence for a file without column design names the heading's code
// when it is one this program does not read.
TEST(NoDesign, NamesTheHeadingsCodeWhenItIsNoIndianOne)
{
    const auto folder = freshTestFolder("no-design");
    // The sentence is the path, a fixed statement, the optional remark on the code, then this
    // ending; the cases differ in the remark alone.
    const std::string rest =
        "; run the concrete column design to IS 456 in STAAD and open the ANL file it writes.";
    const struct {
        const char* heading;
        std::string what;
    } cases[] = {
        {"   STAAD.PRO CONCRETE DESIGN - (ACI-318-14)   v2.0", " (its design is to ACI-318-14)"},
        {"   STAAD.PRO CONCRETE DESIGN - (IS 456)", ""}, // beams designed alone
        {"   STAAD.PRO CONCRETE DESIGN - (IS-13920)", ""},
        {"   STAAD.PRO ANALYSIS RESULTS", ""},
    };
    const auto project = std::make_unique<Project>();
    project->anlPath = (folder / "frame.anl").string();
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // noDesignSentence reads it. Opening it again truncates the file, leaving one heading per
        // case, and binary mode keeps the line end as written.
        std::ofstream(project->anlPath, std::ios::binary) << c.heading << "\r\n";
        EXPECT_EQ(noDesignSentence(*project),
                  project->anlPath + ": the file holds no column design to IS 456" + c.what + rest)
            << c.heading;
    }
    // One design record is enough to drop the sentence, although the file still has no column
    // design in it.
    project->nDesign = 1;
    EXPECT_EQ(noDesignSentence(*project), "");
}
