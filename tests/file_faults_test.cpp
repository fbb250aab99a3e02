#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

// How the program meets the files a user's run can name: what stands at an
// input or an output path, and paths that name one file twice.

namespace fs = std::filesystem;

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

void makeKinds(const fs::path& folder)
{
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", folder / "device");
    fs::create_directory(folder / "folder");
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
        const struct {
            std::string args;
            int status;
            std::string err;
        } cases[] = {
            {path + " --summary", 2, path + ": cannot be opened: it is " + opened},
            {"--choices " + path + " --summary a.anl", 2,
             path + ": cannot be opened: it is " + opened},
            {"--export " + path + " a.anl", 1,
             path + ": export failed: error 17 (system): ./" + path + " is " + kind.word
                 + ": only a regular file is replaced"},
            {"--dxf " + path + " a.anl", 1,
             path + ": export failed: error 17 (system): ./" + path + " is " + kind.word
                 + ": only a regular file is replaced"},
        };
        for (const auto& c : cases) {
            const ProgramRun run = colgroupIn(folder, c.args, "run" + std::to_string(n++));
            EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
            EXPECT_NE(run.err.find("colgroup: " + c.err + "\n"), std::string::npos)
                << c.args << "\n"
                << run.err;
            EXPECT_TRUE(unchanged(folder / kind.name, kind.name)) << c.args;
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
    fs::create_hard_link(folder / "c.json", folder / "hard.json");
    fs::create_symlink("c.json", folder / "soft.json");
    fs::copy_file(folder / "a.anl", folder / "pictures" / "Layout-Z2.svg");
    const std::string choices = "--choices c.json ";
    const struct {
        std::string args;
        std::string err;
    } cases[] = {
        {choices + "--dxf c.json a.anl", "c.json: --dxf would replace the choices file c.json"},
        {choices + "--export sub/../c.json a.anl",
         "sub/../c.json: --export would replace the choices file c.json"},
        {choices + "--dxf hard.json a.anl",
         "hard.json: --dxf would replace the choices file c.json"},
        {choices + "--dxf soft.json a.anl",
         "soft.json: --dxf would replace the choices file c.json"},
        {"--export same --dxf same a.anl",
         "same: --dxf would replace what --export writes at same"},
        {"--export out.xlsx --dxf ./sub/../out.xlsx a.anl",
         "./sub/../out.xlsx: --dxf would replace what --export writes at out.xlsx"},
        {"--svg . --dxf Groups.svg a.anl",
         "./Groups.svg: --svg would replace what --dxf writes at Groups.svg"},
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
    EXPECT_TRUE(fs::is_symlink(folder / "soft.json"));
    EXPECT_EQ(fs::hard_link_count(folder / "c.json"), 2u);
}
