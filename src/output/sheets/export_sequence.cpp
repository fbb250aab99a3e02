#include "output/sheets/export_sequence.h"

#include "input/zones.h"
#include "output/pictures/groups_sheet.h"
#include "output/pictures/plan.h"
#include "output/sheets/checks_sheet.h"
#include "output/sheets/columns_sheet.h"
#include "output/sheets/quantities_sheet.h"
#include "output/sheets/schedule_sheet.h"
#include "workbook/workbook.h"
#include "workbook/xlsx_writer.h"

#include <cmath>

namespace {

// Draws a sheet's picture and places it at A1, or below its note at A2.
void placePicture(Workbook& workbook, int sheet, const SheetPicture& draw,
                  const std::function<std::string()>& note, const Tables& tables)
{
    if (!draw)
        return;
    std::vector<uint8_t> png = draw(tables);
    const std::string text = note ? note() : std::string();
    if (!text.empty())
        workbook.pasteText(sheet, 1, 1, text);
    if (!png.empty())
        workbook.placePicture(sheet, text.empty() ? 1 : 2, 1, std::move(png));
}

// The least print scale, percent, at which the plan's texts stand 2 mm
// high: their capitals are about 0.7 of the font's size.
int layoutPrintScale()
{
    constexpr double textMm = 2;
    constexpr double capitalMm = planFontSize * 25.4 / 72 * 0.7;
    return static_cast<int>(std::ceil(100 * textMm / capitalMm));
}

// Every sheet prints on A4 landscape, one page wide, no more than it holds:
// "Columns" repeats its two heading rows on every page, and each plan
// ("Layout", "Layout Z2" ...) fits one page when its texts stay 2 mm high
// so, else prints at that scale over the pages it takes, across then down.
void setPrintPages(Workbook& workbook)
{
    for (int sheet = 1; sheet <= workbook.sheetCount(); ++sheet) {
        Workbook::PageSetup page = workbook.sheet(sheet).page;
        page.landscape = true;
        page.a4 = true;
        page.fitPagesWide = 1;
        page.printArea = true;
        if (sheet == 1) {
            page.repeatFirstRow = 1;
            page.repeatLastRow = 2;
        }
        if (workbook.sheet(sheet).name.rfind("Layout", 0) == 0)
            page.minPictureScale = layoutPrintScale();
        workbook.setPageSetup(sheet, page);
    }
}

} // namespace

void exportWorkbook(const Tables& tables, const std::string& outPath, FileLayer& files,
                    const RunDate& date, const ExportPictures& pictures,
                    const ExportMessage& showMessage)
{
    Workbook workbook;
    workbook.setCreated(date.seconds);
    if (showMessage)
        for (const std::string& message : missedMessages(tables.project, tables.rows))
            showMessage(message);
    placePicture(workbook, 2, pictures.groups, {}, tables);
    writeColumnsSheet(workbook, tables.project, tables.rows, tables.catalogue);
    placePicture(workbook, 3, pictures.layout, pictures.layoutNote, tables);
    for (int16_t zone = 2; zone <= zoneCount(tables.project); ++zone) {
        const int sheet = workbook.addSheet("Layout Z" + std::to_string(zone));
        if (pictures.zoneLayout)
            placePicture(
                workbook, sheet, [&](const Tables& t) { return pictures.zoneLayout(t, zone); },
                pictures.layoutNote, tables);
    }
    const BarSchedule schedule = barSchedule(tables.project, tables.rows, tables.catalogue);
    writeQuantitiesSheet(workbook, tables.project, tables.heights, tables.rows, tables.catalogue,
                         schedule);
    writeChecksSheet(workbook, tables);
    writeScheduleSheet(workbook, tables.project, schedule);
    setPrintPages(workbook);
    saveWorkbook(workbook, outPath, files);
}
