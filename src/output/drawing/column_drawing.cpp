#include "output/drawing/column_drawing.h"

#include "cad/dxf_file.h"
#include "input/zones.h"
#include "output/drawing/cad_layers.h"
#include "output/drawing/cad_layout.h"
#include "output/drawing/cad_schedule.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// From the layout's right edge to the schedule, and from its bottom edge
// to the title, mm.
constexpr double scheduleGap = 5000;
constexpr double titleGap = 1500;
// Between the layouts of two height zones, mm.
constexpr double zoneGap = 10000;

void addLayers(CadDrawing& drawing)
{
    drawing.addLayer(cadLayer::grid, 8);
    drawing.addLayer(cadLayer::gridText, 7);
    drawing.addLayer(cadLayer::dimensions, 5);
    drawing.addLayer(cadLayer::columns, 7);
    drawing.addLayer(cadLayer::columnMarks, 1);
    drawing.addLayer(cadLayer::schedule, 7);
    drawing.addLayer(cadLayer::scheduleText, 7);
    drawing.addLayer(cadLayer::title, 7);
}

} // namespace

std::string dateText(const RunDate& date)
{
    static constexpr std::array<const char*, 12> months {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = std::clamp(date.month, 1, 12);
    return std::to_string(date.day) + " " + months[static_cast<size_t>(month - 1)] + " "
        + std::to_string(date.year);
}

CadDrawing columnDrawing(const Tables& tables, const std::string& date)
{
    CadDrawing drawing;
    addLayers(drawing);
    const CadExtent layout = drawCadLayout(drawing, tables.project, tables.rows, tables.catalogue);
    // Each further height zone's layout stands to the right of the one
    // before, titled with its levels; the schedule follows the last.
    const int16_t zones = zoneCount(tables.project);
    double right = layout.right;
    for (int16_t z = 1; zones > 1 && z <= zones; ++z) {
        const double shift = (z - 1) * (layout.right - layout.left + zoneGap);
        const CadExtent zoneLayout = z == 1
            ? layout
            : drawCadLayout(drawing, tables.project, tables.rows, tables.catalogue, z, shift);
        right = std::max(right, zoneLayout.right);
        drawing.text(
            {cadLayer::title, layout.left + shift, zoneLayout.bottom - titleGap, cadTextHeight,
             "ZONE " + std::to_string(z) + ": " + zoneLevelsText(tables.project.zoneBreaks, z),
             TextHAlign::left, TextVAlign::top});
    }
    drawCadSchedule(drawing, tables.project, tables.rows, tables.catalogue, right + scheduleGap,
                    layout.top);
    const std::string name = std::filesystem::path(tables.project.anlPath).filename().string();
    const double titleY = layout.bottom - titleGap - (zones > 1 ? 2 * cadTextHeight : 0);
    drawing.text({cadLayer::title, layout.left, titleY, cadTextHeight,
                  "COLUMN LAYOUT AND SCHEDULE   " + name + "   " + date, TextHAlign::left,
                  TextVAlign::top});
    return drawing;
}

void exportDxf(const Tables& tables, const std::string& path, FileLayer& files,
               const std::string& date)
{
    saveDxf(columnDrawing(tables, date), path, files);
}
