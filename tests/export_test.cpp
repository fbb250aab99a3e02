/*
 * Runs the batch program on an example model and checks its exit status, what it says on stderr
 * and the files it leaves. Many tests build the expected result apart from the run: startUp fills
 * a Tables, the test changes it as the run should, numberGroups numbers what is left, and the
 * texts and figures made from it are compared with the workbook as LibreOffice reads it. Others
 * compare the JSON summary, or the XML inside the workbook. The order counts: saved choices or an
 * optimum come after startUp, and the numbering comes after the optimum. The tests expect status 0
 * for a finished run, 1 for an output that failed while it was written and 2 for a refused input.
 */
#include "batch/batch_run.h"
#include "grouping/missed_columns.h"
#include "grouping/row_handlers.h"
#include "output/choices/choices_file.h"

#include "batch/quantities_json.h"
#include "faulty_file_layer.h"
#include "grouping/apply_optimum.h"
#include "grouping/group_numbering.h"
#include "grouping/start_up.h"
#include "grouping/steel_quantities.h"
#include "libreoffice_csv.h"
#include "output/choices/choices_file.h"
#include "output/sheets/columns_sheet.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The CSV LibreOffice writes for a pasted text: the pieces of each row,
// numbers and texts as they stand, every row filled up to the widest.
std::string expectedCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> rows(1);
    std::string piece;
    // The index goes one past the end, where a line feed is assumed, so that a last piece without
    // a line end is stored too: "a\tb" stores a at the tab and b at the assumed end.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char ch = i < text.size() ? text[i] : '\n';
        if (ch != '\t' && ch != '\r' && ch != '\n') {
            piece += ch;
            continue;
        }
        rows.back().push_back(piece);
        piece.clear();
        if (ch == '\t')
            continue;
        // A carriage return with its line feed is one row end; without the skip the line feed
        // would add an empty row after each line.
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        rows.emplace_back();
    }
    // The assumed line feed leaves at least one empty row at the end. A row left with no pieces is
    // dropped and the one before it looked at: "a\n" gives the rows [a], [""] and [], and only [a]
    // stays.
    while (!rows.empty()) { // the paste stops at its last cell
        auto& last = rows.back();
        while (!last.empty() && last.back().empty())
            last.pop_back();
        if (!last.empty())
            break;
        rows.pop_back();
    }
    // The widest row is measured after the empty cells at each row's end are gone, so that
    // trailing tabs don't widen the sheet: "a\tb\t\t" over "c" has width 2 and becomes "a,b" and
    // "c,". An empty row between others stays, as a row of commas alone.
    std::size_t width = 0;
    for (auto& row : rows) {
        while (!row.empty() && row.back().empty())
            row.pop_back();
        width = std::max(width, row.size());
    }
    std::string csv;
    for (auto& row : rows) {
        row.resize(width);
        for (std::size_t c = 0; c < width; ++c) {
            const std::string& cell = row[c];
            // A comma inside a cell would read as a cell end, so such a cell stands in quotes: 1,5
            // becomes "1,5".
            const bool quote = cell.find_first_of(",\"") != std::string::npos;
            csv += (c > 0 ? "," : "") + (quote ? "\"" + cell + "\"" : cell);
        }
        csv += "\n";
    }
    return csv;
}

// The main kg of the building line of a Quantities sheet's CSV; 0 when
// there is none.
double buildingMainKg(const std::filesystem::path& csv)
{
    const std::string quantities = readWholeFile(csv);
    const std::size_t building = quantities.find("\"Building, ");
    EXPECT_NE(building, std::string::npos) << quantities;
    // EXPECT_NE lets the function go on, and ASSERT_NE can't stand in a function that returns a
    // value, so the way out is written here; substr would throw at npos.
    if (building == std::string::npos)
        return 0;
    // On a last line without a line feed, find gives npos; the length is then far too large and
    // substr stops at the end of the text.
    std::istringstream line(
        quantities.substr(building, quantities.find('\n', building) - building));
    std::vector<std::string> cells;
    for (std::string cell; std::getline(line, cell, ',');)
        cells.push_back(cell);
    EXPECT_GE(cells.size(), 8U); // the label's comma splits it in two
    // The line is split at each comma, quoted or not. The label takes cells 0 and 1, so cell 7 is
    // the seventh column of the sheet, not the eighth.
    return cells.size() >= 8 ? std::stod(cells[7]) : 0;
}

// The batch run of the workbook alone, its stdout thrown away.
int exportOnly(const std::string& outPath, const std::string& anlPath, FileLayer& files,
               const ExportPictures& pictures, std::ostream& err)
{
    // Only the two paths are set, so a test that calls this sees the workbook's messages on err
    // without those of a summary or another output.
    CommandLine command;
    command.anlFile = anlPath;
    command.exportPath = outPath;
    std::ostringstream out;
    return runBatch(command, files, RunDate {}, pictures, out, err);
}

// Writes file as the example's choices file in a fresh test folder named
// folderName; gives its path.
std::string writtenChoices(const ChoicesFile& file, const std::string& folderName)
{
    const std::string path = (freshTestFolder(folderName) / "office_block.colgroup.json").string();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // run opens the path.
    std::ofstream(path) << choicesJson(file);
    return path;
}

// The --summary run of the example with the choices file at choices.
CommandLine choicesSummaryCommand(const std::string& choices)
{
    CommandLine command;
    command.anlFile = examplePath().string();
    command.summary = true;
    command.choicesFile = choices;
    return command;
}

} // namespace

TEST(ExportRun, TheExampleOpensInLibreOfficeWithItsSchedule)
{
    REQUIRE_TEST_RESOURCE(haveSoffice(), "LibreOffice (soffice)");
    const auto folder = freshTestFolder("export-example");
    const auto out = folder / "office_block.xlsx";
    PosixFileLayer files;
    std::ostringstream err;
    ASSERT_EQ(exportOnly(out.string(), examplePath().string(), files, ExportPictures {}, err), 0)
        << err.str();

    // The expected text is made from tables of its own. They must be numbered before columnsText,
    // since the schedule shows the group labels, such as the C1 looked for below.
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    numberGroups(tables->rows);
    const std::string text = columnsText(tables->project, tables->rows, tables->catalogue);
    const std::string csv = sheetCsv(out, "Columns");
    EXPECT_EQ(csv, expectedCsv(text));
    const std::string firstRow = csv.substr(0, csv.find('\n'));
    // The title's leading blanks must come through the workbook; an import that trims its texts
    // would lose them.
    EXPECT_EQ(firstRow.substr(0, 4), "    ");
    EXPECT_NE(firstRow.find("office_block.anl,"), std::string::npos) << firstRow;
    EXPECT_NE(csv.find("     C1 ,"), std::string::npos);
    // The one sheetCsv call also leaves a CSV for each of these other sheets beside the workbook,
    // named after the sheet. It therefore has to come before buildingMainKg, which reads the
    // Quantities one.
    EXPECT_TRUE(std::filesystem::exists(folder / "office_block-Groups.csv"));
    EXPECT_TRUE(std::filesystem::exists(folder / "office_block-Layout.csv"));

    // The Quantities sheet's building line carries the summary's figure.
    const double mainKg =
        nlohmann::json::parse(quantitiesSummary(tables->project, tables->heights, tables->rows))
            .at("building")
            .at("mainKg")
            .get<double>();
    // The tolerance is relative and leaves room only for the last digits: at 10000 kg it is
    // 0.00000001 kg. A figure rounded to the decimal the cell shows would fail.
    EXPECT_NEAR(buildingMainKg(folder / "office_block-Quantities.csv"), mainKg, mainKg * 1e-12);
    int status = 0;
    // The number formats and the chart can't be seen in a CSV, so they are looked for in the
    // workbook itself, a zip archive from which unzip -p prints one member.
    const std::string styles =
        runCommand("unzip -p " + shellQuote(out.string()) + " xl/styles.xml", status);
    EXPECT_NE(styles.find("formatCode=\"0.0\""), std::string::npos);
    // The curves' native chart: straight lines with markers.
    const std::string chart =
        runCommand("unzip -p " + shellQuote(out.string()) + " xl/charts/chart1.xml", status);
    EXPECT_NE(chart.find("<c:scatterStyle val=\"lineMarker\"/>"), std::string::npos)
        << chart.substr(0, 400);
}

TEST(ExportRun, TheOptimisedExampleShowsOneGroupingOnEverySheet)
{
    REQUIRE_TEST_RESOURCE(haveSoffice(), "LibreOffice (soffice)");
    const auto folder = freshTestFolder("export-optimised");
    const auto out = folder / "office_block.xlsx";
    const auto optimised = std::make_unique<Tables>();
    startUp(*optimised, examplePath().string());
    // 50 tenths are a premium of 5, the same one the run gets below. The optimum is worked out
    // from the rows as startUp left them, then applied, then numbered; numbers given earlier would
    // belong to the old grouping.
    const BuildingOptimum optimum =
        buildingOptimum(optimised->heights, optimised->rows, Premium::fromTenths(50));
    applyOptimum(*optimised, optimum);
    numberGroups(optimised->rows);
    // Size rows count from 1 to nRows in Tables, so the loop doesn't start at 0. In the JSON
    // summary the same rows count from 0.
    const auto rowGroups = [](const Tables& tables) {
        std::vector<int> groups;
        for (int r = 1; r <= tables.rows.nRows; ++r)
            groups.push_back(groupCount(tables.rows.sizeRow[r]));
        return groups;
    };
    // The pictures are drawn from the optimised grouping.
    std::vector<std::vector<int>> drawn;
    ExportPictures pictures;
    // Both pictures get a copy of one lambda that notes the groups of each row at the time of the
    // call. The copies share drawn by reference, so a run that draws each picture once leaves two
    // entries.
    pictures.groups = pictures.layout = [&](const Tables& tables) {
        drawn.push_back(rowGroups(tables));
        return std::vector<uint8_t> {};
    };
    CommandLine command;
    command.anlFile = examplePath().string();
    command.exportPath = out.string();
    command.optimise = Premium::fromTenths(50);
    PosixFileLayer files;
    std::ostringstream stdoutText;
    std::ostringstream err;
    ASSERT_EQ(runBatch(command, files, RunDate {}, pictures, stdoutText, err), 0) << err.str();
    // Two equal entries, one for Groups and one for Layout: a picture drawn from the start-up
    // grouping, or drawn twice, would show here.
    EXPECT_EQ(drawn, (std::vector<std::vector<int>>(2, rowGroups(*optimised))));

    EXPECT_EQ(sheetCsv(out, "Columns"),
              expectedCsv(columnsText(optimised->project, optimised->rows, optimised->catalogue)));
    const double mainKg =
        buildingSteel(optimised->project, optimised->heights, optimised->rows).all.mainKg;
    EXPECT_NEAR(buildingMainKg(folder / "office_block-Quantities.csv"), mainKg, mainKg * 1e-12);
}

// The batch's outputs warn in one line of what is in no group; each column
// and member is listed with its reason.
TEST(ExportRun, WarnsInOneLineOfTheMissedColumnsAndMembers)
{
    const auto folder = freshTestFolder("export-messages");
    PosixFileLayer files;
    std::ostringstream err;
    ASSERT_EQ(exportOnly((folder / "out.xlsx").string(), examplePath().string(), files,
                         ExportPictures {}, err),
              0);
    const auto tables = std::make_unique<Tables>();
    startUp(*tables, examplePath().string());
    const std::vector<MissedEntry> entries = missedEntries(tables->project, tables->rows);
    // The whole of err is compared, so a second warning line, or one line for each column, would
    // fail.
    EXPECT_EQ(err.str(), missedWarning(entries) + "\n");
    ASSERT_FALSE(entries.empty());
    const MissedEntry& first = entries.front();
    EXPECT_EQ(first.zone, 1);
    EXPECT_FALSE(first.size.empty());
    EXPECT_GT(first.column, 0);
    EXPECT_EQ(first.reason,
              "member 549: REINFORCEMENT REQUIRED EXCEEDS 4 PERCENT. SECTION NOT DESIGNED");
    EXPECT_TRUE(first.forChecks);
    // Cleared, a row's columns are missed for want of a tick.
    tables->rows.curRow = 1;
    // onClear works on the row that curRow names, so that is set first. The list in entries was
    // taken before and still describes the start-up state, which the checks further down rely on.
    onClear(*tables);
    // rfind from position 0 can match only at the very start, so a result of 0 means that the
    // reason begins with these words.
    EXPECT_EQ(missedEntries(tables->project, tables->rows)
                  .front()
                  .reason.rfind("no ticked arrangement carries ", 0),
              0u);
    // Members without a design record come after the columns and have no size to show.
    EXPECT_EQ(entries.back().size, "");
    EXPECT_EQ(entries.back().reason, noDesignRecordReason);
    EXPECT_EQ(missedWarning(entries),
              "warning: 7 columns are in no group (no ticked arrangement carries their steel), "
              "19 columns fail a storey check and 17 members of column lines have no design "
              "record");
    // No entries give an empty text, not a sentence of zeros.
    EXPECT_EQ(missedWarning({}), "");
}

TEST(ExportRun, AFailedExportLeavesNoFileAndSaysWhy)
{
    // Both faults use this one folder, and it is looked at only at the end: whatever either run
    // left would show there.
    const auto folder = freshTestFolder("export-faults");
    const std::string out = (folder / "out.xlsx").string();
    {
        FaultyFileLayer files;
        // This fault comes before any file exists. The message carries the error number and the
        // folder, because the temporary file is made beside the output.
        files.refuseCreate = true;
        std::ostringstream err;
        EXPECT_EQ(exportOnly(out, examplePath().string(), files, ExportPictures {}, err), 1);
        EXPECT_NE(err.str().find(
                      out + ": export failed: error 13 (system): cannot create a temporary file in "
                      + folder.string() + ": Permission denied\n"),
                  std::string::npos)
            << err.str();
    }
    {
        FaultyFileLayer files;
        // This fault comes in the middle of the file, when a temporary file with 4000 bytes
        // already stands in the folder and has to be removed again.
        files.failAfterBytes = 4000;
        std::ostringstream err;
        EXPECT_EQ(exportOnly(out, examplePath().string(), files, ExportPictures {}, err), 1);
        EXPECT_NE(err.str().find(out
                                 + ": export failed: error 28 (system): cannot write the file: "
                                   "No space left on device\n"),
                  std::string::npos)
            << err.str();
    }
    EXPECT_TRUE(folderEntries(folder).empty());
}

// The example cut inside the tie spacing of its last block, "ties @ 25"
// with no line end: the batch run leaves that block out and says why.
TEST(ExportRun, ACutFileIsReadWithoutItsLastBlockAndSaysSo)
{
    const auto folder = freshTestFolder("export-cut");
    const std::string text = readWholeFile(examplePath());
    // The search is from the end, so it finds the last block, and 9 is the length of "ties @ 25":
    // the text stops right after the 5.
    const std::string cut = text.substr(0, text.rfind("ties @ 25") + 9);
    const auto anl = folder / "cut.anl";
    // Binary mode keeps the line ends as they were read, so that the cut is the only difference
    // from the example.
    std::ofstream(anl, std::ios::binary) << cut;
    CommandLine command;
    command.anlFile = anl.string();
    command.summary = true;
    command.exportPath = (folder / "out.xlsx").string();
    PosixFileLayer files;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, err), 0);
    const std::string note = anl.string() + ":"
        + std::to_string(std::count(cut.begin(), cut.end(), '\n') + 1)
        + ": the file ends inside the design block of member ";
    EXPECT_EQ(err.str().rfind(note, 0), 0u) << err.str();
    const auto whole = std::make_unique<Tables>();
    startUp(*whole, examplePath().string());
    // Exactly one design record fewer than in the whole file: the cut block is left out entirely
    // and the blocks before it are kept.
    EXPECT_EQ(nlohmann::json::parse(out.str())["nDesign"].get<int>(), whole->project.nDesign - 1);
}

TEST(ExportRun, ARefusedFileGivesTwoAndNoWorkbook)
{
    const auto folder = freshTestFolder("export-refused");
    PosixFileLayer files;
    std::ostringstream err;
    // An input that can't be read gives 2, unlike the 1 of a failed export, and it is refused
    // before the output's folder is touched.
    EXPECT_EQ(exportOnly((folder / "out.xlsx").string(), (folder / "missing.anl").string(), files,
                         ExportPictures {}, err),
              2);
    EXPECT_NE(err.str().find("missing.anl: cannot be opened"), std::string::npos) << err.str();
    EXPECT_TRUE(folderEntries(folder).empty());
}

TEST(ExportRun, TheWorkbookPrintsOnA4LandscapeOnePageWide)
{
    REQUIRE_DRAWN_OUTPUTS();
    REQUIRE_TEST_RESOURCE(haveProgram("unzip"), "the program unzip");
    const auto folder = freshTestFolder("export-print");
    const auto out = folder / "office_block.xlsx";
    int status = 0;
    // The built program is run here because the printed picture pages are counted below, and the
    // callbacks of the tests that call runBatch give no pictures.
    runCommand(shellQuote(colgroupBinary()) + " --export " + shellQuote(out.string()) + " "
                   + shellQuote(examplePath()) + " 2>/dev/null",
               status);
    ASSERT_EQ(status, 0);
    const std::string columns = unzipMember(out, "xl/worksheets/sheet1.xml");
    // Paper size 9 is A4. A fitToHeight of 0 leaves the number of pages down the sheet open, while
    // the width, which isn't named, keeps its default of one page.
    EXPECT_NE(columns.find(R"(<pageSetup paperSize="9" fitToHeight="0" orientation="landscape"/>)"),
              std::string::npos)
        << columns.substr(columns.find("<pageSetup"), 120);
    const std::string book = unzipMember(out, "xl/workbook.xml");
    // localSheetId counts the sheets from 0, but the sheet files count from 1: Layout is 2 here
    // and sheet3.xml below.
    EXPECT_NE(
        book.find(
            R"(<definedName name="_xlnm.Print_Titles" localSheetId="0">Columns!$1:$2</definedName>)"),
        std::string::npos)
        << book;
    EXPECT_NE(book.find(R"(<definedName name="_xlnm.Print_Area" localSheetId="2">Layout!)"),
              std::string::npos)
        << book;
    // The example's plan is too wide for one page with 2 mm texts: it prints
    // at the scale that keeps them so, across then down; the Quantities
    // repeat their headings.
    const std::string layout = unzipMember(out, "xl/worksheets/sheet3.xml");
    EXPECT_NE(
        layout.find(
            R"(<pageSetup paperSize="9" scale="68" pageOrder="overThenDown" orientation="landscape"/>)"),
        std::string::npos)
        << layout.substr(layout.find("<pageSetup"), 120);
    EXPECT_NE(
        book.find(
            R"(<definedName name="_xlnm.Print_Titles" localSheetId="3">Quantities!$3:$3</definedName>)"),
        std::string::npos)
        << book;
    // Asked for only now, so that the checks of the XML above don't depend on LibreOffice.
    REQUIRE_TEST_RESOURCE(haveSoffice(), "LibreOffice (soffice)");

    // LibreOffice prints "Columns" one page wide with its heading on every
    // page, then "Groups" on one page and "Layout" on the four its scale
    // takes (pictures, no text).
    const std::filesystem::path profile = std::filesystem::absolute(folder / "lo-profile");
    // A profile inside the test folder keeps the user's settings, or a LibreOffice that is already
    // open, out of the conversion. Its URL needs an absolute path.
    runCommand("soffice -env:UserInstallation=file://" + profile.string()
                   + " --headless --norestore --convert-to pdf --outdir "
                   + shellQuote(folder.string()) + " " + shellQuote(out.string())
                   + " >/dev/null 2>&1",
               status);
    ASSERT_EQ(status, 0);
    const std::string pdf = shellQuote((folder / "office_block.pdf").string());
    const std::string info = runCommand("pdfinfo " + pdf, status);
    ASSERT_EQ(status, 0) << info;
    // The sizes are in points, 72 to the inch: 297 mm are 841.89 and 210 mm are 595.28, of which
    // only the whole part is compared.
    EXPECT_NE(info.find("841.89 x 595."), std::string::npos) << info; // A4 landscape
    // 6 is the length of "Pages:", and stoi passes over the blanks before the number.
    const int pages = std::stoi(info.substr(info.find("Pages:") + 6));
    int columnsPages = 0;
    int pictures = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = runCommand("pdftotext -f " + std::to_string(page) + " -l "
                                                + std::to_string(page) + " " + pdf + " -",
                                            status);
        // Each page is sorted by its text. The heading word "Node" marks a page of Columns, and a
        // page with nothing but blanks and the form feed that pdftotext puts at a page's end is a
        // picture. Pages with other text, such as those of Quantities, count as neither.
        if (text.find("Node") != std::string::npos) {
            ++columnsPages;
            EXPECT_NE(text.find("Column"), std::string::npos) << page;
            // The two positions are equal only if the model's path is the first text on the page,
            // so the title row is repeated too. A missing path gives npos and fails.
            EXPECT_EQ(text.find(examplePath().string()), text.find_first_not_of(" \n")) << page;
        } else if (text.find_first_not_of(" \n\f") == std::string::npos) {
            ++pictures;
        }
    }
    EXPECT_EQ(pictures, 1 + 4);
    EXPECT_GT(columnsPages, 1);
    // One page wide: the group label in column J shares the first page with the nodes.
    const std::string first = runCommand("pdftotext -f 1 -l 1 " + pdf + " -", status);
    EXPECT_NE(first.find("C1"), std::string::npos);
}

TEST(ExportRun, AFileWithoutColumnDesignIsSaidAndGetsNoWorkbook)
{
    // The tutorial frame is designed to the American code.
    REQUIRE_TEST_RESOURCE(haveRealModels(), realModelsName());
    const std::string anl = (realModelsFolder() / "Tutorial2_RC_Frame.ANL").string();
    // The same sentence is expected from each run below, and err is compared with it whole, so
    // nothing else may be said.
    const std::string sentence = anl
        + ": the file holds no column design to IS 456 (its design is to ACI-318-14); run the "
          "concrete column design to IS 456 in STAAD and open the ANL file it writes.\n";
    const auto folder = freshTestFolder("export-no-design");
    PosixFileLayer files;
    std::ostringstream err;
    EXPECT_EQ(exportOnly((folder / "out.xlsx").string(), anl, files, ExportPictures {}, err), 2);
    EXPECT_EQ(err.str(), sentence);
    EXPECT_TRUE(folderEntries(folder).empty());

    // Every other file output is refused too, on stdout as well.
    for (const char* output : {"dxf", "dxf-", "svg"}) {
        // "dxf" writes to a file, "dxf-" gives the path "-", which is stdout, and "svg" names a
        // folder that must not be made either.
        CommandLine command;
        command.anlFile = anl;
        // The std::string makes this a comparison of the characters; two const char pointers would
        // compare their addresses.
        if (output == std::string("svg"))
            command.svgFolder = (folder / "svg").string();
        else
            command.dxfPath = output == std::string("dxf") ? (folder / "out.dxf").string() : "-";
        std::ostringstream out;
        std::ostringstream outputErr;
        EXPECT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, outputErr), 2)
            << output;
        EXPECT_EQ(outputErr.str(), sentence) << output;
        EXPECT_EQ(out.str(), "") << output;
        EXPECT_TRUE(folderEntries(folder).empty()) << output;
    }

    // The summary and the report still print, with the sentence on stderr.
    for (const bool summary : {true, false}) {
        // Either the summary or the report is asked for. Neither needs a column design, so the
        // status is 0 and the sentence is only a note.
        CommandLine command;
        command.anlFile = anl;
        command.summary = summary;
        command.report = !summary;
        std::ostringstream out;
        std::ostringstream summaryErr;
        EXPECT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, summaryErr), 0)
            << summary;
        EXPECT_EQ(summaryErr.str(), sentence);
        EXPECT_FALSE(out.str().empty());
    }
}

TEST(ExportRun, AChoicesFileGivesTheSavedGrouping)
{
    // The saved grouping clears row 1; row 2 keeps only its first ticked candidate.
    const auto saved = std::make_unique<Tables>();
    startUp(*saved, examplePath().string());
    saved->rows.curRow = 1;
    onClear(*saved);
    ChoicesFile file;
    file.choices = currentChoices(*saved);
    // The saved rows count from 0 and those of Tables from 1, so rows[1] is size row 2. Cut to one
    // tick, it must come out as a single group.
    file.choices.rows[1].ticked.resize(1);
    // This row matches none of the example's size rows. It has to be skipped with a note on err,
    // and the rows before it still apply.
    file.choices.rows.push_back({1, 999, 999, {0, 1, 1, 1, 1, 1}, 1, {}, {}});
    const std::string choices = writtenChoices(file, "export-choices");

    const CommandLine command = choicesSummaryCommand(choices);
    PosixFileLayer files;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, err), 0) << err.str();
    // Nothing else stands on err although row 1's columns are now in no group: in a summary run
    // they are counted in the JSON, under "missed".
    EXPECT_EQ(err.str(),
              choices
                  + ": Skipped from the saved grouping: 1 saved size row that no "
                    "longer exists.\n");
    const nlohmann::json rows = nlohmann::json::parse(out.str())["sizeRows"];
    EXPECT_EQ(rows[0]["groups"], 0);
    EXPECT_EQ(rows[0]["missed"], saved->rows.sizeRow[1].colCount);
    EXPECT_EQ(rows[1]["groups"], 1);

    // The same path is written over, so command still names it. This time the run is refused with
    // 2 instead of going on without the choices.
    std::ofstream(choices) << "not json";
    std::ostringstream refusal;
    EXPECT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, refusal), 2);
    EXPECT_EQ(refusal.str(), choices + ": not a choices file of colgroup (not a JSON object)\n");
}

// The choices file brings its zones, and --zones given beside it wins.
TEST(ExportRun, TheZonesOptionWinsOverTheChoicesFilesZones)
{
    const auto saved = std::make_unique<Tables>();
    // One break at 10 makes two zones, up to 10 and above it; these are what the choices file
    // carries.
    startUp(*saved, examplePath().string(), {10});
    ChoicesFile file;
    file.choices = currentChoices(*saved);
    const std::string choices = writtenChoices(file, "export-choices-zones");

    struct Case {
        std::vector<double> zonesOption;
        std::vector<nlohmann::json> tops; // the "to" of each zone
    };
    // The last zone is open at the top, so its "to" is null and n breaks give n + 1 tops. With no
    // option the file's break counts: 10 and null. With 7.9 and 14.3 the 10 must be gone
    // altogether, not added to them.
    for (const Case& c : {Case {{}, {10.0, nullptr}}, Case {{7.9, 14.3}, {7.9, 14.3, nullptr}}}) {
        CommandLine command = choicesSummaryCommand(choices);
        command.zoneBreaks = c.zonesOption;
        PosixFileLayer files;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, err), 0)
            << err.str();
        const nlohmann::json summary = nlohmann::json::parse(out.str());
        std::vector<nlohmann::json> tops;
        for (const nlohmann::json& zone : summary.at("zones"))
            tops.push_back(zone.at("to"));
        EXPECT_EQ(tops, c.tops) << c.zonesOption.size();
    }
}

// The optimiser comes after the choices file: it works on the saved
// row's candidates and its optimum is what the outputs show.
TEST(ExportRun, TheOptimiserWorksOnTheAppliedChoices)
{
    const auto saved = std::make_unique<Tables>();
    startUp(*saved, examplePath().string());
    // Row 1 is saved without ticks, so any groups it shows in the optimised run can only come from
    // the optimiser.
    saved->rows.curRow = 1;
    onClear(*saved);
    ChoicesFile file;
    file.choices = currentChoices(*saved);
    // Only the file's copy changes. The row in saved keeps its start-up count of candidates, which
    // is compared with the run's below.
    file.choices.rows[0].spacingIdx = 0; // 25 mm: more candidates than at start-up
    const std::string choices = writtenChoices(file, "export-choices-optimise");

    const auto summary = [&](bool optimise) {
        CommandLine command = choicesSummaryCommand(choices);
        if (optimise)
            command.optimise = parsePremium("5");
        PosixFileLayer files;
        std::ostringstream out;
        std::ostringstream err;
        // EXPECT and not ASSERT, since the lambda returns a value.
        EXPECT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, err), 0)
            << err.str();
        return nlohmann::json::parse(out.str());
    };
    const nlohmann::json applied = summary(false);
    const nlohmann::json optimised = summary(true);
    EXPECT_EQ(applied["sizeRows"][0]["groups"], 0);
    EXPECT_GT(applied["sizeRows"][0]["nCand"].get<int>(), saved->rows.sizeRow[1].nCand);
    // The optimiser chooses among the candidates that the file's spacing gave and leaves the list
    // as it is. Had it run before the choices were applied, row 1 would end with no groups.
    EXPECT_EQ(optimised["sizeRows"][0]["candArr"], applied["sizeRows"][0]["candArr"]);
    EXPECT_GT(optimised["sizeRows"][0]["groups"].get<int>(), 0);
    EXPECT_EQ(optimised["sizeRows"][0]["groups"], optimised["optimal"]["rowGroups"][0]);
}

TEST(ExportRun, PicturesArePlacedOnGroupsAndLayoutInTheirTurn)
{
    const auto folder = freshTestFolder("export-pictures");
    std::vector<std::string> order;
    ExportPictures pictures;
    // Each callback notes its name, so order shows both the sequence and a call made twice. The
    // run must also accept the empty picture they return.
    pictures.groups = [&](const Tables& tables) {
        // the groups are numbered before the Groups picture is drawn
        EXPECT_GT(tables.rows.sizeRow[1].groupNo[1], 0);
        order.push_back("groups");
        return std::vector<uint8_t> {};
    };
    pictures.layout = [&](const Tables&) {
        order.push_back("layout");
        return std::vector<uint8_t> {};
    };
    PosixFileLayer files;
    std::ostringstream err;
    EXPECT_EQ(
        exportOnly((folder / "out.xlsx").string(), examplePath().string(), files, pictures, err),
        0);
    EXPECT_EQ(order, (std::vector<std::string> {"groups", "layout"}));
}

TEST(Summary, ShowsTheStartUpAssignmentAndTheSizeRows)
{
    int status = 0;
    const std::string output = runCommand(
        shellQuote(colgroupBinary()) + " --summary " + shellQuote(examplePath()), status);
    ASSERT_EQ(status, 0);
    const nlohmann::json summary = nlohmann::json::parse(output);
    const nlohmann::json& rows = summary.at("sizeRows");
    ASSERT_FALSE(rows.empty());
    // Not reset for each row: the numbers run on through the building, and only candidates that
    // hold columns take one. Counts of 3, 0 and 2 in the first row give groups 1 and 2, and the
    // next row begins with 3.
    int group = 0;
    for (const auto& row : rows) {
        const int nCand = row.at("nCand").get<int>();
        ASSERT_EQ(row.at("candArr").size(), static_cast<std::size_t>(nCand));
        ASSERT_EQ(row.at("candTie").size(), static_cast<std::size_t>(nCand));
        ASSERT_EQ(row.at("memberNo").size(), row.at("colCount").get<std::size_t>());
        int groups = 0;
        int assigned = 0;
        for (int k = 0; k < nCand; ++k) {
            const int count = row.at("candCount")[k].get<int>();
            assigned += count;
            if (count > 0) {
                ++groups;
                EXPECT_EQ(row.at("groupNo")[k].get<int>(), ++group);
            }
        }
        EXPECT_EQ(row.at("groups").get<int>(), groups);
        // What the candidates don't hold is missed: a row of 5 columns with counts of 3, 0 and 1
        // has 1 missed.
        EXPECT_EQ(row.at("missed").get<int>(), row.at("colCount").get<int>() - assigned);
    }
    // Every key record of a rectangular column names its row, candidate and arrangement, or
    // holds zeros when missed.
    int assignedKeys = 0;
    for (const auto& column : summary.at("colRec")) {
        if (column[rec::sizeD].get<double>() <= 0)
            continue;
        // Indices inside the records count from 1 and the JSON arrays from 0, hence the - 1 here
        // and for the row and candidate below. A row number of 0 means missed and has to be passed
        // over before it is used as an index.
        const auto& key = summary.at("designRec")[column[rec::designIdx].get<int>() - 1];
        const int r = key[rec::rowNo].get<int>();
        if (r == 0)
            continue;
        ++assignedKeys;
        const auto& row = rows[static_cast<std::size_t>(r - 1)];
        const int k = key[rec::candNo].get<int>();
        EXPECT_EQ(row.at("candArr")[k - 1].get<int>(), key[rec::arrangementNo].get<int>());
    }
    // Without this the loop would also pass if every column were skipped.
    EXPECT_GT(assignedKeys, 0);
}

// With --progress the run says on err how far the reading has come, the
// percentage written again over itself, and names each file as it writes
// it; without it, err says neither.
TEST(ExportRun, ProgressLinesOnlyWhenAsked)
{
    const auto folder = freshTestFolder("export-progress");
    for (const bool progress : {false, true}) {
        CommandLine command;
        command.anlFile = examplePath().string();
        command.dxfPath = (folder / "out.dxf").string();
        command.progress = progress;
        PosixFileLayer files;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(runBatch(command, files, RunDate {}, ExportPictures {}, out, err), 0)
            << err.str();
        const std::string said = err.str();
        // The carriage return takes the percentage back to the start of its line, and only the
        // last one, 100 %, ends with a line feed.
        const std::string reading = "\rReading " + command.anlFile + ": 100 %\n";
        // Found or not is compared with progress itself, so one line checks both that the text is
        // there when asked for and that it is absent otherwise.
        EXPECT_EQ(said.find(reading) != std::string::npos, progress) << said;
        EXPECT_EQ(said.find("Writing " + command.dxfPath + "\n") != std::string::npos, progress)
            << said;
    }
}
