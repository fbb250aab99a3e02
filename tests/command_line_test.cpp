/*
 * Checks parseCommandLine without running the program: a list of arguments goes in, and either a
 * CommandLine comes out or an exception whose text is one sentence. Accepted and refused lists
 * stand in tables that a loop works through. The exception type matters as well: UsageError is for
 * a list that breaks the grammar and also for a bad --zones value, RefusedArguments for a
 * well-formed list with a value that cannot be used. Later tests cover --optimise, --zones and
 * --choices, which modify the result but count as no output.
 */
#include "batch/command_line.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// dxfPath and svgFolder come last and have defaults, so rows that use neither can stop after
// exportPath.
struct Accepted {
    std::vector<std::string> args;
    Action action;
    std::string anlFile;
    bool summary;
    std::string exportPath;
    std::string dxfPath = "";
    std::string svgFolder = "";
};

// The exception a row expects: UsageError for usage, RefusedArguments for arguments.
enum class Refusal {
    usage,
    arguments
};

struct Refused {
    std::vector<std::string> args;
    Refusal kind;
    std::string sentence;
};

} // namespace

TEST(CommandLine, ReadsOptionsInAnyOrderAroundTheFile)
{
    // With --export=a=b.xlsx the value starts after the first equals sign and is a=b.xlsx. In the
    // row with --no-such-option nothing is refused, because reading has already ended at --help.
    const std::vector<Accepted> cases {
        {{}, Action::run, "", false, ""},
        {{"a.anl"}, Action::run, "a.anl", false, ""},
        {{"--summary", "a.anl"}, Action::run, "a.anl", true, ""},
        {{"a.anl", "--summary"}, Action::run, "a.anl", true, ""},
        {{"--export", "o.xlsx", "a.anl"}, Action::run, "a.anl", false, "o.xlsx"},
        {{"a.anl", "--export=o.xlsx", "--summary"}, Action::run, "a.anl", true, "o.xlsx"},
        // a value is always the next argument, whatever it looks like
        {{"--export", "-", "a.anl"}, Action::run, "a.anl", false, "-"},
        {{"--export", "-1.xlsx", "a.anl"}, Action::run, "a.anl", false, "-1.xlsx"},
        {{"--export", "--summary.xlsx", "a.anl"}, Action::run, "a.anl", false, "--summary.xlsx"},
        {{"--export=a=b.xlsx", "a.anl"}, Action::run, "a.anl", false, "a=b.xlsx"},
        {{"--dxf", "o.dxf", "a.anl"}, Action::run, "a.anl", false, "", "o.dxf"},
        {{"--dxf", "O.DXF", "--export", "Out.Xlsx", "a.anl"},
         Action::run,
         "a.anl",
         false,
         "Out.Xlsx",
         "O.DXF"},
        {{"--dxf=-", "a.anl", "--export", "o.xlsx"}, Action::run, "a.anl", false, "o.xlsx", "-"},
        {{"--svg", "pictures", "a.anl"}, Action::run, "a.anl", false, "", "", "pictures"},
        // "--" ends the options
        {{"--", "--summary"}, Action::run, "--summary", false, ""},
        {{"--summary", "--", "-a.anl"}, Action::run, "-a.anl", true, ""},
        // --help and --version end the reading where they stand
        {{"-h"}, Action::help, "", false, ""},
        {{"a.anl", "--help", "--no-such-option"}, Action::help, "", false, ""},
        {{"--version", "a.anl", "b.anl"}, Action::version, "", false, ""},
    };
    for (const Accepted& c : cases) {
        const std::string args = testing::PrintToString(c.args);
        const CommandLine command = parseCommandLine(c.args);
        EXPECT_EQ(command.action, c.action) << args;
        // Reading may end before the whole list is seen, so for help and version the other fields
        // are not compared. The row with a.anl before --help therefore says nothing about anlFile.
        if (c.action != Action::run)
            continue;
        EXPECT_EQ(command.anlFile, c.anlFile) << args;
        EXPECT_EQ(command.summary, c.summary) << args;
        EXPECT_EQ(command.exportPath, c.exportPath) << args;
        EXPECT_EQ(command.dxfPath, c.dxfPath) << args;
        EXPECT_EQ(command.svgFolder, c.svgFolder) << args;
        // One output is enough, whichever it is; an ANL file alone gives false.
        EXPECT_EQ(command.hasOutput(),
                  c.summary || !c.exportPath.empty() || !c.dxfPath.empty() || !c.svgFolder.empty())
            << args;
    }
}

TEST(CommandLine, RefusesWhatDoesNotFollowTheGrammarInOneSentence)
{
    const std::string example = examplePath().string();
    // Another spelling of the example's path, up to the parent of the examples folder and down
    // again. A row below uses both, so the overwrite check has to recognise one file behind two
    // different strings.
    const std::string sameFile =
        (examplesFolder() / ".." / "examples" / "office_block.anl").string();
    // A missing value is a usage error, an empty one a refused argument. The file name must end in
    // the dot and the extension: out.xlsx.tmp and a bare xlsx are refused, while o.XLSX passes, so
    // that its row fails on out.dwg alone.
    const std::vector<Refused> cases {
        {{"--reports", "a.anl"}, Refusal::usage, "unknown option \"--reports\""},
        {{"--optimise", "50.5", "--summary", "a.anl"},
         Refusal::arguments,
         "--optimise takes a premium from 0 to 50 % with at most one decimal place, not \"50.5\""},
        {{"--summary", "a.anl", "--optimise=-1"},
         Refusal::arguments,
         "--optimise takes a premium from 0 to 50 % with at most one decimal place, not \"-1\""},
        {{"--summary", "a.anl", "--optimise"}, Refusal::usage, "--optimise needs a value, P"},
        {{"--export:o.xlsx", "a.anl"}, Refusal::usage, "unknown option \"--export:o.xlsx\""},
        {{"-platform", "xcb", "a.anl"}, Refusal::usage, "unknown option \"-platform\""},
        {{"-x"}, Refusal::usage, "unknown option \"-x\""},
        {{"--summary", "a.anl", "--summary"}, Refusal::usage, "--summary is given twice"},
        {{"--export=o.xlsx", "--export", "p.xlsx", "a.anl"},
         Refusal::usage,
         "--export is given twice"},
        {{"a.anl", "--export"}, Refusal::usage, "--export needs a value, OUT.xlsx"},
        {{"--summary=yes", "a.anl"}, Refusal::usage, "--summary takes no value"},
        {{"--summary", "--export", "-", "a.anl"},
         Refusal::usage,
         "--summary and --export - both write to stdout; only one output can"},
        {{"a.anl", "b.anl"}, Refusal::usage, "more than one ANL file: \"a.anl\" and \"b.anl\""},
        {{"--summary"}, Refusal::usage, "--summary needs an ANL file"},
        {{"--export", "o.xlsx"}, Refusal::usage, "--export needs an ANL file"},
        {{"--dxf", "o.dxf"}, Refusal::usage, "--dxf needs an ANL file"},
        {{"--svg", "-", "a.anl"},
         Refusal::arguments,
         "-: --svg writes two files and needs a folder, not stdout"},
        {{"--svg=", "a.anl"}, Refusal::arguments, "the folder name of --svg is empty"},
        {{"--export", "-", "--dxf", "-", "a.anl"},
         Refusal::usage,
         "--export - and --dxf - both write to stdout; only one output can"},
        {{"--dxf", "a.anl", "a.anl"},
         Refusal::arguments,
         "a.anl: --dxf would overwrite the ANL file"},
        {{"--summary", "-"}, Refusal::arguments, "-: the ANL file must be a file, not stdin"},
        {{"-"}, Refusal::arguments, "-: the ANL file must be a file, not stdin"},
        {{"--export=", "a.anl"}, Refusal::arguments, "the file name of --export is empty"},
        {{"--export", "a.anl", "a.anl"},
         Refusal::arguments,
         "a.anl: --export would overwrite the ANL file"},
        {{"--export", sameFile, example},
         Refusal::arguments,
         sameFile + ": --export would overwrite the ANL file"},
        // The workbook and the drawing are named for what they hold, in
        // either case; the bar bending schedule takes any name.
        {{"--export", "out.txt", "a.anl"},
         Refusal::arguments,
         "out.txt: --export needs a file name ending in .xlsx, or - for stdout"},
        {{"--export", "out.xlsx.tmp", "a.anl"},
         Refusal::arguments,
         "out.xlsx.tmp: --export needs a file name ending in .xlsx, or - for stdout"},
        {{"--export", "xlsx", "a.anl"},
         Refusal::arguments,
         "xlsx: --export needs a file name ending in .xlsx, or - for stdout"},
        {{"--dxf=out.dwg", "a.anl", "--export", "o.XLSX"},
         Refusal::arguments,
         "out.dwg: --dxf needs a file name ending in .dxf, or - for stdout"},
        {{"--dxf", "folder/", "a.anl"},
         Refusal::arguments,
         "folder/: --dxf needs a file name ending in .dxf, or - for stdout"},
    };
    for (const Refused& c : cases) {
        const std::string args = testing::PrintToString(c.args);
        // A row fails when nothing is thrown, when the other type is thrown or when the sentence
        // differs. what() gives a C string, but comparing it with a std::string compares the text.
        try {
            parseCommandLine(c.args);
            ADD_FAILURE() << args << " is accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(c.kind, Refusal::usage) << args;
            EXPECT_EQ(error.what(), c.sentence) << args;
        } catch (const RefusedArguments& error) {
            EXPECT_EQ(c.kind, Refusal::arguments) << args;
            EXPECT_EQ(error.what(), c.sentence) << args;
        }
    }
}

TEST(CommandLine, OptimiseTakesAPremiumAndIsNoOutput)
{
    const CommandLine plain = parseCommandLine({"--summary", "a.anl"});
    EXPECT_FALSE(plain.optimise);
    const CommandLine command = parseCommandLine({"--optimise=2.5", "--summary", "a.anl"});
    // The assertion ends the test before a premium that is not there is dereferenced. Premiums are
    // counted in tenths of a percent: 2.5 gives 25 and 5 gives 50.
    ASSERT_TRUE(command.optimise);
    EXPECT_EQ(command.optimise->tenths(), 25);
    // With no output the window opens, optimised.
    const CommandLine window = parseCommandLine({"a.anl", "--optimise", "5"});
    EXPECT_FALSE(window.hasOutput());
    EXPECT_EQ(window.optimise->tenths(), 50);
}

TEST(CommandLine, TheHelpHasTheUsageAndOneLinePerOption)
{
    const std::string help = helpText();
    // rfind from position 0 matches only at the very start of the help.
    EXPECT_EQ(help.rfind(usageLine() + "\n", 0), 0u);
    EXPECT_EQ(usageLine(), "usage: colgroup [OPTION]... [FILE.anl]");
    // The leading line break ties the option to the start of a line, and the blanks fix the column
    // where descriptions begin, two past the longest form, --export OUT.xlsx. A longer option
    // would move them all.
    for (const char* line : {"\n  --summary          print", "\n  --report           print",
                             "\n  --optimise P       apply", "\n  --export OUT.xlsx  write",
                             "\n  --dxf OUT.dxf      write", "\n  --svg DIR          write",
                             "\n  -h, --help         print", "\n  --version          print"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

TEST(CommandLine, ZonesTakeLevelsSeparatedByCommasOrBlanks)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<double> breaks;
        std::string refusal;
    };
    // Blanks around a comma are dropped, but a blank alone does not separate two levels. 1e3 and
    // inf are refused although common number readers take them, and a list with commas but no
    // level is refused too.
    const std::string notLevels = "--zones needs levels in metres separated by commas, not ";
    // Case is spelled out before each element because a range-for cannot deduce the type of a list
    // of bare braces.
    for (const Case& c :
         {Case {{"--zones", "9.5,18", "a.anl"}, {9.5, 18}, ""},
          Case {{"a.anl", "--zones=9.5, 18"}, {9.5, 18}, ""},
          Case {{"--zones", "-1.25", "a.anl"}, {-1.25}, ""}, Case {{"--summary", "a.anl"}, {}, ""},
          Case {{"--zones", "9.5;18", "a.anl"}, {}, notLevels + "\"9.5;18\""},
          Case {{"--zones", "9.5 18", "a.anl"}, {}, notLevels + "\"9.5 18\""},
          Case {{"--zones", "9.5 ,18", "a.anl"}, {9.5, 18}, ""},
          Case {{"--zones", "1e3", "a.anl"}, {}, notLevels + "\"1e3\""},
          Case {{"--zones", "inf", "a.anl"}, {}, notLevels + "\"inf\""},
          Case {{"--zones", " , ", "a.anl"}, {}, notLevels + "\" , \""},
          Case {{"--zones", "3", "--zones", "4", "a.anl"}, {}, "--zones is given twice"}}) {
        const std::string args = testing::PrintToString(c.args);
        try {
            // When a refusal was expected but nothing is thrown, the next check fails, since
            // c.refusal is not empty. The levels can be compared exactly because 9.5, 18 and -1.25
            // have exact binary forms.
            EXPECT_EQ(parseCommandLine(c.args).zoneBreaks, c.breaks) << args;
            EXPECT_EQ(c.refusal, "") << args;
        } catch (const UsageError& error) {
            // A row meant to be accepted has an empty refusal, so a sentence thrown for it fails
            // here.
            EXPECT_EQ(error.what(), c.refusal) << args;
        }
    }
    // A modifier is no output: alone it opens the window with its zones.
    EXPECT_FALSE(parseCommandLine({"--zones", "3", "a.anl"}).hasOutput());
}

TEST(CommandLine, ChoicesNameAFile)
{
    // The test makes no such file: the name is only taken over at this stage.
    EXPECT_EQ(parseCommandLine({"--summary", "a.anl", "--choices", "a.colgroup.json"}).choicesFile,
              "a.colgroup.json");
    EXPECT_EQ(parseCommandLine({"--summary", "a.anl"}).choicesFile, "");
    EXPECT_FALSE(parseCommandLine({"--choices=c.json", "a.anl"}).hasOutput());
    // An empty name is refused as for --export and --svg, whereas leaving the option out gives an
    // empty choicesFile.
    EXPECT_THROW(parseCommandLine({"--choices", "", "a.anl"}), RefusedArguments);
    EXPECT_NE(helpText().find("\n  --choices FILE     apply"), std::string::npos);
}
