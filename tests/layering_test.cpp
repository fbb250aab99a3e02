// The layers of src/ hold: a folder includes only the folders above it, Qt
// shows only where it draws or makes the window, libxlsxwriter and dxflib
// types only behind their own folders, and each library links exactly the
// libraries of the folders it includes. The outputs read the tables and
// never write them, only grouping/ runs the reader's start-up, and only
// files/ writes files.

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The layers from the top, each a rank: a file includes only its own folder
// and the folders of lower ranks. window and batch, the two front ends,
// share a rank and so never include each other; main.cpp is the last layer.
const std::map<std::string, int>& layerRanks()
{
    static const std::map<std::string, int> ranks = {
        {"draw", 0},          {"files", 1},          {"workbook", 2},        {"cad", 3},
        {"input", 4},         {"reinforcement", 5},  {"grouping", 6},        {"output/pictures", 7},
        {"output/sheets", 8}, {"output/drawing", 9}, {"output/choices", 10}, {"window", 11},
        {"batch", 11},        {"main.cpp", 12}};
    return ranks;
}

int layerOf(const std::string& folder)
{
    const auto found = layerRanks().find(folder);
    return found == layerRanks().end() ? -1 : found->second;
}

// The folder of a path relative to src/: "input" for "input/anl_reader.cpp",
// "output/sheets" for "output/sheets/columns_sheet.cpp", "main.cpp" for
// "main.cpp".
std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// The files that may see Qt: the window, main.cpp and the drawing surfaces
// built over Qt's painters.
bool mayUseQt(const std::string& path)
{
    static const std::regex surfaces(
        "draw/((painter|raster|vector|svg)_surface(_image)?|svg_paint_device)\\.(h|cpp)");
    const std::string folder = folderOf(path);
    return folder == "window" || folder == "main.cpp" || std::regex_match(path, surfaces);
}

// These libraries are opened to whole folders, whereas in draw/ Qt is allowed file by file.
bool mayUseLibraryTypes(const std::string& path)
{
    const std::string folder = folderOf(path);
    return folder == "workbook" || folder == "cad";
}

// The outputs: the folders whose code only reads the tables, and what the
// batch front end declares (its run itself groups the tables it writes
// out).
bool isOutput(const std::string& path)
{
    const std::string folder = folderOf(path);
    const bool header = path.size() > 2 && path.compare(path.size() - 2, 2, ".h") == 0;
    return folder.rfind("output/", 0) == 0 || (folder == "batch" && header);
}

// The faults of one line of code (its comment cut off) against the rules
// that keep the tables, the start-up and file writing each with one owner:
// an output holds no non-const reference to the tables or a table; only
// grouping/ (and input/, which makes them) calls the reader's start-up
// steps; only files/ writes, makes, renames or removes a file or a folder.
// qtFile tells whether the file uses QFile, whose writing modes then count
// (a QBuffer's do not).
std::vector<std::string> ownerFaults(const std::string& path, const std::string& code, bool qtFile)
{
    static const std::regex tableReference(
        "(\\bconst\\s+)?\\b(Tables|Project|SizeRows|SizeRow|Catalogue|ColumnHeights)\\s*&");
    static const std::regex startUpStep(
        "\\b(readAnlFile|setZoneBreaks|condenseColumns|buildCircGroups)\\s*\\(");
    // Each names in its first group the call or type that writes.
    static const std::array<std::regex, 4> fileWriting = {
        std::regex("\\b(std::ofstream|std::fstream|ofstream|fwrite|mkstemp|mkdtemp|tmpfile|"
                   "create_directory|create_directories|remove_all|copy_file|create_symlink|"
                   "resize_file|QSaveFile|QTemporaryFile|O_WRONLY|O_RDWR|O_CREAT|chmod|unlink|"
                   "std::filesystem::remove|std::filesystem::rename|"
                   "std::filesystem::permissions|std::rename)\\b"),
        std::regex("\\b(fd?open)\\s*\\([^;]*,\\s*\"[wa]"), // fopen and fdopen for writing
        std::regex("\\b(std::remove)\\s*\\([^,()]*\\)"), // not the algorithm
        std::regex("(QIODevice::(WriteOnly|ReadWrite|Append))")};
    std::vector<std::string> faults;
    const std::string folder = folderOf(path);
    std::smatch match;
    if (isOutput(path))
        for (std::sregex_iterator it(code.begin(), code.end(), tableReference), end; it != end;
             ++it)
            if (!(*it)[1].matched)
                faults.push_back("an output holds " + (*it)[2].str()
                                 + "& without const: outputs read the tables, never write them");
    if (folder != "grouping" && folder != "input" && std::regex_search(code, match, startUpStep))
        faults.push_back(match[1].str() + ", a step of the reader's start-up, outside grouping/");
    for (std::size_t rule = 0; folder != "files" && rule < fileWriting.size(); ++rule)
        if ((rule + 1 < fileWriting.size() || qtFile)
            && std::regex_search(code, match, fileWriting[rule])) {
            faults.push_back(match[1].str() + " writes a file outside files/");
            break;
        }
    return faults;
}

// The text of a line before its // comment.
std::string codeOf(const std::string& line)
{
    const auto comment = line.find("//");
    return comment == std::string::npos ? line : line.substr(0, comment);
}

// What breaks the layers in one file of src/, path relative to src/: one
// "path:line: ..." sentence per fault.
std::vector<std::string> layerFaults(const std::string& path, const std::string& text)
{
    static const std::regex ownInclude("^\\s*#\\s*include\\s+\"([^\"]+)/[^\"/]*\"");
    static const std::regex systemInclude("^\\s*#\\s*include\\s+<([^>]*)>");
    static const std::regex qtHeader("(Qt[A-Za-z]*/)?Q[A-Za-z]*");
    static const std::regex libraryHeader("(xlsxwriter|dxflib/|dl_).*");
    static const std::regex libraryType("\\b(lxw_[a-z_]+|DL_[A-Za-z]+)\\b");
    static const std::regex qtFileClass("\\bQFile\\b");
    std::vector<std::string> faults;
    const int layer = layerOf(folderOf(path));
    const bool qtFile = std::regex_search(text, qtFileClass);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = path + ":" + std::to_string(number) + ": ";
        std::smatch match;
        if (std::regex_search(line, match, ownInclude)) {
            const std::string used = match[1];
            const int usedLayer = layerOf(used);
            if (usedLayer < 0 || (used != folderOf(path) && usedLayer >= layer))
                faults.push_back(where + folderOf(path) + " includes " + used
                                 + ", which is not above it");
        } else if (std::regex_search(line, match, systemInclude)) {
            const std::string header = match[1];
            if (std::regex_match(header, qtHeader) && !mayUseQt(path))
                faults.push_back(where + "a Qt header <" + header
                                 + "> outside the window and "
                                   "the Qt surfaces");
            if (std::regex_match(header, libraryHeader) && !mayUseLibraryTypes(path))
                faults.push_back(where + "<" + header + "> outside workbook/ and cad/");
        }
        const std::string code = codeOf(line);
        if (std::regex_search(code, match, libraryType) && !mayUseLibraryTypes(path))
            faults.push_back(where + "the type " + match[1].str() + " outside workbook/ and cad/");
        for (const std::string& fault : ownerFaults(path, code, qtFile))
            faults.push_back(where + fault);
    }
    return faults;
}

std::filesystem::path sourceRoot()
{
    return testPlace("COLGROUP_SOURCE", ".");
}

// Every header and source file under src/, relative to src/.
std::vector<std::string> sourceFiles()
{
    const std::filesystem::path src = sourceRoot() / "src";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        // Paths are stored with forward slashes on every platform, since folderOf and the pattern
        // in mayUseQt look for them.
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(std::filesystem::relative(entry.path(), src).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the faults appear in the same order on
    // every run.
    std::sort(files.begin(), files.end());
    return files;
}

// The folder of library colgroup_NAME: "draw" for colgroup_raster,
// "output/sheets" for colgroup_output_sheets, NAME otherwise.
std::string folderOfLibrary(const std::string& name)
{
    if (name == "raster")
        return "draw";
    if (name.rfind("output_", 0) == 0)
        return "output/" + name.substr(7);
    return name;
}

// The libraries each colgroup_library call of CMakeLists.txt links, by
// folder: colgroup_NAME stands for folder NAME, colgroup_raster for draw.
std::map<std::string, std::set<std::string>> linkedFolders(const std::string& cmake)
{
    static const std::regex call("colgroup_library\\(colgroup_\\w+\\s+([\\w/]+)([^)]*)\\)");
    static const std::regex library("colgroup_(\\w+)");
    std::map<std::string, std::set<std::string>> links;
    for (std::sregex_iterator it(cmake.begin(), cmake.end(), call), end; it != end; ++it) {
        std::set<std::string>& folders = links[(*it)[1]];
        const std::string arguments = (*it)[2];
        for (std::sregex_iterator lib(arguments.begin(), arguments.end(), library); lib != end;
             ++lib) {
            const std::string name = (*lib)[1];
            folders.insert(folderOfLibrary(name));
        }
    }
    return links;
}

} // namespace

TEST(Layering, FaultsOfOneFile)
{
    struct Case {
        const char* path;
        const char* text;
        const char* fault; // "" for none
    };
    const Case cases[] = {
        {"output/pictures/plan.cpp",
         "#include \"grouping/size_rows.h\"\n#include \"draw/surface.h\"", ""},
        {"input/anl_reader.cpp", "#include \"input/project.h\"", ""},
        {"input/anl_reader.cpp", "\n#include \"grouping/size_rows.h\"",
         "input/anl_reader.cpp:2: input includes grouping, which is not above it"},
        {"draw/surface.h", "#include \"workbook/workbook.h\"",
         "draw/surface.h:1: draw includes workbook, which is not above it"},
        {"window/group_window.cpp", "#include \"main.cpp/x.h\"",
         "window/group_window.cpp:1: window includes main.cpp, which is not above it"},
        {"window/group_window.cpp", "#include \"batch/batch_run.h\"",
         "window/group_window.cpp:1: window includes batch, which is not above it"},
        {"output/sheets/columns_sheet.cpp", "#include \"output/pictures/plan.h\"", ""},
        {"output/pictures/plan.cpp", "#include \"output/sheets/columns_sheet.h\"",
         "output/pictures/plan.cpp:1: output/pictures includes output/sheets, which is not above "
         "it"},
        {"output/pictures/plan.cpp", "#include \"tools/x.h\"",
         "output/pictures/plan.cpp:1: output/pictures includes tools, which is not above it"},
        {"window/group_window.cpp", "#include <QWidget>\n#include <QtGui/QImage>", ""},
        {"main.cpp", "#include <QApplication>", ""},
        {"draw/raster_surface.cpp", "#include <QPainter>", ""},
        {"draw/svg_paint_device.h", "#include <QPaintDevice>", ""},
        {"output/pictures/plan.cpp", "#include <QImage>",
         "output/pictures/plan.cpp:1: a Qt header <QImage> outside the window and the Qt surfaces"},
        {"draw/text_placing.cpp", "#include <QtGui/QFont>",
         "draw/text_placing.cpp:1: a Qt header <QtGui/QFont> outside the window and the Qt "
         "surfaces"},
        {"grouping/x.h", "#include <queue>\n#include <string>", ""},
        {"workbook/xlsx_writer.cpp", "#include <xlsxwriter.h>\nlxw_workbook* book;", ""},
        {"cad/dxf_file.cpp", "#include <dxflib/dl_dxf.h>\nDL_Dxf dxf;", ""},
        {"output/sheets/columns_sheet.h", "#include <xlsxwriter.h>",
         "output/sheets/columns_sheet.h:1: <xlsxwriter.h> outside workbook/ and cad/"},
        {"output/sheets/columns_sheet.h", "void f(lxw_worksheet* sheet);",
         "output/sheets/columns_sheet.h:1: the type lxw_worksheet outside workbook/ and cad/"},
        {"window/export.cpp", "  DL_Attributes attributes;",
         "window/export.cpp:1: the type DL_Attributes outside workbook/ and cad/"},
        {"output/pictures/plan.h", "// not a lxw_workbook, only a comment", ""},
        {"output/sheets/columns_sheet.h", "void f(const Tables& t, const SizeRow& row);", ""},
        {"output/sheets/export_sequence.h", "void exportWorkbook(Tables& tables);",
         "output/sheets/export_sequence.h:1: an output holds Tables& without const: outputs "
         "read the tables, never write them"},
        {"output/pictures/plan.cpp", "    SizeRows& rows = tables.rows;",
         "output/pictures/plan.cpp:1: an output holds SizeRows& without const: outputs read the "
         "tables, never write them"},
        {"batch/summary_json.h", "void writeSummary(Tables& tables, std::ostream& out);",
         "batch/summary_json.h:1: an output holds Tables& without const: outputs read the "
         "tables, never write them"},
        {"batch/batch_run.cpp", "int groupForRun(const CommandLine& command, Tables& tables);", ""},
        {"grouping/row_handlers.h", "Redraw onClear(Tables& ctx);", ""},
        {"grouping/start_up.cpp", "    condenseColumns(tables.project);", ""},
        {"window/window_session.cpp", "    setZoneBreaks(m_tables->project, breaks);",
         "window/window_session.cpp:1: setZoneBreaks, a step of the reader's start-up, outside "
         "grouping/"},
        {"files/file_layer.cpp", "std::rename(from.c_str(), to.c_str());", ""},
        {"output/choices/choices_file.cpp", "std::ofstream(path) << text;",
         "output/choices/choices_file.cpp:1: std::ofstream writes a file outside files/"},
        {"workbook/xlsx_writer.cpp", "std::FILE* f = std::fopen(path.c_str(), \"wb\");",
         "workbook/xlsx_writer.cpp:1: fopen writes a file outside files/"},
        {"input/file_line_source.cpp", "::fdopen(fd, \"rb\"); ::open(p, O_RDONLY);", ""},
        {"grouping/x.cpp", "list.erase(std::remove(list.begin(), list.end(), 0), list.end());", ""},
        {"window/choices_keeper.cpp", "QFile file(path);\nfile.open(QIODevice::WriteOnly);",
         "window/choices_keeper.cpp:2: QIODevice::WriteOnly writes a file outside files/"},
        {"draw/vector_surface.cpp", "QBuffer buffer;\nbuffer.open(QIODevice::WriteOnly);", ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = layerFaults(c.path, c.text);
        const std::vector<std::string> expected =
            *c.fault == '\0' ? std::vector<std::string> {} : std::vector<std::string> {c.fault};
        EXPECT_EQ(faults, expected) << c.path << ": " << c.text;
    }
}

TEST(Layering, EveryFileOfTheSourcesKeepsTheLayers)
{
    const std::vector<std::string> files = sourceFiles();
    ASSERT_FALSE(files.empty()) << sourceRoot();
    for (const std::string& path : files)
        for (const std::string& fault :
             layerFaults(path, readWholeFile(sourceRoot() / "src" / path)))
            ADD_FAILURE() << fault;
}

TEST(Layering, EachLibraryLinksTheFoldersItIncludes)
{
    static const std::regex ownInclude("#\\s*include\\s+\"([^\"]+)/[^\"/]*\"");
    std::map<std::string, std::set<std::string>> included;
    for (const std::string& path : sourceFiles()) {
        const std::string folder = folderOf(path);
        if (folder == "main.cpp")
            continue;
        std::set<std::string>& uses = included[folder];
        const std::string text = readWholeFile(sourceRoot() / "src" / path);
        for (std::sregex_iterator it(text.begin(), text.end(), ownInclude), end; it != end; ++it)
            if ((*it)[1] != folder)
                uses.insert((*it)[1]);
    }
    std::map<std::string, std::set<std::string>> linked =
        linkedFolders(readWholeFile(sourceRoot() / "CMakeLists.txt"));
    for (const auto& [folder, uses] : included)
        EXPECT_EQ(linked[folder], uses) << "the libraries of src/" << folder;
}
