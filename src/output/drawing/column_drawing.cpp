/*
 * Builds the complete column drawing: framed layouts on top, the schedule below them and a sheet
 * round both. Each step needs the extent the earlier ones covered, so columnDrawing keeps a fixed
 * order: layouts, schedule, choice of sheet, then border and title block. The axis lists are
 * collected once for layouts and schedule, and the bar schedule is worked out once for schedule
 * and notes. exportDxf hands the finished drawing to saveDxf.
 */
#include "output/drawing/column_drawing.h"

#include "cad/dxf_file.h"
#include "files/utf8_path.h"
#include "input/zones.h"
#include "output/drawing/cad_layers.h"
#include "output/drawing/cad_layout.h"
#include "output/drawing/cad_notes.h"
#include "output/drawing/cad_schedule.h"
#include "output/drawing/cad_sheet.h"
#include "output/pictures/storey_columns.h"
#include "program_version.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <memory>

namespace {

// Model-space mm at 1:100: round each view, between a view and its title,
// and between two views.
constexpr double viewMargin = 10 * sheetScale;
constexpr double titleGap = 5 * sheetScale;
constexpr double viewGap = 15 * sheetScale;
// Between the layouts of two height zones, mm.
constexpr double zoneGap = 10000;

CadExtent unite(const CadExtent& a, const CadExtent& b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

// The level (cm, in the model's own levels) of the storey a zone's layout
// shows.
int32_t layoutLevel(const Project& project, const PlanAxes& axes, int16_t zone)
{
    const int storey = storeyIndex(project, axes, zone);
    // gridY is read from index 1 to count; a storey outside that range counts as 0, which leaves
    // the site origin's own level. A value of 350 with an origin of -50 gives 300, titled
    // "+3.000".
    return (storey >= 1 && storey <= axes.gridY.count ? axes.gridY.value[storey] : 0)
        + project.siteOrigin[joint::y];
}

// The title and scale under a view whose frame's bottom edge is at bottom,
// centred on x; returns the bottom of the scale's text.
double viewTitle(CadDrawing& drawing, double x, double bottom, const std::string& title,
                 const std::string& scale)
{
    double y = bottom - titleGap;
    drawing.text(styledText(cadLayer::title, cadStyle::title, x, y, title, TextHAlign::centre,
                            TextVAlign::top));
    // Both texts hang from their tops, so the title's height comes off before the scale is placed.
    y -= cadStyle::title.height() + titleGap / 2;
    drawing.text(styledText(cadLayer::title, cadStyle::mark, x, y, scale, TextHAlign::centre,
                            TextVAlign::top));
    return y - cadStyle::mark.height();
}

// The column layouts, one per height zone side by side, each framed and
// titled; returns what they cover.
CadExtent drawLayouts(CadDrawing& drawing, const Tables& tables, const PlanAxes& axes)
{
    // Drawn ahead of the loop because its width sets the step between zones; the loop reuses it
    // for zone 1 instead of drawing it twice.
    const CadExtent first =
        drawCadLayout(drawing, tables.project, tables.rows, tables.catalogue, axes);
    const int16_t zones = zoneCount(tables.project);
    CadExtent covered = first;
    for (int16_t z = 1; z <= zones; ++z) {
        // A first layout 30000 mm wide shifts zone 2 by 40000 and zone 3 by 80000.
        const double shift = (z - 1) * (first.right - first.left + zoneGap);
        const CadExtent layout = z == 1
            ? first
            : drawCadLayout(drawing, tables.project, tables.rows, tables.catalogue, axes, z, shift);
        const CadExtent frame {layout.left - viewMargin, layout.bottom - viewMargin,
                               layout.right + viewMargin, layout.top + viewMargin};
        drawing.rectangle(cadLayer::title, frame.left, frame.bottom, frame.right, frame.top, false);
        double bottom =
            viewTitle(drawing, (frame.left + frame.right) / 2, frame.bottom,
                      "COLUMN LAYOUT AT " + levelText(layoutLevel(tables.project, axes, z)),
                      "SCALE 1:" + std::to_string(int(sheetScale)));
        if (zones > 1) {
            bottom -= titleGap / 2;
            drawing.text(styledText(cadLayer::title, cadStyle::mark, first.left + shift, bottom,
                                    "ZONE " + std::to_string(z) + ": "
                                        + zoneLevelsText(tables.project.zoneBreaks, z),
                                    TextHAlign::left, TextVAlign::top));
            bottom -= cadStyle::mark.height();
        }
        // bottom now lies under the last text, so the titles count as covered and the schedule is
        // placed below them.
        covered = unite(covered, {frame.left, bottom, frame.right, frame.top});
    }
    return covered;
}

} // namespace

std::string dateText(const RunDate& date)
{
    static constexpr std::array<const char*, 12> months {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Keeps the index inside the table: month 0 reads "Jan" and 13 reads "Dec". Day and year are
    // written as given.
    const int month = std::clamp(date.month, 1, 12);
    return std::to_string(date.day) + " " + months[month - 1] + " " + std::to_string(date.year);
}

CadDrawing columnDrawing(const Tables& tables, const std::string& date)
{
    CadDrawing drawing;
    addDrawingStandards(drawing);
    // The joint table's axis lists, apart from the plan's own.
    const auto axes = std::make_unique<PlanAxes>();
    collectAxes(tables.project, *axes);
    const CadExtent layouts = drawLayouts(drawing, tables, *axes);
    // bars and axes must outlive schedule, so both are declared before it and destroyed after it.
    const BarSchedule bars = barSchedule(tables.project, tables.rows, tables.catalogue);
    const CadSchedule schedule(tables.project, tables.rows, tables.catalogue, bars, *axes);
    const std::vector<std::string> notes = noteLines(drawingNotes(tables.project, bars));
    // The strip is equally wide on every sheet, so the notes can be broken and measured before a
    // sheet is chosen.
    const double strip = stripHeight(notes);
    // The schedule in bands as wide as the smallest sheet that then holds
    // everything allows, as wide as A0 allows when none does.
    const double scheduleLeft = layouts.left + viewMargin;
    const double scheduleTop = layouts.bottom - viewGap;
    double bandWidth = contentWidthOn(standardSheets[std::size(standardSheets) - 1]);
    for (const SheetSize& candidate : standardSheets) {
        // Drawn only for its extent, then dropped. A narrower sheet can force more bands and so a
        // taller schedule, and that height is known only after drawing.
        CadDrawing trial;
        const CadExtent tried =
            schedule.draw(trial, scheduleLeft, scheduleTop, contentWidthOn(candidate));
        if (fitsOn(candidate, unite(layouts, tried), strip)) {
            bandWidth = contentWidthOn(candidate);
            break;
        }
    }
    // The layouts' width takes over only when no sheet fitted, since a sheet that fits has at
    // least that much room; sheetFor then stretches A0 to them.
    const CadExtent drawn = schedule.draw(drawing, scheduleLeft, scheduleTop,
                                          std::max(bandWidth, layouts.right - layouts.left));
    const CadExtent content = unite(layouts, drawn);
    const SheetSize sheet = sheetFor(content, strip);
    TitleBlockFields fields;
    fields.project = tables.project.jobTitle;
    fields.drawingTitle = "COLUMN LAYOUT AND SCHEDULE";
    // Names the sheet, so it has to wait until sheetFor has chosen one.
    fields.scale = "1:" + std::to_string(int(sheetScale))
        + ", SECTIONS 1:" + std::to_string(int(sectionScale)) + " (" + sheet.name + ")";
    fields.date = date;
    fields.file = utf8Text(utf8Path(tables.project.anlPath).filename());
    fields.program = std::string(programName) + " " + programVersion;
    const CadExtent edge = drawSheet(drawing, content, sheet, fields, notes);
    // The size is in paper mm but the corner is in model space; sheetScale links the two.
    drawing.setSheet({sheet.width, sheet.height, edge.left, edge.bottom, sheetScale});
    return drawing;
}

// The date comes in as finished text and is printed as it stands in the title block.
void exportDxf(const Tables& tables, const std::string& path, FileLayer& files,
               const std::string& date)
{
    saveDxf(columnDrawing(tables, date), path, files);
}
