#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

// How the program meets the files a user's run can name: what stands at an
// input or an output path, and paths that name one file twice.

namespace fs = std::filesystem;

#ifdef _WIN32
TEST(FileKinds, EveryReaderAndWriterTakesOnlyARegularFile)
{
    GTEST_SKIP() << "Windows names no pipes or devices among its files";
}

TEST(PathCollisions, NoOutputReplacesAnInputOrAnotherOutput)
{
    REQUIRE_POSIX_SHELL();
}

TEST(PathCollisions, RunsAtOnceEachClaimTheirOwnNames)
{
    REQUIRE_POSIX_SHELL();
}

TEST(RunFaults, LimitsNamesAndTheTemporaryFolderAreOneSentenceEach)
{
    REQUIRE_POSIX_SHELL();
}

TEST(RunFaults, AFileNameIsTextInEveryOutput)
{
    REQUIRE_POSIX_SHELL();
}
#else

namespace {

// Runs colgroup with args in folder, which holds the ductile frame as a.anl.
ProgramRun colgroupIn(const fs::path& folder, const std::string& args, const std::string& stem)
{
    return runCaught("cd " + shellQuote(folder.string()) + " && " + shellQuote(colgroupBinary())
                         + " " + args,
                     folder, stem);
}

// What the table's paths stand for: a named pipe, a symbolic link to a
// device, a folder.
struct Kind {
    const char* name; // the path's name in the test folder
    const char* word; // how the messages call it
};

const Kind kinds[] = {{"pipe", "a named pipe"}, {"device", "a device"}, {"folder", "a directory"}};

// The endings of the names the kinds are made under: the inputs take any
// name, the workbook and the drawing only their own.
const char* const endings[] = {"", ".xlsx", ".dxf"};

void makeKinds(const fs::path& folder)
{
    for (const std::string ending : endings) {
        ASSERT_EQ(::mkfifo((folder / ("pipe" + ending)).c_str(), 0600), 0);
        fs::create_symlink("/dev/null", folder / ("device" + ending));
        fs::create_directory(folder / ("folder" + ending));
    }
}

// Whether the path still is the kind it was made as.
bool unchanged(const fs::path& path, const std::string& name)
{
    if (name == "pipe")
        return fs::is_fifo(path);
    if (name == "device")
        return fs::is_character_file(path) && fs::is_symlink(path);
    return fs::is_directory(path) && fs::is_empty(path);
}

} // namespace

TEST(FileKinds, EveryReaderAndWriterTakesOnlyARegularFile)
{
    const fs::path folder = freshTestFolder("file-kinds");
    fs::copy_file(testDataFolder() / "ductile_frame.anl", folder / "a.anl");
    makeKinds(folder);
    fs::create_directory(folder / "svg");
    ASSERT_EQ(::mkfifo((folder / "svg" / "Groups.svg").c_str(), 0600), 0);
    int n = 0;
    for (const Kind& kind : kinds) {
        const std::string path = kind.name;
        const std::string opened = std::string(kind.word)
            + (std::string(kind.name) == "folder" ? "" : ", not a regular file");
        const std::string workbook = path + ".xlsx";
        const std::string drawing = path + ".dxf";
        const struct {
            std::string args;
            int status;
            std::string err;
        } cases[] = {
            {path + " --summary", 2, path + ": cannot be opened: it is " + opened},
            {"--choices " + path + " --summary a.anl", 2,
             path + ": cannot be opened: it is " + opened},
            {"--export " + workbook + " a.anl", 1,
             workbook + ": export failed: error 17 (system): ./" + workbook + " is " + kind.word
                 + ": only a regular file is replaced"},
            {"--dxf " + drawing + " a.anl", 1,
             drawing + ": export failed: error 17 (system): ./" + drawing + " is " + kind.word
                 + ": only a regular file is replaced"},
        };
        for (const auto& c : cases) {
            const ProgramRun run = colgroupIn(folder, c.args, "run" + std::to_string(n++));
            EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
            EXPECT_NE(run.err.find("colgroup: " + c.err + "\n"), std::string::npos)
                << c.args << "\n"
                << run.err;
            for (const std::string ending : endings)
                EXPECT_TRUE(unchanged(folder / (kind.name + ending), kind.name)) << c.args;
        }
    }
    // A picture's name in the --svg folder.
    const ProgramRun svg = colgroupIn(folder, "--svg svg a.anl", "svg");
    EXPECT_EQ(svg.status, 1) << svg.err;
    EXPECT_NE(svg.err.find("svg/Groups.svg is a named pipe: only a regular file is replaced"),
              std::string::npos)
        << svg.err;
    EXPECT_TRUE(fs::is_fifo(folder / "svg" / "Groups.svg"));
    // The zero device never ends: a choices file is read up to 1 MiB.
    const ProgramRun zero = colgroupIn(folder, "--choices /dev/zero --summary a.anl", "zero");
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(zero.err,
              "colgroup: /dev/zero: cannot be opened: it is a device, not a regular file\n");
    writeWholeFile(folder / "large.json", std::vector<uint8_t>((1 << 20) + 1, ' '));
    const ProgramRun large = colgroupIn(folder, "--choices large.json --summary a.anl", "large");
    EXPECT_EQ(large.status, 2);
    EXPECT_EQ(large.err,
              "colgroup: large.json: is larger than 1048576 bytes, the limit for a "
              "choices file\n");
}

// No output replaces an input or another output, however the paths name
// them; the run is refused before anything is written.
TEST(PathCollisions, NoOutputReplacesAnInputOrAnotherOutput)
{
    const fs::path folder = freshTestFolder("path-collisions");
    fs::copy_file(testDataFolder() / "ductile_frame.anl", folder / "a.anl");
    fs::create_directories(folder / "sub");
    fs::create_directories(folder / "pictures");
    // A choices file that applies (its two zones alone), under two more names.
    writeWholeFile(folder / "c.json", [] {
        const std::string text =
            "{\"version\":1,\"anlSha256\":\"\",\"savedAt\":\"\",\"zones\":[1.6],"
            "\"rows\":[]}";
        return std::vector<uint8_t>(text.begin(), text.end());
    }());
    // The workbook and the drawing take only their own endings, so they meet
    // the choices file and each other through links; the bar bending
    // schedule takes any name.
    fs::create_hard_link(folder / "c.json", folder / "hard.dxf");
    fs::create_symlink("c.json", folder / "soft.xlsx");
    writeWholeFile(folder / "link.xlsx", {'x'});
    fs::create_symlink("link.xlsx", folder / "link.dxf");
    fs::copy_file(folder / "a.anl", folder / "pictures" / "Layout-Z2.svg");
    const std::string choices = "--choices c.json ";
    const struct {
        std::string args;
        std::string err;
    } cases[] = {
        {choices + "--bbs c.json a.anl", "c.json: --bbs would replace the choices file c.json"},
        {choices + "--bbs sub/../c.json a.anl",
         "sub/../c.json: --bbs would replace the choices file c.json"},
        {choices + "--dxf hard.dxf a.anl", "hard.dxf: --dxf would replace the choices file c.json"},
        {choices + "--export soft.xlsx a.anl",
         "soft.xlsx: --export would replace the choices file c.json"},
        {"--dxf same.dxf --bbs same.dxf a.anl",
         "same.dxf: --bbs would replace what --dxf writes at same.dxf"},
        {"--export out.xlsx --bbs ./sub/../out.xlsx a.anl",
         "./sub/../out.xlsx: --bbs would replace what --export writes at out.xlsx"},
        {"--export link.xlsx --dxf link.dxf a.anl",
         "link.dxf: --dxf would replace what --export writes at link.xlsx"},
        {"--svg . --bbs Groups.svg a.anl",
         "./Groups.svg: --svg would replace what --bbs writes at Groups.svg"},
        // With the choices file's two zones, the second zone's plan would
        // replace the model read from the folder.
        {choices + "--svg pictures pictures/Layout-Z2.svg",
         "pictures/Layout-Z2.svg: --svg would replace the ANL file pictures/Layout-Z2.svg"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const auto before = folderEntries(folder);
        const ProgramRun run = colgroupIn(folder, c.args, "case" + std::to_string(n++));
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.err;
        EXPECT_EQ(run.err, "colgroup: " + c.err + "; nothing is written\n") << c.args;
        EXPECT_EQ(folderEntries(folder).size(), before.size() + 2) << c.args; // its .out and .err
    }
    EXPECT_TRUE(fs::is_symlink(folder / "soft.xlsx"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.dxf"));
    EXPECT_EQ(fs::hard_link_count(folder / "c.json"), 2u);
}

// Window-less runs at once on one model each write a pair of their own.
TEST(PathCollisions, RunsAtOnceEachClaimTheirOwnNames)
{
    const fs::path folder = freshTestFolder("claimed-names");
    fs::copy_file(testDataFolder() / "ductile_frame.anl", folder / "a.anl");
    std::string runs;
    for (int i = 0; i < 4; ++i)
        runs += "(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
            + shellQuote(colgroupBinary().string()) + " a.anl > told" + std::to_string(i)
            + ".txt 2>/dev/null) & ";
    const ProgramRun all = colgroupIn(folder, "--version >/dev/null; " + runs + "wait", "all");
    ASSERT_EQ(all.status, 0) << all.err;
    std::vector<std::string> told;
    for (int i = 0; i < 4; ++i)
        told.push_back(readWholeFile(folder / ("told" + std::to_string(i) + ".txt")));
    std::sort(told.begin(), told.end());
    EXPECT_EQ(std::unique(told.begin(), told.end()), told.end());
    for (const char* name : {"a.xlsx", "a (2).xlsx", "a (3).xlsx", "a (4).xlsx", "a.dxf",
                             "a (2).dxf", "a (3).dxf", "a (4).dxf"}) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
        EXPECT_GT(fs::file_size(folder / name), 0u) << name;
    }
}

// What a run's files and limits can hold against it: each leaves one
// sentence, no temporary file, and outputs that read back.
TEST(RunFaults, LimitsNamesAndTheTemporaryFolderAreOneSentenceEach)
{
    const fs::path folder = freshTestFolder("run-faults");
    fs::copy_file(testDataFolder() / "ductile_frame.anl", folder / "a.anl");
    // No temporary folder to build the workbook in. (Each run starts with the
    // program, so the runs that need an environment follow a --version.)
    const std::string program = shellQuote(colgroupBinary().string());
    const ProgramRun withTemp = colgroupIn(
        folder, "--version >/dev/null; TMPDIR=/no/such " + program + " --export p.xlsx a.anl",
        "tmpdir");
    EXPECT_EQ(withTemp.status, 1);
    EXPECT_NE(withTemp.err.find("colgroup: p.xlsx: export failed: error 2 (system): the temporary "
                                "folder /no/such, which TMPDIR names, is no folder; set TMPDIR "
                                "to a folder or unset it\n"),
              std::string::npos)
        << withTemp.err;
    // A name of 236 bytes, which a temporary name must not push past 255.
    const std::string longName = std::string(232, 'n') + ".dxf";
    const ProgramRun longRun = colgroupIn(folder, "--dxf " + longName + " a.anl", "long");
    EXPECT_EQ(longRun.status, 0) << longRun.err;
    EXPECT_GT(fs::file_size(folder / longName), 0u);
    // A replaced file's set-user-id and set-group-id bits stay behind.
    writeWholeFile(folder / "s.dxf", {'x'});
    fs::permissions(folder / "s.dxf",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                        | fs::perms::set_uid | fs::perms::set_gid);
    EXPECT_EQ(colgroupIn(folder, "--dxf s.dxf a.anl", "setid").status, 0);
    EXPECT_EQ(fs::status(folder / "s.dxf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Past the file size limit: a write error, and no temporary file left.
    const ProgramRun limited = colgroupIn(
        folder, "--version >/dev/null; (ulimit -f 4; exec " + program + " --dxf big.dxf a.anl)",
        "limit");
    EXPECT_EQ(limited.status, 1) << limited.err;
    EXPECT_NE(
        limited.err.find("colgroup: big.dxf: export failed: error 27 (system): cannot write "),
        std::string::npos)
        << limited.err;
    EXPECT_NE(limited.err.find(": File too large\n"), std::string::npos) << limited.err;
    for (const std::string& name : folderEntries(folder))
        EXPECT_TRUE(name.find(".tmp") == std::string::npos && name != "big.dxf") << name;
}

// A file name's control bytes and backslashes stay text: the SVG is well
// formed XML with U+FFFD in their place, and the DXF's backslash is no
// escape.
TEST(RunFaults, AFileNameIsTextInEveryOutput)
{
    const fs::path folder = freshTestFolder("file-name-text");
    const std::string name = "a\x01"
                             "b\\U+0041.anl";
    fs::copy_file(testDataFolder() / "ductile_frame.anl", folder / name);
    const ProgramRun run = colgroupIn(folder, "--svg svg --dxf t.dxf " + shellQuote(name), "name");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = readWholeFile(folder / "svg" / "Groups.svg");
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
    EXPECT_NE(svg.find(">\xEF\xBF\xBD<"), std::string::npos);
    int status = -1;
    runCommand("python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "
                   + shellQuote((folder / "svg" / "Groups.svg").string()),
               status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(readWholeFile(folder / "t.dxf").find("\na?b\\U+005CU+0041.anl\n"), std::string::npos);
}
#endif
