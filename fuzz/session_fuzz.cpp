// libFuzzer target: everything after the reader. The input's last bytes
// are a short script (the file's path and whether the pictures are drawn,
// height zones, then user actions: selecting rows, ticks, diameters,
// spacings, Auto Select, Clear, arrow keys, the optimum at a premium, a
// point of a row's curve); the rest is the ANL text. A text the reader
// refuses ends the run. Otherwise the start-up runs, then the script
// through the handlers, then the export without its file: the "Columns"
// and "Quantities" sheets into the Workbook model. The pictures, slow
// beside the rest, are drawn in one run of sixteen (the path byte's high
// four bits all set): then the current row's candidates after each action
// as the window would, and the Groups picture and every plan of the export
// on a recording surface. What must hold, else the run aborts: no sanitizer report,
// no exception but InputError, every text cell valid UTF-8 of at most 32767
// bytes, the "Columns" sheet's header on row 2, and no column assigned to
// a candidate that is off or whose area is less than the column requires.

#include "draw/recording_surface.h"
#include "grouping/apply_optimum.h"
#include "grouping/bar_schedule.h"
#include "grouping/building_optimum.h"
#include "grouping/group_numbering.h"
#include "grouping/row_curve.h"
#include "grouping/row_handlers.h"
#include "grouping/start_up.h"
#include "grouping/tables.h"
#include "input/input_error.h"
#include "input/string_line_source.h"
#include "input/zones.h"
#include "output/pictures/cell_grid.h"
#include "output/pictures/groups_sheet.h"
#include "output/pictures/plan.h"
#include "output/pictures/plan_axes.h"
#include "output/pictures/row_detail.h"
#include "output/sheets/columns_sheet.h"
#include "output/sheets/quantities_sheet.h"
#include "workbook/cell_text.h"
#include "workbook/workbook.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "session_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The script at the end of the input: its last byte gives the number of
// actions, two bytes each, before it; then a zone byte and a path byte.
struct Script {
    std::string path = "fuzz.anl";
    std::vector<double> zoneBreaks;
    std::vector<std::pair<uint8_t, uint8_t>> actions;
    bool pictures = false;
};

constexpr size_t maxActions = 24;

Script takeScript(std::string& text)
{
    Script script;
    if (text.size() < 3)
        return script;
    const size_t count = static_cast<uint8_t>(text.back()) % (maxActions + 1);
    text.pop_back();
    const auto take = [&text]() -> uint8_t {
        if (text.empty())
            return 0;
        const auto byte = static_cast<uint8_t>(text.back());
        text.pop_back();
        return byte;
    };
    const uint8_t zones = take();
    if (zones % 4 == 1)
        script.zoneBreaks = {zones / 8.0};
    else if (zones % 4 == 2)
        script.zoneBreaks = {zones / 16.0, zones / 4.0};
    const uint8_t pathByte = take();
    script.pictures = (pathByte & 0xF0) == 0xF0;
    if (pathByte % 3 == 0) // a path that is no clean text: a control byte, a Latin-1 byte
        script.path = std::string("/tmp/caf") + static_cast<char>(pathByte / 3 + 0x80) + "\n"
            + static_cast<char>(pathByte % 32) + ".anl";
    for (size_t i = 0; i < count && text.size() >= 2; ++i) {
        const uint8_t op = take();
        const uint8_t arg = take();
        script.actions.emplace_back(op, arg);
    }
    return script;
}

// One user action, as the window forwards it to the handlers.
void act(Tables& tables, uint8_t op, uint8_t arg)
{
    switch (op % 11) {
    case 0:
        onSelect(tables, static_cast<int16_t>(arg % (tables.rows.nRows + 2)));
        break;
    case 1:
        onCandidateTick(tables, static_cast<int16_t>(arg % 160), (arg & 0x80) != 0);
        break;
    case 2:
        onAutoSelect(tables);
        break;
    case 3:
        onClear(tables);
        break;
    case 4: {
        const auto d = static_cast<int16_t>(1 + arg % 5);
        onDiameterChanged(tables, d, static_cast<int16_t>((arg >> 3) & 1));
        onDiameterMouseUp(tables, d);
        break;
    }
    case 5:
        setSpacingIndex(tables, static_cast<int16_t>(arg % 8));
        break;
    case 6:
        onRowStep(tables, (arg & 1) != 0 ? 1 : -1);
        break;
    case 7:
        onKeyPressed(tables, (arg & 1) != 0 ? KeyCode::up : KeyCode::down);
        break;
    case 8:
        onTimerTick(tables.view);
        break;
    case 9: {
        const Premium premium = Premium::fromTenths(arg * 2); // 0 to 51 %
        applyOptimum(tables, buildingOptimum(tables.heights, tables.rows, premium));
        break;
    }
    default: {
        const int16_t r = tables.rows.curRow;
        if (r >= 1 && r <= tables.rows.nRows)
            applyCurvePoint(tables, r, rowCurve(tables.heights, tables.rows, r), 1 + arg % 8);
        break;
    }
    }
}

void drawCurrentRow(Tables& tables, const CellGrid& grid)
{
    const int16_t r = tables.rows.curRow;
    if (r < 1 || r > tables.rows.nRows)
        return;
    RecordingSurface surface;
    surface.resize(1920, 1000);
    showRowDetail(surface, grid, tables.rows.sizeRow[r], tables.catalogue);
}

// Every column assigned to a candidate holds at least what it requires.
void checkAssignment(const Tables& tables)
{
    const SizeRows& rows = tables.rows;
    for (int r = 1; r <= rows.nRows && r <= SizeRows::maxRows; ++r) {
        const SizeRow& row = rows.sizeRow[r];
        for (int c = 1; c <= row.colCount && c <= SizeRow::maxColumns; ++c) {
            const int idx = row.designIdx[c];
            if (idx < 1 || idx > Project::maxDesign)
                continue;
            const auto& design = tables.project.designRec[idx];
            const int k = static_cast<int>(design[rec::candNo]);
            if (k == 0)
                continue;
            const std::string where = "row " + std::to_string(r) + " column " + std::to_string(c)
                + " (design record " + std::to_string(idx) + ", candidate " + std::to_string(k)
                + " of row " + std::to_string(design[rec::rowNo]) + ")";
            if (k < 1 || k > row.nCand || design[rec::rowNo] != static_cast<float>(r))
                fail("a column is assigned outside its row's candidates", where);
            if (row.candOn[k] != 1)
                fail("a column is assigned to a candidate that is off", where);
            const int arrangement = row.candArr[k];
            if (arrangement < 1 || arrangement > tables.catalogue.nArrangements)
                fail("a candidate names no arrangement", where);
            const float area = tables.catalogue.barCatalogue[arrangement].totalArea;
            if (row.candArea[k] < row.reqSteel[c] || area < row.reqSteel[c] - 0.5f)
                fail("a column is assigned less area than it requires",
                     where + ": " + std::to_string(area) + " < " + std::to_string(row.reqSteel[c]));
        }
    }
}

void checkSheets(const Workbook& workbook)
{
    for (int s = 1; s <= workbook.sheetCount(); ++s) {
        const Workbook::Sheet& sheet = workbook.sheet(s);
        for (const auto& [place, cell] : sheet.cells) {
            const std::string where =
                sheet.name + " " + std::to_string(place.first) + "," + std::to_string(place.second);
            if (cell.numeric)
                continue;
            if (validUtf8(cell.text) != cell.text)
                fail("a text cell is not valid UTF-8", where);
            if (cell.text.size() > 32767)
                fail("a text cell holds more than 32767 bytes", where);
        }
    }
    const auto header = workbook.sheet(1).cells.find({2, 1});
    if (header == workbook.sheet(1).cells.end() || header->second.text != "Node")
        fail("the Columns sheet's header is not on row 2", "");
}

// The export as the window runs it, without saving the workbook; the
// pictures with pictures set.
void exportWithoutFile(Tables& tables, const CellGrid& grid, bool pictures)
{
    Workbook workbook;
    numberGroups(tables.rows);
    missedMessages(tables.project, tables.rows);
    if (pictures) {
        RecordingSurface surface;
        writeGroupsSheet(surface, grid.cellMargin, tables.project, tables.rows, tables.catalogue,
                         {});
    }
    writeColumnsSheet(workbook, tables.project, tables.rows, tables.catalogue);
    const auto axes = std::make_unique<PlanAxes>();
    for (int16_t zone = 1; pictures && zone <= zoneCount(tables.project); ++zone) {
        RecordingSurface plan;
        makeColumns(plan, tables.project, tables.rows, tables.catalogue, *axes, zone);
        if (static_cast<double>(plan.width()) * plan.height() > maxPlanPixels)
            fail("the plan is larger than its limit",
                 std::to_string(plan.width()) + " x " + std::to_string(plan.height()));
    }
    writeQuantitiesSheet(workbook, tables.project, tables.heights, tables.rows, tables.catalogue,
                         barSchedule(tables.project, tables.rows, tables.catalogue));
    checkSheets(workbook);
}

void run(std::string text)
{
    const Script script = takeScript(text);
    const auto tables = std::make_unique<Tables>();
    StringLineSource source(std::move(text));
    try {
        openProject(*tables, script.path, source);
        groupWithZones(*tables, script.zoneBreaks);
    } catch (const InputError&) {
        return;
    }
    const CellGrid grid(1920, 1000);
    if (script.pictures)
        drawCurrentRow(*tables, grid);
    checkAssignment(*tables);
    for (const auto& [op, arg] : script.actions) {
        act(*tables, op, arg);
        if (script.pictures)
            drawCurrentRow(*tables, grid);
        checkAssignment(*tables);
    }
    exportWithoutFile(*tables, grid, script.pictures);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        run(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const InputError&) {
        // The sheets refuse figures beyond their tables the same way.
    } catch (const std::exception& error) {
        fail("an exception escaped", error.what());
    }
    return 0;
}
