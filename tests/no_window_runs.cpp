// The program built without the window (COLGROUP_BUILD_WINDOW=OFF): the
// outputs that need no Qt run as in the full build; the export and the SVG
// pictures, which need Qt to draw, and the window are refused in one sentence.

#include "test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NoWindowBuild, RunsTheQtFreeOutputsAndRefusesTheOthers)
{
    const std::filesystem::path folder = freshTestFolder("no-window");
    const std::string program = shellQuote(colgroupBinary());
    const std::string example = shellQuote(examplePath());
    const auto refusedDrawing = [](const std::string& option) {
        return "colgroup: " + option
            + " is not in this build: it was built without Qt, which draws the pictures\n";
    };
    const std::string refusedWindow =
        "colgroup: the window is not in this build: it was built without Qt; --summary, --report "
        "and --dxf need no window\n";
    struct Case {
        std::string args;
        int status;
        std::string outHead;
        std::string err;
        bool errIsHead = false; // err is only how stderr starts
    };
    const std::vector<Case> cases {
        {"--version", 0, "colgroup ", ""},
        {"--help", 0, "usage: colgroup [OPTION]... [FILE.anl]\n", ""},
        {"--summary " + example, 0, "{\"analysisVersion\":\"22.09.00.122\",", ""},
        {"--report " + example, 0, "size ", ""},
        // The example has missed columns, which a drawing warns of in one line.
        {"--dxf " + shellQuote(folder / "columns.dxf") + " " + example, 0, "",
         "colgroup: warning: ", true},
        {"--export " + shellQuote(folder / "out.xlsx") + " " + example, 2, "",
         refusedDrawing("--export")},
        {"--svg " + shellQuote(folder / "svg") + " " + example, 2, "", refusedDrawing("--svg")},
        {example, 2, "", refusedWindow},
        {"", 2, "", refusedWindow},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const ProgramRun run =
            runCaught(program + " " + c.args, folder, "case" + std::to_string(i));
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
        EXPECT_EQ(run.out.substr(0, c.outHead.size()), c.outHead) << c.args;
        EXPECT_EQ(c.errIsHead ? run.err.substr(0, c.err.size()) : run.err, c.err) << c.args;
        if (c.errIsHead) {
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "columns.dxf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.xlsx"));
}
