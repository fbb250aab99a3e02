#include "batch/batch_run.h"

#include "batch/quantities_report.h"
#include "batch/schedule_json.h"
#include "batch/summary_json.h"
#include "files/file_error.h"
#include "files/stream_file_layer.h"
#include "grouping/apply_optimum.h"
#include "grouping/group_numbering.h"
#include "grouping/missed_columns.h"
#include "grouping/section_zones.h"
#include "grouping/start_up.h"
#include "input/input_error.h"
#include "input/no_design.h"
#include "output/choices/choices_file.h"
#include "output/drawing/column_drawing.h"
#include "output/pictures/svg_pictures.h"
#include "output/sheets/schedule_csv.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace {

// Writes one file output at path ("-": out) with write; gives 0, or 1 after
// saying why on err.
int writeOutput(const std::string& path, FileLayer& files, std::ostream& out, std::ostream& err,
                const std::function<void(const std::string& path, FileLayer& files)>& write)
{
    StreamFileLayer stdoutFiles(out);
    FileLayer& target = path == "-" ? stdoutFiles : files;
    try {
        write(path, target);
    } catch (const FileError& error) {
        err << path << ": export failed: " << fileErrorText(error) << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << path << ": export failed: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int runBatch(const CommandLine& command, FileLayer& files, const RunDate& date,
             const ExportPictures& pictures, std::ostream& out, std::ostream& err,
             const ExportPictures& svgPictures)
{
    const auto tables = std::make_unique<Tables>();
    std::string choicesNote;
    try {
        std::vector<double> breaks = command.zoneBreaks;
        openProject(*tables, command.anlFile);
        if (command.zonesAtSections) {
            SectionZones zones = zonesAtSectionChanges(tables->project);
            for (const std::string& dropped : zones.dropped)
                err << dropped << '\n';
            breaks = std::move(zones.breaks);
        }
        groupWithZones(*tables, breaks);
        if (!command.choicesFile.empty()) {
            GroupingChoices saved = readChoicesFile(command.choicesFile).choices;
            if (!command.zoneBreaks.empty() || command.zonesAtSections)
                saved.zoneBreaks = breaks; // --zones wins over the file's own zones
            choicesNote = applyChoices(*tables, saved).note;
        }
    } catch (const InputError& error) {
        err << error.what() << '\n';
        return 2;
    }
    if (!choicesNote.empty())
        err << command.choicesFile << ": " << choicesNote << '\n';
    if (!tables->project.readNote.empty())
        err << tables->project.readNote << '\n';
    const std::string noDesign = noDesignSentence(tables->project);
    if (!noDesign.empty())
        err << noDesign << '\n';
    std::optional<BuildingOptimum> optimum;
    if (command.optimise) {
        optimum = buildingOptimum(tables->heights, tables->rows, *command.optimise);
        applyOptimum(*tables, *optimum);
    }
    // Every output reads the groups as numbered here, in whatever order.
    numberGroups(tables->rows);
    int code = 0;
    if (command.summary) {
        writeSummary(*tables, out, optimum ? &*optimum : nullptr);
        if (!out.flush()) {
            err << "-: the summary could not be written to stdout\n";
            code = 1;
        }
    }
    if (command.report) {
        out << quantitiesReport(tables->project, tables->heights, tables->rows, &tables->catalogue)
            << scheduleReportLine(barSchedule(tables->project, tables->rows, tables->catalogue));
        if (!out.flush()) {
            err << "-: the report could not be written to stdout\n";
            code = 1;
        }
    }
    if ((!command.exportPath.empty() || !command.dxfPath.empty() || !command.svgFolder.empty()
         || !command.bbsPath.empty())
        && !noDesign.empty())
        return 2; // a schedule without design values is no output
    const bool schedules =
        !command.exportPath.empty() || !command.dxfPath.empty() || !command.svgFolder.empty();
    if (const std::string warning = missedWarning(missedEntries(tables->project, tables->rows));
        schedules && !warning.empty())
        err << warning << '\n';
    if (!command.dxfPath.empty()) {
        code = std::max(code,
                        writeOutput(command.dxfPath, files, out, err,
                                    [&](const std::string& path, FileLayer& target) {
                                        exportDxf(*tables, path, target, dateText(date));
                                    }));
    }
    if (!command.exportPath.empty())
        code =
            std::max(code,
                     writeOutput(command.exportPath, files, out, err,
                                 [&](const std::string& path, FileLayer& target) {
                                     exportWorkbook(*tables, path, target, date, pictures, nullptr);
                                 }));
    if (!command.bbsPath.empty())
        code = std::max(
            code,
            writeOutput(
                command.bbsPath, files, out, err, [&](const std::string& path, FileLayer& target) {
                    writeInPlace(
                        target, path,
                        scheduleCsv(barSchedule(tables->project, tables->rows, tables->catalogue)));
                }));
    if (!command.svgFolder.empty())
        code = std::max(code,
                        writeOutput(command.svgFolder, files, out, err,
                                    [&](const std::string& folder, FileLayer& target) {
                                        exportSvgPictures(*tables, folder, target, svgPictures);
                                    }));
    return code;
}
