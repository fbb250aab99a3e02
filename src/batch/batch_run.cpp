#include "batch/batch_run.h"

#include "batch/output_paths.h"
#include "batch/quantities_report.h"
#include "batch/schedule_json.h"
#include "batch/summary_json.h"
#include "files/file_error.h"
#include "files/stream_file_layer.h"
#include "grouping/apply_optimum.h"
#include "grouping/check_findings.h"
#include "grouping/group_numbering.h"
#include "grouping/missed_columns.h"
#include "grouping/section_zones.h"
#include "grouping/start_up.h"
#include "input/file_line_source.h"
#include "input/input_error.h"
#include "input/no_design.h"
#include "input/zones.h"
#include "output/choices/choices_file.h"
#include "output/drawing/column_drawing.h"
#include "output/pictures/svg_pictures.h"
#include "output/sheets/schedule_csv.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>

namespace {

// What the outputs of a run read: the grouping, the optimum applied (or
// none), the run's date and the pictures of the workbook and of the SVG
// files.
struct RunOutputs {
    const Tables& tables;
    const BuildingOptimum* optimum;
    const RunDate& date;
    const ExportPictures& pictures;
    const ExportPictures& svgPictures;
};

// An output on stdout: the flag that asks for it, its name in the message
// of a failed write, and how it is written.
struct StdoutOutput {
    bool CommandLine::*asked;
    const char* name;
    void (*write)(const RunOutputs& run, std::ostream& out);
};

// A file output: where the command line puts it ("" when not asked for,
// "-" for stdout), whether it is a schedule of the columns (whose missed
// columns the run warns of), and how it is written through files.
struct FileOutput {
    std::string CommandLine::*path;
    bool schedule;
    void (*write)(const RunOutputs& run, const std::string& path, FileLayer& files);
};

// The outputs in the order a run writes them.
constexpr std::array stdoutOutputs {
    StdoutOutput {&CommandLine::summary, "summary",
                  [](const RunOutputs& run, std::ostream& out) {
                      writeSummary(run.tables, out, run.optimum);
                  }},
    StdoutOutput {&CommandLine::report, "report",
                  [](const RunOutputs& run, std::ostream& out) {
                      const Tables& t = run.tables;
                      out << quantitiesReport(t.project, t.heights, t.rows, &t.catalogue)
                          << scheduleReportLine(barSchedule(t.project, t.rows, t.catalogue))
                          << checkCountsText(checkFindings(t.project, t.rows)) << '\n';
                  }},
};

constexpr std::array fileOutputs {
    FileOutput {&CommandLine::dxfPath, true,
                [](const RunOutputs& run, const std::string& path, FileLayer& files) {
                    exportDxf(run.tables, path, files, dateText(run.date));
                }},
    FileOutput {&CommandLine::exportPath, true,
                [](const RunOutputs& run, const std::string& path, FileLayer& files) {
                    exportWorkbook(run.tables, path, files, run.date, run.pictures, nullptr);
                }},
    FileOutput {&CommandLine::bbsPath, false,
                [](const RunOutputs& run, const std::string& path, FileLayer& files) {
                    const Tables& t = run.tables;
                    writeInPlace(files, path,
                                 scheduleCsv(barSchedule(t.project, t.rows, t.catalogue)));
                }},
    FileOutput {&CommandLine::svgFolder, true,
                [](const RunOutputs& run, const std::string& folder, FileLayer& files) {
                    exportSvgPictures(run.tables, folder, files, run.svgPictures);
                }},
};

// Writes one file output at path ("-": out) with write; gives 0, or 1 after
// saying why on err.
int writeOutput(const RunOutputs& run, const FileOutput& output, const std::string& path,
                FileLayer& files, std::ostream& out, std::ostream& err)
{
    StreamFileLayer stdoutFiles(out);
    FileLayer& target = path == "-" ? stdoutFiles : files;
    try {
        output.write(run, path, target);
    } catch (const FileError& error) {
        err << path << ": export failed: " << fileErrorText(error) << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << path << ": export failed: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// With --progress: "Reading FILE: N %" on err, the line written again over
// itself (a carriage return first) as the percentage grows.
ReadProgress readingProgress(const std::string& path, std::ostream& err)
{
    return {[&err, path, shown = -1](int64_t bytesRead, int64_t fileBytes) mutable {
        const int percent = fileBytes > 0 ? static_cast<int>(100 * bytesRead / fileBytes) : 100;
        if (percent != shown) {
            shown = percent;
            err << "\rReading " << path << ": " << std::min(percent, 100) << " %" << std::flush;
        }
        return true;
    }};
}

// The grouping of the run: the start-up with the --zones breaks (or those
// at the section changes, what they drop on err) and the choices file
// applied when one is given, what the choices skip and the reader's notes
// on err. Gives 2 after the refusal on err, 0 otherwise.
int groupForRun(const CommandLine& command, Tables& tables, std::ostream& err)
{
    std::string choicesNote;
    try {
        std::vector<double> breaks = command.zoneBreaks;
        FileLineSource source(command.anlFile,
                              command.progress ? readingProgress(command.anlFile, err)
                                               : ReadProgress {});
        openProject(tables, command.anlFile, source);
        if (command.progress)
            err << '\n';
        if (command.zonesAtSections) {
            SectionZones zones = zonesAtSectionChanges(tables.project);
            for (const std::string& dropped : zones.dropped)
                err << dropped << '\n';
            breaks = std::move(zones.breaks);
        }
        groupWithZones(tables, breaks);
        if (!command.choicesFile.empty()) {
            GroupingChoices saved = readChoicesFile(command.choicesFile).choices;
            if (!command.zoneBreaks.empty() || command.zonesAtSections)
                saved.zoneBreaks = breaks; // --zones wins over the file's own zones
            choicesNote = applyChoices(tables, saved).note;
        }
    } catch (const InputError& error) {
        err << error.what() << '\n';
        return 2;
    }
    if (!choicesNote.empty())
        err << command.choicesFile << ": " << choicesNote << '\n';
    if (!tables.project.readNote.empty())
        err << tables.project.readNote << '\n';
    return 0;
}

} // namespace

int runBatch(const CommandLine& command, FileLayer& files, const RunDate& date,
             const ExportPictures& pictures, std::ostream& out, std::ostream& err,
             const ExportPictures& svgPictures)
{
    const auto tables = std::make_unique<Tables>();
    if (const int refused = groupForRun(command, *tables, err))
        return refused;
    if (const std::string collision = outputCollision(command, zoneCount(tables->project));
        !collision.empty()) {
        err << collision << '\n';
        return 2;
    }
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
    const RunOutputs run {*tables, optimum ? &*optimum : nullptr, date, pictures, svgPictures};

    int code = 0;
    for (const StdoutOutput& output : stdoutOutputs) {
        if (!(command.*output.asked))
            continue;
        output.write(run, out);
        if (!out.flush()) {
            err << "-: the " << output.name << " could not be written to stdout\n";
            code = 1;
        }
    }
    const auto asked = [&command](const FileOutput& output) {
        return !(command.*output.path).empty();
    };
    if (std::any_of(fileOutputs.begin(), fileOutputs.end(), asked) && !noDesign.empty())
        return 2; // a schedule without design values is no output
    const bool schedules = std::any_of(fileOutputs.begin(), fileOutputs.end(),
                                       [&](const FileOutput& o) { return o.schedule && asked(o); });
    if (schedules)
        if (const std::string warning = missedWarning(missedEntries(tables->project, tables->rows));
            !warning.empty())
            err << warning << '\n';
    for (const FileOutput& output : fileOutputs) {
        if (!asked(output))
            continue;
        if (command.progress)
            err << "Writing " << command.*output.path << '\n';
        code = std::max(code, writeOutput(run, output, command.*output.path, files, out, err));
    }
    return code;
}
