/*
 * Runs the built colgroup program through a shell and checks what a user or a script sees: the
 * exit status, the start of stdout, the text on stderr and the files left behind. The runs of a
 * test share one fresh folder and are mostly listed as rows of Case, whose results go to
 * expectCase. Status 0 means the output was delivered, 1 that writing it failed, and 2 that the
 * command line, the input or the display was refused.
 */
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Follows the sentence about a wrongly formed command line. A well-formed one with a refused
// argument, such as an output over the ANL file, gets its sentence without this line.
const std::string usage = "colgroup: usage: colgroup [OPTION]... [FILE.anl]\n";

// One run of the executable and what it must leave: the exit status, the
// beginning of stdout, and stderr, whole (err) or a part of it (errHas).
struct Case {
    std::string args; // after the program's name, shell-quoted where needed
    int status;
    std::string outHead;
    std::string err;
    std::string errHas;
};

// Runs colgroup with args in folder (which holds a copy of the example as
// a.anl and is the working folder).
ProgramRun colgroupIn(const fs::path& folder, const std::string& args, const std::string& stem)
{
    // cd comes first so that relative names in args resolve in folder. args goes in unquoted: the
    // shell splits it into words, and '' arrives as an empty argument.
    return runCaught("cd " + shellQuote(folder.string()) + " && " + shellQuote(colgroupBinary())
                         + " " + args,
                     folder, stem);
}

void expectCase(const Case& c, const ProgramRun& run)
{
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    // An empty outHead matches whatever stdout holds, so such rows leave stdout unchecked.
    EXPECT_EQ(run.out.substr(0, c.outHead.size()), c.outHead) << c.args;
    // A row with both err and errHas empty demands a silent stderr. Once errHas is set, err is
    // ignored.
    if (c.errHas.empty())
        EXPECT_EQ(run.err, c.err) << c.args;
    else
        EXPECT_NE(run.err.find(c.errHas), std::string::npos) << c.args << "\n" << run.err;
    // A message that spreads over two lines, or one from a library without the prefix, fails here
    // even when errHas was found. rfind with position 0 looks only at the start of the line.
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("colgroup: ", 0), 0u) << c.args << ": " << line;
}

} // namespace

TEST(ColgroupCommand, FollowsOneGrammarForEveryOption)
{
    REQUIRE_POSIX_SHELL();
    const fs::path folder = freshTestFolder("command-line");
    fs::copy_file(examplePath(), folder / "a.anl");
    // sub is made but sub/no/such is not, so that two of the rows fail when they create their
    // temporary file.
    fs::create_directory(folder / "sub");
    const std::string missed = "colgroup: warning: 7 columns are in no group";
    // The rows run in this order in one folder, so files of earlier rows are still there for later
    // ones. Exports to a workbook, DXF or SVG warn about ungrouped columns, while summary, report
    // and bar schedule runs without them leave stderr empty. PK is how a ZIP archive, and so a
    // workbook, begins. Two outputs to stdout are refused with 2; a folder that does not exist
    // only shows on writing and gives 1.
    const std::vector<Case> cases {
        {"--version", 0, "colgroup 0.1.0\n", "", ""},
        {"--help", 0, "usage: colgroup [OPTION]... [FILE.anl]\n", "", ""},
        {"-h --no-such-option", 0, "usage: colgroup [OPTION]... [FILE.anl]\n", "", ""},
        {"--summary a.anl", 0, "{\"analysisVersion\":\"22.09.00.122\",", "", ""},
        {"a.anl --summary", 0, "{\"analysisVersion\":\"22.09.00.122\",", "", ""},
        {"--summary -- a.anl", 0, "{\"analysisVersion\":\"22.09.00.122\",", "", ""},
        {"--export=sub/one.xlsx a.anl", 0, "", "", missed},
        {"a.anl --export sub/two.xlsx --summary", 0, "{\"analysisVersion\":\"22.09.00.122\",", "",
         missed},
        {"--export - a.anl", 0, "PK", "", missed},
        {"--export sub/no/such/folder.xlsx a.anl", 1, "", "",
         "colgroup: sub/no/such/folder.xlsx: export failed: error 2 (system): cannot create a "
         "temporary "
         "file in sub/no/such: No such file or directory\n"},
        {"--dxf sub/one.dxf --export sub/three.xlsx a.anl", 0, "", "", missed},
        {"--dxf - a.anl", 0, "999\ndxflib", "", missed},
        {"--bbs - a.anl", 0, "Mark,Group,Storey,Kind,", "", ""},
        {"--bbs sub/one.csv --report a.anl", 0, "size ", "", ""},
        {"--bbs - --dxf - a.anl", 2, "",
         "colgroup: --bbs - and --dxf - both write to stdout; only one output can\n" + usage, ""},
        {"--bbs a.anl a.anl", 2, "", "colgroup: a.anl: --bbs would overwrite the ANL file\n", ""},
        {"--dxf sub/no/such/folder.dxf a.anl", 1, "", "",
         "colgroup: sub/no/such/folder.dxf: export failed: error 2 (system): cannot create a "
         "temporary "
         "file in sub/no/such: No such file or directory\n"},
        {"--svg sub/pictures a.anl", 0, "", "", missed},
        {"--svg - a.anl", 2, "",
         "colgroup: -: --svg writes two files and needs a folder, not stdout\n", ""},
        {"--dxf - --export - a.anl", 2, "",
         "colgroup: --dxf - and --export - both write to stdout; only one output can\n" + usage,
         ""},
        {"--summary missing.anl", 2, "",
         "colgroup: missing.anl: cannot be opened: "
         "No such file or directory\n",
         ""},
        {"--report a.anl", 0, "size         columns  groups  missed", "", ""},
        {"--reports a.anl", 2, "", "colgroup: unknown option \"--reports\"\n" + usage, ""},
        {"--report --summary a.anl", 2, "",
         "colgroup: --report and --summary both write to stdout; only one output can\n" + usage,
         ""},
        {"-platform offscreen a.anl", 2, "", "colgroup: unknown option \"-platform\"\n" + usage,
         ""},
        {"--summary --summary a.anl", 2, "", "colgroup: --summary is given twice\n" + usage, ""},
        {"a.anl --export", 2, "", "colgroup: --export needs a value, OUT.xlsx\n" + usage, ""},
        {"--summary=1 a.anl", 2, "", "colgroup: --summary takes no value\n" + usage, ""},
        {"--export - --summary a.anl", 2, "",
         "colgroup: --export - and --summary both write to stdout; only one output can\n" + usage,
         ""},
        {"--export out.xlsx", 2, "", "colgroup: --export needs an ANL file\n" + usage, ""},
        {"a.anl b.anl", 2, "",
         "colgroup: more than one ANL file: \"a.anl\" and \"b.anl\"\n" + usage, ""},
        {"--summary -", 2, "", "colgroup: -: the ANL file must be a file, not stdin\n", ""},
        {"--export '' a.anl", 2, "", "colgroup: the file name of --export is empty\n", ""},
        {"--export ./a.anl a.anl", 2, "",
         "colgroup: ./a.anl: --export would overwrite the ANL file\n", ""},
        {"--dxf sub/plan.dwg a.anl", 2, "",
         "colgroup: sub/plan.dwg: --dxf needs a file name ending in .dxf, or - for stdout\n", ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        expectCase(cases[i], colgroupIn(folder, cases[i].args, "case" + std::to_string(i)));
    // Exit status 0 alone does not prove that a file was written. The folder sub/pictures is made
    // by --svg itself.
    for (const char* workbook : {"sub/one.xlsx", "sub/two.xlsx", "sub/one.dxf", "sub/three.xlsx",
                                 "sub/pictures/Groups.svg", "sub/pictures/Layout.svg"})
        EXPECT_TRUE(fs::exists(folder / workbook)) << workbook;
    // A dash means stdout and must not become a file name; the other two names belong to runs that
    // are refused.
    EXPECT_FALSE(fs::exists(folder / "-"));
    EXPECT_FALSE(fs::exists(folder / "out.xlsx"));
    EXPECT_FALSE(fs::exists(folder / "sub" / "plan.dwg"));
}

// An output on a full or closed stdout is one sentence and exit 1, never
// an exit 0 with nothing written, and the error is the system's own.
TEST(ColgroupCommand, AStdoutThatCannotBeWrittenIsOneSentenceAndExit1)
{
    REQUIRE_POSIX_SHELL();
    const fs::path folder = freshTestFolder("command-stdout");
    fs::copy_file(examplePath(), folder / "a.anl");
    // /dev/full can be opened but fails each write with error 28, ENOSPC. With >&- the program
    // starts with descriptor 1 closed, and a write gives error 9, EBADF.
    const struct {
        const char* redirect;
        std::string error;
    } states[] = {
        {">/dev/full", "error 28 (system): cannot write to stdout: No space left on device"},
        {">&-", "error 9 (system): cannot write to stdout: Bad file descriptor"},
    };
    for (const auto& [redirect, error] : states) {
        const std::string exportFailed = "colgroup: -: export failed: " + error + "\n";
        // Summary, report, help and version have a fixed sentence without the system error. The
        // export rows look for a part of stderr because the warning about ungrouped columns is
        // written as well.
        const std::vector<Case> cases {
            {"--summary a.anl", 1, "", "colgroup: -: the summary could not be written to stdout\n",
             ""},
            {"--report a.anl", 1, "", "colgroup: -: the report could not be written to stdout\n",
             ""},
            {"--export - a.anl", 1, "", "", exportFailed},
            {"--dxf - a.anl", 1, "", "", exportFailed},
            {"--help", 1, "", "colgroup: -: the help could not be written to stdout\n", ""},
            {"--version", 1, "", "colgroup: -: the version could not be written to stdout\n", ""},
            // Without a display the window's export tells where the files went.
            {"a.anl", 1, "", "",
             "colgroup: -: where the files went could not be written to stdout\n"},
        };
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // The redirection stands inside the quoted command of sh -c, so it acts on colgroup
            // itself. With the display variables unset, the run without options takes the path
            // without a window on a desktop too.
            const std::string inner = "cd " + shellQuote(folder.string())
                + " && unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM && "
                + shellQuote(colgroupBinary()) + " " + cases[i].args + " " + redirect;
            expectCase(cases[i],
                       runCaught("sh -c " + shellQuote(inner), folder, "case" + std::to_string(i)));
        }
    }
}

// A display that is named but does not answer is one sentence, before Qt
// gets to abort.
TEST(ColgroupCommand, SaysWhenTheDisplayCannotBeOpened)
{
    REQUIRE_POSIX_SHELL();
    const fs::path folder = freshTestFolder("command-display");
    fs::copy_file(examplePath(), folder / "a.anl");
    // Here args holds the env prefix that goes before the program. Each row clears the variable of
    // the other display system, so that only the display it names is tried. XDG_RUNTIME_DIR places
    // the Wayland socket in the test folder, where no wayland-9 exists.
    const std::vector<Case> cases {
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711", 2, "",
         "colgroup: cannot open the X display \":4711\" named by DISPLAY: no X server accepts a "
         "connection\n",
         ""},
        {"env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR="
             + shellQuote(folder.string()),
         2, "",
         "colgroup: cannot open the Wayland display \"" + (folder / "wayland-9").string()
             + "\" named by WAYLAND_DISPLAY: No such file or directory\n",
         ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        expectCase(c,
                   runCaught("cd " + shellQuote(folder.string()) + " && " + c.args + " "
                                 + shellQuote(colgroupBinary()) + " a.anl",
                             folder, "case" + std::to_string(i)));
    }
    // A display that is named but dead ends the run; it must not lead to the export made when no
    // display is named.
    EXPECT_FALSE(fs::exists(folder / "a.xlsx"));
}

// The README's usage section is the help text, each line indented as code.
TEST(ColgroupCommand, TheReadmeShowsTheHelp)
{
    const fs::path folder = freshTestFolder("command-help");
    const ProgramRun help = colgroupIn(folder, "--help", "help");
    ASSERT_EQ(help.status, 0);
    std::string indented;
    std::istringstream lines(help.out);
    // getline drops the line breaks, so they are put back. Empty lines stay empty instead of
    // getting four blanks. A change to the help text fails here until the README has it too.
    for (std::string line; std::getline(lines, line);)
        indented += line.empty() ? "\n" : "    " + line + "\n";
    const std::string readme = readWholeFile(examplesFolder() / ".." / "README.md");
    EXPECT_NE(readme.find(indented), std::string::npos) << indented;
}
