// colgroup_bench: the performance figures of colgroup, each measured in
// the same run on the same files and printed beside its target.
//
//   colgroup_bench [--baseline DIR] LARGE.anl HALF.anl COLGROUP_BINARY
//                  [EXAMPLE.anl [SIX.anl [HUGE.anl]]]
//   colgroup_bench --export-with colour|grey OUT.xlsx FILE.anl
//
// The second form is the batch export as colgroup runs it, its pictures
// drawn on a raster surface of 32-bit colour (as before the grey pictures)
// or of grey while grey (as colgroup now draws them); the first form runs it
// both ways in child processes to compare them in the same run.
//
// LARGE.anl is the 200 MB model of make_large_anl, HALF.anl the same plan
// with half the storeys, EXAMPLE.anl the bundled example, SIX.anl the
// 6-storey model of make_large_anl, measured in three height zones of two
// storeys each, HUGE.anl a 3.2 GB file of make_large_anl, read against cat
// beside LARGE.anl. DIR is the build of an earlier version (DIR/colgroup,
// DIR/bench/colgroup_bench): its bench runs first on the same files, and each
// figure is printed beside the one of the same name it gave. The last lines read "<name>:
// <measured> (target <target>) ok" or "... MISS", one per figure.

#include "batch/batch_run.h"
#include "batch/command_line.h"
#include "draw/raster_surface.h"
#include "files/run_date.h"
#include "grouping/apply_optimum.h"
#include "grouping/bar_schedule.h"
#include "grouping/building_optimum.h"
#include "grouping/covering_rule.h"
#include "grouping/group_numbering.h"
#include "grouping/row_curve.h"
#include "grouping/row_handlers.h"
#include "grouping/size_rows.h"
#include "grouping/start_up.h"
#include "grouping/steel_quantities.h"
#include "grouping/tables.h"
#include "input/anl_reader.h"
#include "input/input_error.h"
#include "input/project.h"
#include "input/string_line_source.h"
#include "input/zones.h"
#include "output/drawing/column_drawing.h"
#include "output/pictures/cell_grid.h"
#include "output/pictures/drawn_pictures.h"
#include "output/pictures/row_detail.h"
#include "reinforcement/catalogue.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The best of n timings of f, in seconds (n = 1: the one timing).
double bestOf(int n, const std::function<void()>& f)
{
    double best = 1e30;
    for (int i = 0; i < n; ++i) {
        const auto start = Clock::now();
        f();
        best = std::min(best, secondsSince(start));
    }
    return best;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

// A finished child process: its wall time, exit status and peak resident size.
struct ChildRun {
    double seconds = 0;
    int status = -1; // exit status, -1 when it did not exit normally
    double peakRssMb = 0; // ru_maxrss
    double cpuSeconds = 0; // user and system time, which waiting for a core does not add to
};

// Runs argv[0] (looked up in PATH) with its output sent to /dev/null, or its
// standard output to the file stdoutPath when one is given.
ChildRun runChild(const std::vector<std::string>& args, const std::string& stdoutPath = "")
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1,
                                     stdoutPath.empty() ? "/dev/null" : stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.seconds = secondsSince(start);
    posix_spawn_file_actions_destroy(&actions);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakRssMb = usage.ru_maxrss / 1024.0;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

// The batch export of anl to out as colgroup writes it, its pictures drawn on
// a raster surface of the given pixels (no SVG pictures: the export draws
// none). Gives runBatch's exit status.
int exportWith(RasterPixels pixels, const std::string& out, const std::string& anl)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "colgroup_bench";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    constexpr int areaWidth = 1920;
    constexpr int areaHeight = 1000;
    RasterSurface surface(areaWidth, areaHeight, 1, pixels);
    const CellGrid grid(areaWidth, areaHeight);
    PosixFileLayer files;
    const auto axes = std::make_unique<PlanAxes>();
    const ExportPictures pictures = drawnPictures(
        surface, [&surface] { return surface.png(); }, grid.cellMargin, *axes);
    std::ostringstream err;
    return runBatch(parseCommandLine({"--export", out, anl}), files, runDateFromEnvironment(),
                    pictures, std::cout, err);
}

// Two commands run n times each in child processes, in turns: the median
// wall and CPU times of each (each median on its own) and its largest peak.
struct PairedRuns {
    ChildRun first;
    ChildRun second;
};

PairedRuns pairedRuns(const std::vector<std::string>& first, const std::vector<std::string>& second,
                      int n)
{
    std::vector<ChildRun> runs[2];
    for (int i = 0; i < n; ++i) {
        runs[0].push_back(runChild(first));
        runs[1].push_back(runChild(second));
    }
    auto medianRun = [](const std::vector<ChildRun>& all) {
        ChildRun run;
        std::vector<double> wall;
        std::vector<double> cpu;
        for (const ChildRun& r : all) {
            wall.push_back(r.seconds);
            cpu.push_back(r.cpuSeconds);
            run.peakRssMb = std::max(run.peakRssMb, r.peakRssMb);
            run.status = std::max(run.status, r.status);
        }
        run.seconds = median(wall);
        run.cpuSeconds = median(cpu);
        return run;
    };
    return {medianRun(runs[0]), medianRun(runs[1])};
}

// Everything the start-up sequence builds before the window shows.
std::unique_ptr<Tables> startUpOn(const std::string& path,
                                  const std::vector<double>& zoneBreaks = {})
{
    auto tables = std::make_unique<Tables>();
    startUp(*tables, path, zoneBreaks);
    return tables;
}

// The size row with the most columns.
int16_t fullestRow(const SizeRows& rows)
{
    int16_t best = 1;
    for (int16_t r = 1; r <= rows.nRows; ++r)
        if (rows.sizeRow[r].colCount > rows.sizeRow[best].colCount)
            best = r;
    return best;
}

struct Figure {
    std::string name;
    std::string measured;
    std::string target;
    bool ok = false;
    bool measuredAtAll = true;
};

// The figures of a baseline bench's output by name: its lines "NAME:
// MEASURED (target ...) ok".
std::map<std::string, std::string> baselineFigures(const std::string& output)
{
    std::map<std::string, std::string> figures;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(": ");
        const size_t target = line.rfind(" (target ");
        if (colon != std::string::npos && target != std::string::npos && target > colon)
            figures[line.substr(0, colon)] = line.substr(colon + 2, target - colon - 2);
    }
    return figures;
}

std::string fmt(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "0.51 s CPU (wall 0.52 s)"
std::string timesText(const ChildRun& run)
{
    return fmt("%.2f s CPU", run.cpuSeconds) + fmt(" (wall %.2f s)", run.seconds);
}

// Prints the figures, each beside the baseline's of its name (the figure it
// replaces) when there is one.
void printFigures(const std::vector<Figure>& figures,
                  const std::map<std::string, std::string>& baseline)
{
    const auto wasOf = [&baseline](const Figure& f) {
        const auto it = baseline.find(f.name);
        return it == baseline.end() ? std::string() : it->second;
    };
    std::printf("\n%-18s %-34s %-26s %s\n", "figure", "measured", "target", "was");
    for (const Figure& f : figures)
        std::printf("%-18s %-34s %-26s %s\n", f.name.c_str(), f.measured.c_str(), f.target.c_str(),
                    wasOf(f).c_str());
    std::printf("\n");
    for (const Figure& f : figures) {
        const std::string was = wasOf(f).empty() ? "" : "; was " + wasOf(f);
        if (f.measuredAtAll)
            std::printf("%s: %s (target %s%s) %s\n", f.name.c_str(), f.measured.c_str(),
                        f.target.c_str(), was.c_str(), f.ok ? "ok" : "MISS");
        else
            std::printf("%s: %s\n", f.name.c_str(), f.measured.c_str());
    }
}

int usage()
{
    std::fprintf(stderr,
                 "usage: colgroup_bench [--baseline DIR] LARGE.anl HALF.anl COLGROUP_BINARY\n"
                 "                      [EXAMPLE.anl [SIX.anl [HUGE.anl]]]\n"
                 "       colgroup_bench --export-with colour|grey OUT.xlsx FILE.anl\n");
    return 2;
}

// The groups a careful greedy unticking reaches within the premium: from the
// lightest grouping, untick again and again the group whose columns moving
// up to the next ticked candidate add the least main steel, while the
// rectangular rows' steel stays within (1 + P/100) x their lightest steel.
int greedyGroups(const Tables& tables, Premium premium)
{
    struct Group {
        int16_t area = 0;
        double heightMm = 0; // of the group's columns
    };
    std::vector<std::vector<Group>> rows;
    double kg = 0;
    for (int16_t r = 1; r <= tables.rows.nRows; ++r) {
        const SizeRow& row = tables.rows.sizeRow[r];
        std::vector<Group> groups(static_cast<std::size_t>(row.nCand) + 1);
        for (int c = 1; c <= usedColumns(row); ++c)
            if (const int16_t k = lightestCandidate(row, c); k > 0)
                groups[k].heightMm += tables.heights.height(row.designIdx[c]);
        std::vector<Group> used;
        for (int k = 1; k <= row.nCand; ++k) {
            groups[k].area = row.candArea[k];
            if (groups[k].heightMm > 0) {
                used.push_back(groups[k]);
                kg += mainSteelKg(groups[k].area, groups[k].heightMm);
            }
        }
        rows.push_back(std::move(used));
    }
    const double budget = (1 + premium.percent() / 100) * kg;
    for (;;) {
        double least = 0;
        std::size_t bestRow = rows.size();
        std::size_t bestGroup = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t i = 0; i + 1 < rows[r].size(); ++i) {
                const double more =
                    mainSteelKg(rows[r][i + 1].area - rows[r][i].area, rows[r][i].heightMm);
                if (bestRow == rows.size() || more < least) {
                    least = more;
                    bestRow = r;
                    bestGroup = i;
                }
            }
        }
        if (bestRow == rows.size() || kg + least > budget)
            break;
        kg += least;
        std::vector<Group>& groups = rows[bestRow];
        groups[bestGroup + 1].heightMm += groups[bestGroup].heightMm;
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(bestGroup));
    }
    int total = 0;
    for (const std::vector<Group>& groups : rows)
        total += static_cast<int>(groups.size());
    return total;
}

// The rectangular groups of the start-up grouping.
int startGroups(const Tables& tables)
{
    int total = 0;
    for (int16_t r = 1; r <= tables.rows.nRows; ++r)
        total += groupCount(tables.rows.sizeRow[r]);
    return total;
}

// "start-up groups -> optimum at 5 % (greedy n)" for one model.
std::string optimumAgainstGreedy(const Tables& tables)
{
    const Premium five = Premium::fromTenths(50);
    const BuildingOptimum optimum = buildingOptimum(tables.heights, tables.rows, five);
    return std::to_string(startGroups(tables)) + " -> " + std::to_string(optimum.groups)
        + " (greedy " + std::to_string(greedyGroups(tables, five)) + ")";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--export-with") {
        const std::string way = argv[2];
        if (way != "colour" && way != "grey")
            return usage();
        return exportWith(way == "grey" ? RasterPixels::greyWhileGrey : RasterPixels::colour,
                          argv[3], argv[4]);
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string baselineDir;
    if (args.size() >= 2 && args[0] == "--baseline") {
        baselineDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 3 || args.size() > 6)
        return usage();
    const std::string large = args[0];
    const std::string half = args[1];
    const std::string colgroup = std::filesystem::absolute(args[2]).string();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string outDir = std::filesystem::temp_directory_path() / "colgroup_bench";
    std::filesystem::create_directories(outDir);

    // 0. The earlier version's figures, on the same files.
    std::map<std::string, std::string> baseline;
    const std::string oldColgroup = baselineDir + "/colgroup";
    if (!baselineDir.empty()) {
        std::vector<std::string> old = {baselineDir + "/bench/colgroup_bench", large, half,
                                        oldColgroup};
        for (std::size_t i = 3; i < std::min<std::size_t>(args.size(), 5); ++i)
            old.push_back(args[i]);
        const std::string output = outDir + "/baseline.txt";
        const ChildRun run = runChild(old, output);
        std::ifstream in(output);
        baseline = baselineFigures(std::string(std::istreambuf_iterator<char>(in), {}));
        std::printf("baseline bench: exit %d, %zu figures\n", run.status, baseline.size());
    }
    std::vector<Figure> figures;

    // 1. Start-up against wc -l on the same file (best of five, taken in
    // turns, warm cache).
    std::unique_ptr<Tables> model;
    double wcSeconds = 1e30;
    double startSeconds = 1e30;
    for (int i = 0; i < 5; ++i) {
        wcSeconds = std::min(wcSeconds, bestOf(1, [&] { runChild({"wc", "-l", large}); }));
        startSeconds = std::min(startSeconds, bestOf(1, [&] { model = startUpOn(large); }));
    }
    const double startRatio = startSeconds / wcSeconds;
    std::printf("start-up %.3f s, wc -l %.3f s\n", startSeconds, wcSeconds);
    figures.push_back({"start-up",
                       fmt("%.2f x wc -l", startRatio) + fmt(" (%.3f s", startSeconds)
                           + fmt(" vs %.3f s)", wcSeconds),
                       "at most 3 x", startRatio <= 3});

    // 2 and 5. The batch export of both models, its time and peak memory;
    // and the large export with grey pictures against the colour ones they
    // replace, in child processes taken in turns (median of five).
    const ChildRun exportLarge = runChild({colgroup, "--export", outDir + "/large.xlsx", large});
    const ChildRun exportHalf = runChild({colgroup, "--export", outDir + "/half.xlsx", half});
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string paired = outDir + "/paired.xlsx";
    // The pictures on a colour surface as before, and on the grey one.
    const PairedRuns pictures = pairedRuns({self, "--export-with", "colour", paired, large},
                                           {self, "--export-with", "grey", paired, large}, 5);
    // The export against the version before this round, or without one
    // against the colour pictures in this build. CPU time: on a busy machine
    // the wall time also counts the waits for a core.
    const PairedRuns exports = baselineDir.empty()
        ? pictures
        : pairedRuns({oldColgroup, "--export", paired, large},
                     {colgroup, "--export", paired, large}, 5);
    if (exportLarge.status == 0 && exportHalf.status == 0 && pictures.first.status == 0
        && pictures.second.status == 0 && exports.first.status == 0 && exports.second.status == 0) {
        const double ratio = exportLarge.seconds / exportHalf.seconds;
        std::printf("export large %.3f s, half %.3f s, peak RSS %.1f MB\n", exportLarge.seconds,
                    exportHalf.seconds, exportLarge.peakRssMb);
        figures.push_back({"export growth",
                           fmt("%.2f", ratio) + fmt(" (%.2f s", exportLarge.seconds)
                               + fmt(" vs %.2f s)", exportHalf.seconds),
                           "at most 2.3", ratio <= 2.3});
        const double share = exports.second.cpuSeconds / exports.first.cpuSeconds;
        figures.push_back(
            {"export time",
             timesText(exports.second) + fmt(" = %.2f x", share)
                 + fmt(" (wall %.2f x)", exports.second.seconds / exports.first.seconds),
             "at most 1/3", share <= 1.0 / 3});
        figures.push_back({"export peak RSS", fmt("%.1f MB", exports.second.peakRssMb),
                           "at most 100 MB", exports.second.peakRssMb <= 100});
        figures.push_back({"grey pictures",
                           timesText(pictures.second) + fmt(", %.1f MB", pictures.second.peakRssMb)
                               + " against colour pictures' " + timesText(pictures.first)
                               + fmt(", %.1f MB", pictures.first.peakRssMb)
                               + " (the export of this build both ways)",
                           "", false, false});
        // The figures replaced, measured in this run.
        const std::string before = baselineDir.empty() ? " with colour pictures" : " before";
        baseline["export time"] = timesText(exports.first) + before;
        baseline["export peak RSS"] = fmt("%.1f MB", exports.first.peakRssMb) + before;
    } else {
        const std::string why = "not measured (an export exited with an error)";
        figures.push_back({"export growth", why, "", false, false});
        figures.push_back({"export time", why, "", false, false});
        figures.push_back({"export peak RSS", why, "", false, false});
    }

    // 3. One candidate tick on the fullest row: reassignment and the label and
    // box updates it causes. Candidate 1 holds the most columns; unticking it
    // moves them up, ticking it again brings them back.
    Tables& ctx = *model;
    const int16_t r = fullestRow(model->rows);
    onSelect(ctx, r);
    const SizeRow& row = model->rows.sizeRow[r];
    std::printf("fullest row %d: %d x %d, %d columns, %d candidates\n", r, row.sizeB, row.sizeD,
                row.colCount, row.nCand);
    std::vector<double> tickTimes;
    for (int i = 0; i < 400; ++i)
        tickTimes.push_back(bestOf(1, [&] { onCandidateTick(ctx, 1, i % 2 == 1); }) * 1000);
    const double tickMs = median(tickTimes);
    figures.push_back({"candidate tick",
                       fmt("%.3f ms median", tickMs) + fmt(", %.3f ms worst", worst(tickTimes))
                           + fmt(" (%.0f columns", row.colCount)
                           + fmt(", %.0f candidates)", row.nCand),
                       "under 1 ms", tickMs < 1});

    // 3b. The same tick with the row's steel figures brought up to date, as
    // the window shows them under "No of Groups"; and the building's totals
    // of the option band on their own.
    std::vector<double> steelTickTimes;
    volatile double sink = 0; // keeps the figures from being optimised away
    for (int i = 0; i < 400; ++i)
        steelTickTimes.push_back(
            bestOf(1,
                   [&] {
                       onCandidateTick(ctx, 1, i % 2 == 1);
                       sink = rowSteel(ctx.project, ctx.heights, ctx.rows, r).mainKg;
                   })
            * 1000);
    const double steelTickMs = median(steelTickTimes);
    figures.push_back(
        {"tick with steel",
         fmt("%.3f ms median", steelTickMs) + fmt(", %.3f ms worst", worst(steelTickTimes)),
         "under 1 ms", steelTickMs < 1});
    std::vector<double> buildingTimes;
    for (int i = 0; i < 200; ++i)
        buildingTimes.push_back(
            bestOf(1, [&] { sink = buildingSteel(ctx.project, ctx.heights, ctx.rows).all.mainKg; })
            * 1000);
    const double buildingMs = median(buildingTimes);
    figures.push_back({"building steel",
                       fmt("%.3f ms median", buildingMs)
                           + fmt(", %.3f ms worst", worst(buildingTimes))
                           + fmt(" (%.0f kg of main steel)", sink),
                       "under 2 ms", buildingMs < 2});

    // 3c. The bar bending schedule of the large model's start-up grouping:
    // every mark of every column, storey by storey.
    std::vector<double> scheduleTimes;
    std::size_t marks = 0;
    for (int i = 0; i < 5; ++i)
        scheduleTimes.push_back(bestOf(1, [&] {
            const BarSchedule schedule = barSchedule(ctx.project, ctx.rows, ctx.catalogue);
            marks = schedule.marks.size();
            sink = schedule.totalKg;
        }));
    const double scheduleSeconds = median(scheduleTimes);
    figures.push_back({"bar schedule",
                       fmt("%.3f s median", scheduleSeconds)
                           + fmt(" (%.0f marks", static_cast<double>(marks))
                           + fmt(", %.0f kg)", sink),
                       "under 0.5 s", scheduleSeconds < 0.5});

    // 4. One change of an allowable diameter: selection, assignment and the
    // row detail view drawn again on the raster surface.
    // The row's candidates are on the surface already, as after its "Select".
    RasterSurface surface(1300, 2000);
    const CellGrid grid(float(surface.width()), float(surface.height()));
    showRowDetail(surface, grid, row, model->catalogue);
    std::vector<double> changeTimes;
    for (int i = 0; i < 40; ++i) {
        changeTimes.push_back(bestOf(1,
                                     [&] {
                                         const Redraw redraw =
                                             setDiameterBox(ctx, 1, int16_t(i % 2));
                                         if (redraw.rowDetail) {
                                             surface.clear();
                                             showRowDetail(surface, grid, row, model->catalogue);
                                         }
                                     })
                              * 1000);
    }
    const double changeMs = median(changeTimes);
    figures.push_back({"diameter change",
                       fmt("%.2f ms median", changeMs) + fmt(", %.2f ms worst", worst(changeTimes)),
                       "under 10 ms", changeMs < 10});

    // 6. A 10 MB echo line of "1E-5 " pieces under JOINT COORDINATES: the
    // reader's number scan stays linear in the line's length.
    std::string longLine =
        "     1. STAAD SPACE\r\n     2. UNIT METER KN\r\n     3. JOINT COORDINATES\r\n"
        "     4. ";
    while (longLine.size() < 10'000'000)
        longLine += "1E-5 ";
    longLine += "\r\n     5. FINISH\r\n";
    const double longLineSeconds = bestOf(1, [&] {
        auto project = std::make_unique<Project>();
        StringLineSource source(longLine);
        try {
            readAnlFile(*project, "long_line.anl", source);
        } catch (const InputError&) {
            // a refusal is as good as a reading: only the time counts
        }
    });
    figures.push_back(
        {"10 MB echo line", fmt("%.2f s", longLineSeconds), "under 30 s", longLineSeconds < 30});

    // 7. The column drawing of the large model: drawn and written as DXF
    // (best of three), then read back and audited by ezdxf.
    const std::string dxfPath = outDir + "/large.dxf";
    numberGroups(model->rows);
    PosixFileLayer files;
    const double dxfSeconds = bestOf(3, [&] { exportDxf(*model, dxfPath, files, "1 Jan 2027"); });
    const double dxfMb = double(std::filesystem::file_size(dxfPath)) / (1024.0 * 1024.0);
    const ChildRun audit = runChild(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf; sys.exit(1 if ezdxf.readfile(sys.argv[1]).audit().has_errors else 0)",
         dxfPath});
    const std::string verdict = audit.status == 0 ? "audited clean" : "ezdxf audit FAILED";
    figures.push_back({"large DXF",
                       fmt("%.3f s", dxfSeconds) + fmt(" (%.1f MB, ", dxfMb) + verdict + ")",
                       "under 2 s, valid", dxfSeconds < 2 && audit.status == 0});

    // 8. The optimiser: the curve of the fullest row, the building optimum
    // at 5 % applied to every row and reassigned, and what it gains against
    // a greedy unticking with the same budget.
    std::vector<double> curveTimes;
    std::size_t curvePoints = 0;
    for (int i = 0; i < 200; ++i)
        curveTimes.push_back(
            bestOf(1, [&] { curvePoints = rowCurve(ctx.heights, ctx.rows, r).points.size(); })
            * 1000);
    const double curveMs = median(curveTimes);
    figures.push_back({"row curve",
                       fmt("%.2f ms median", curveMs) + fmt(", %.2f ms worst", worst(curveTimes))
                           + fmt(" (%.0f points)", double(curvePoints)),
                       "under 0.2 ms", curveMs < 0.2});
    const auto fresh = std::make_unique<Tables>(*model);
    onAutoSelect(*fresh);
    const std::string largeGain = optimumAgainstGreedy(*fresh);
    std::vector<double> optimumTimes;
    for (int i = 0; i < 10; ++i)
        optimumTimes.push_back(bestOf(1,
                                      [&] {
                                          applyOptimum(ctx,
                                                       buildingOptimum(ctx.heights, ctx.rows,
                                                                       Premium::fromTenths(50)));
                                      })
                               * 1000);
    const double optimumMs = median(optimumTimes);
    std::vector<double> buildingOptimumTimes;
    for (int i = 0; i < 50; ++i)
        buildingOptimumTimes.push_back(
            bestOf(1,
                   [&] {
                       sink =
                           buildingOptimum(ctx.heights, ctx.rows, Premium::fromTenths(50)).mainKg;
                   })
            * 1000);
    const double buildingOptimumMs = median(buildingOptimumTimes);
    figures.push_back({"building optimum",
                       fmt("%.2f ms median", buildingOptimumMs)
                           + fmt(", %.2f ms worst", worst(buildingOptimumTimes)),
                       "under 2 ms", buildingOptimumMs < 2});
    figures.push_back({"optimise",
                       fmt("%.2f ms median", optimumMs)
                           + fmt(", %.2f ms worst", worst(optimumTimes))
                           + fmt(" (%.0f rows)", double(ctx.rows.nRows)),
                       "under 30 ms", optimumMs < 30});
    std::string gains = "large " + largeGain + ", half " + optimumAgainstGreedy(*startUpOn(half));
    if (args.size() >= 4)
        gains += ", example " + optimumAgainstGreedy(*startUpOn(args[3]));
    figures.push_back({"groups at 5 %", gains, "", false, false});

    // 8. The 6-storey model in three height zones (every two storeys):
    // start-up against wc -l as in 1, and a tick on its fullest row as in 3.
    if (args.size() >= 5) {
        const std::string six = args[4];
        const std::vector<double> breaks = everyNStoreys(startUpOn(six)->project, 2);
        std::unique_ptr<Tables> zoned;
        double sixWc = 1e30;
        double sixStart = 1e30;
        for (int i = 0; i < 5; ++i) {
            sixWc = std::min(sixWc, bestOf(1, [&] { runChild({"wc", "-l", six}); }));
            sixStart = std::min(sixStart, bestOf(1, [&] { zoned = startUpOn(six, breaks); }));
        }
        std::printf("6 storeys in %d zones: %d size rows, start-up %.3f s, wc -l %.3f s\n",
                    zoned->rows.nZones, zoned->rows.nRows, sixStart, sixWc);
        figures.push_back({"zoned start-up",
                           fmt("%.2f x wc -l", sixStart / sixWc)
                               + fmt(" (%.0f zones", zoned->rows.nZones)
                               + fmt(", %.0f rows)", zoned->rows.nRows),
                           "at most 3 x", sixStart / sixWc <= 3});
        const int16_t zr = fullestRow(zoned->rows);
        onSelect(*zoned, zr);
        std::vector<double> zonedTicks;
        for (int i = 0; i < 400; ++i)
            zonedTicks.push_back(bestOf(1, [&] { onCandidateTick(*zoned, 1, i % 2 == 1); }) * 1000);
        const double zonedTickMs = median(zonedTicks);
        figures.push_back({"zoned tick",
                           fmt("%.3f ms median", zonedTickMs)
                               + fmt(", %.3f ms worst", worst(zonedTicks))
                               + fmt(" (%.0f columns)", zoned->rows.sizeRow[zr].colCount),
                           "under 1 ms", zonedTickMs < 1});
    }

    // 9. Reading at the margin: --summary and cat on the large model and a
    // 3.2 GB file, their differences compared (median of five runs each,
    // taken in turns); the earlier version's --summary beside it.
    if (args.size() >= 6) {
        const std::string huge = args[5];
        const auto marginOf = [&](const std::vector<std::string>& command) {
            std::vector<double> small;
            std::vector<double> big;
            for (int i = 0; i < 5; ++i) {
                std::vector<std::string> run = command;
                run.push_back(large);
                small.push_back(runChild(run).seconds);
                run.back() = huge;
                big.push_back(runChild(run).seconds);
            }
            return median(big) - median(small);
        };
        const double cat = marginOf({"cat"});
        const double summary = marginOf({colgroup, "--summary"});
        const double ratio = summary / cat;
        if (!baselineDir.empty())
            baseline["summary margin"] =
                fmt("%.2f x cat", marginOf({oldColgroup, "--summary"}) / cat);
        figures.push_back({"summary margin",
                           fmt("%.2f x cat", ratio) + fmt(" (%.3f s", summary)
                               + fmt(" vs %.3f s for 3 GB more)", cat),
                           "at most 2.2 x", ratio <= 2.2});
    }

    printFigures(figures, baseline);
    return 0;
}
