/*
 * Turns a Workbook into an .xlsx file with libxlsxwriter. The entry point at the end builds the
 * file in a private folder and copies it to its destination once the build has succeeded. In
 * between, control runs through the stderr capture to buildFile and on to one writeSheet call per
 * sheet, which writes widths, cells, page setup, pictures and charts in that order. The sheets
 * share one Formats cache, tied to the library workbook of that build. Workbook rows and columns
 * count from 1 and the library's from 0, so positions are lowered by 1 on the way out.
 */
#include "workbook/xlsx_writer.h"

#include "files/private_folder.h"
#include "files/temp_registry.h"
#include "program_version.h"
#include "workbook/cell_name.h"
#include "workbook/stderr_capture.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {

// Keeps the library's own code in the exception and puts its text after what. The argument is put
// together before the call, so callers pay for building the message even when there is no error.
void check(lxw_error error, const std::string& what)
{
    if (error != LXW_NO_ERROR)
        throw WorkbookError(ErrorNumbering::library, static_cast<int>(error),
                            what + ": " + lxw_strerror(error));
}

// Frees a workbook that an exception leaves half built. On the normal path buildFile gives the
// pointer up before workbook_close, so this deleter does not run there.
struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

// One libxlsxwriter format per distinct combination of alignment and edges.
class Formats {
public:
    // The workbook is borrowed, and it owns the formats made from it: the cached pointers die when
    // it is closed or freed.
    explicit Formats(lxw_workbook* workbook)
        : m_workbook(workbook)
    {
    }

    // Looks the format up by what it will look like and makes it on first use. A null result
    // stands for the library's default format, which its write calls accept.
    lxw_format* get(const Workbook::CellFormat& format)
    {
        // The key holds the line each edge ends up with, not the raw flags. A heavy edge gives the
        // same key whether or not its plain border is set too, so both cases share one format.
        const Key key {format.align,     edges(format, 1),    edges(format, 2), edges(format, 3),
                       edges(format, 4), format.numberFormat, format.fontColour};
        // A key with zero or empty parts throughout asks for nothing special, so no format is
        // added to the file for it.
        if (key == Key {})
            return nullptr;
        const auto found = m_formats.find(key);
        if (found != m_formats.end())
            return found->second;
        lxw_format* made = workbook_add_format(m_workbook);
        if (made == nullptr)
            throw WorkbookError(ErrorNumbering::library, LXW_ERROR_MEMORY_MALLOC_FAILED,
                                "cannot add a cell format");
        switch (format.align) {
        case HAlign::general:
            break;
        case HAlign::left:
            format_set_align(made, LXW_ALIGN_LEFT);
            break;
        case HAlign::centre:
            format_set_align(made, LXW_ALIGN_CENTER);
            break;
        case HAlign::right:
            format_set_align(made, LXW_ALIGN_RIGHT);
            break;
        }
        // Index 1 is the left edge, 2 the right, 3 the top and 4 the bottom. LXW_BORDER_NONE is 0,
        // so an edge without a line skips its call.
        if (const uint8_t line = edges(format, 1))
            format_set_left(made, line);
        if (const uint8_t line = edges(format, 2))
            format_set_right(made, line);
        if (const uint8_t line = edges(format, 3))
            format_set_top(made, line);
        if (const uint8_t line = edges(format, 4))
            format_set_bottom(made, line);
        if (!format.numberFormat.empty())
            format_set_num_format(made, format.numberFormat.c_str());
        // 0 counts as no colour set and leaves the default font colour.
        if (format.fontColour != 0)
            format_set_font_color(made, static_cast<lxw_color_t>(format.fontColour));
        m_formats.emplace(key, made);
        return made;
    }

private:
    // The line of one edge: none, thin, or medium where it is heavy.
    static uint8_t edges(const Workbook::CellFormat& format, int edge)
    {
        // The edge number is the array index as it stands, so elements 1 to 4 are read. heavy is
        // asked first because it outranks border.
        const auto e = static_cast<std::size_t>(edge);
        if (format.heavy[e])
            return LXW_BORDER_MEDIUM;
        return format.border[e] ? LXW_BORDER_THIN : LXW_BORDER_NONE;
    }

    using Key = std::tuple<HAlign, uint8_t, uint8_t, uint8_t, uint8_t, std::string, uint32_t>;
    lxw_workbook* m_workbook;
    std::map<Key, lxw_format*> m_formats;
};

// The big-endian 32-bit number at png[at..at+3]; the caller checks the bounds.
uint32_t bigEndian32(const std::vector<uint8_t>& png, std::size_t at)
{
    // The bytes are widened before the shift: a plain uint8_t would become a signed int, which a
    // first byte of 0x80 or more would overflow. The bytes 00 00 03 20 give 3 * 256 + 32 = 800.
    return (uint32_t {png[at]} << 24) | (uint32_t {png[at + 1]} << 16)
        | (uint32_t {png[at + 2]} << 8) | uint32_t {png[at + 3]};
}

// The dots per inch that libxlsxwriter reads from a PNG's pHYs chunk (96
// when there is none); it scales the picture by 96 / dpi.
std::array<double, 2> pngDpi(const std::vector<uint8_t>& png)
{
    std::array<double, 2> dpi {96, 96};
    // The chunks start after the 8-byte PNG signature. Each has a 4-byte length, a 4-byte type,
    // its data and a 4-byte checksum.
    std::size_t at = 8;
    while (at + 8 <= png.size()) {
        const uint32_t length = bigEndian32(png, at);
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The chunk needs nine data bytes, two densities and a unit, and they must lie inside the
        // buffer. The claimed length alone does not prove that.
        if (type == "pHYs" && length >= 9 && at + 8 + 9 <= png.size()) {
            const uint32_t xPerUnit = bigEndian32(png, at + 8);
            const uint32_t yPerUnit = bigEndian32(png, at + 12);
            // Unit 1 means pixels per metre, and an inch is 0.0254 m: 3780 per metre gives 96.012
            // dpi. With another unit or a zero density the default of 96 stays, which also keeps
            // later divisions by dpi away from zero.
            if (png[at + 16] == 1 && xPerUnit > 0 && yPerUnit > 0)
                dpi = {xPerUnit * 0.0254, yPerUnit * 0.0254};
        }
        // PNG puts pHYs ahead of the image data, so there is nothing to find from IDAT on.
        if (type == "IEND" || type == "IDAT")
            break;
        // The 12 bytes are length, type and checksum. A 13-byte IHDR at 8 leads to the next chunk
        // at 33. Even a chunk without data moves the position on, so the walk ends.
        at += 12 + std::size_t {length};
    }
    return dpi;
}

// The width and height of a PNG in pixels, from its header; 0 x 0 for bytes
// that are no PNG.
std::array<uint32_t, 2> pngSize(const std::vector<uint8_t>& png)
{
    // 24 bytes reach to the end of the height: signature 8, chunk length and type 8, then width at
    // 16 and height at 20.
    if (png.size() < 24)
        return {0, 0};
    return {bigEndian32(png, 16), bigEndian32(png, 20)};
}

// A picture's size in pixels (pngSize) and its dots per inch (pngDpi).
struct PictureSize {
    std::array<uint32_t, 2> pixels;
    std::array<double, 2> dpi;
};

// The sizes of the sheet's pictures, in their order.
std::vector<PictureSize> pictureSizes(const Workbook::Sheet& sheet)
{
    std::vector<PictureSize> sizes;
    sizes.reserve(sheet.pictures.size());
    for (const Workbook::Picture& picture : sheet.pictures)
        sizes.push_back({pngSize(picture.png), pngDpi(picture.png)});
    return sizes;
}

// The last row and column (1-based) a sheet's cells, borders and pictures
// reach: a picture covers the default columns of 64 pixels (or the set
// widths, 7 pixels a character and 5 more) and rows of 20 pixels it spans.
// sizes are those of the sheet's pictures (pictureSizes).
std::array<int, 2> usedExtent(const Workbook::Sheet& sheet, const std::vector<PictureSize>& sizes)
{
    // Starting from cell A1 gives an empty sheet a valid extent, and the caller can subtract 1
    // without going negative.
    std::array<int, 2> extent {1, 1};
    const auto reach = [&extent](int row, int col) {
        extent = {std::max(extent[0], row), std::max(extent[1], col)};
    };
    for (const auto& [place, cell] : sheet.cells)
        reach(place.first, place.second);
    // Borders may lie on places without a cell, which the loop over the cells does not see.
    for (const auto* bordered : {&sheet.borders, &sheet.heavyBorders})
        for (const auto& [place, edges] : *bordered)
            reach(place.first, place.second);
    for (size_t i = 0; i < sheet.pictures.size(); ++i) {
        const Workbook::Picture& picture = sheet.pictures[i];
        const auto& [size, dpi] = sizes[i];
        double width = size[0] * dpi[0] / 96;
        int col = picture.col;
        // Takes the width of one column after another off the picture until nothing is left or the
        // last allowed column is reached. A column set to 10 characters takes 10 * 7 + 5 = 75
        // pixels. A picture of width 0 skips the loop and counts with its own cell alone.
        while (width > 0 && col < Workbook::maxCol) {
            const auto set = sheet.columnWidth.find(col);
            width -= set == sheet.columnWidth.end() ? 64 : set->second * 7 + 5;
            ++col;
        }
        const auto rows = static_cast<int>(std::ceil(size[1] * dpi[1] / 96 / 20));
        // The row is capped here as the loop above caps the column, so a tall picture cannot push
        // the print area past the sheet's limit.
        reach(std::min(picture.row + rows, Workbook::maxRow), col);
    }
    return extent;
}

// The scale, percent, at which the sheet's pictures fill one A4 landscape
// page within the default margins; 0 without pictures. sizes are those of
// the sheet's pictures (pictureSizes).
double onePageScale(const Workbook::Sheet& sheet, const std::vector<PictureSize>& sizes)
{
    // The printable area comes to 261.4 by 171.8 mm.
    constexpr double pageWidthMm = 297 - 2 * 17.8;
    constexpr double pageHeightMm = 210 - 2 * 19.1;
    double width = 0;
    double height = 0;
    for (size_t i = 0; i < sheet.pictures.size(); ++i) {
        const auto& [size, dpi] = sizes[i];
        width = std::max(width, size[0] * 25.4 / dpi[0]);
        // Rows above the picture count 5 mm each, so a picture in row 3 starts 10 mm down.
        height = std::max(height, size[1] * 25.4 / dpi[1] + 5 * (sheet.pictures[i].row - 1));
    }
    // Also keeps the divisions below away from zero when no picture has a readable size.
    if (width <= 0 || height <= 0)
        return 0;
    // The tighter direction decides. Pictures reaching 300 by 150 mm allow 87.1 percent across and
    // 114.5 percent down, so the result is 87.1.
    return 100 * std::min(pageWidthMm / width, pageHeightMm / height);
}

// The page settings of a sheet whose pictures must print at least at
// page.minPictureScale: one page when they fit it so, else that scale
// across then down.
Workbook::PageSetup pictureScaled(const Workbook::Sheet& sheet,
                                  const std::vector<PictureSize>& sizes)
{
    // Works on a copy, because the sheet is read-only here. The sheet's own settings come back
    // unchanged when no minimum is set or no scale can be worked out.
    Workbook::PageSetup page = sheet.page;
    if (page.minPictureScale <= 0)
        return page;
    const double fit = onePageScale(sheet, sizes);
    if (fit <= 0)
        return page;
    if (fit >= page.minPictureScale) {
        page.fitPagesWide = 1;
        page.fitPagesHigh = 1;
    } else {
        // Zero pages wide is the sign by which writePageSetup picks the fixed scale instead of
        // fitting.
        page.fitPagesWide = 0;
        page.fitPagesHigh = 0;
    }
    return page;
}

// Settles the scale first, then the settings that do not depend on it. A fixed print scale and
// fitting to pages replace each other in the library; the tests on fitPagesWide, 0 for one and
// above 0 for the other, keep both from being set.
void writePageSetup(lxw_worksheet* worksheet, const Workbook::Sheet& sheet,
                    const std::vector<PictureSize>& sizes)
{
    const Workbook::PageSetup page = pictureScaled(sheet, sizes);
    if (page.minPictureScale > 0 && page.fitPagesWide == 0) {
        worksheet_set_print_scale(worksheet, static_cast<uint16_t>(page.minPictureScale));
        worksheet_print_across(worksheet);
    }
    if (page.landscape)
        worksheet_set_landscape(worksheet);
    if (page.fitPagesWide > 0)
        worksheet_fit_to_pages(worksheet, static_cast<uint16_t>(page.fitPagesWide),
                               static_cast<uint16_t>(page.fitPagesHigh));
    if (page.a4)
        worksheet_set_paper(worksheet, 9);
    // A first row of 0 means no repeated rows. Rows 1 to 2 go to the library as 0 to 1.
    if (page.repeatFirstRow > 0)
        check(worksheet_repeat_rows(worksheet, static_cast<lxw_row_t>(page.repeatFirstRow - 1),
                                    static_cast<lxw_row_t>(page.repeatLastRow - 1)),
              "cannot repeat the heading rows of sheet " + sheet.name);
    if (page.printArea) {
        // The print area starts at A1 whatever the sheet holds. An extent of 10 rows and 4 columns
        // becomes A1:D10, passed as 9 and 3.
        const std::array<int, 2> extent = usedExtent(sheet, sizes);
        check(worksheet_print_area(worksheet, 0, 0, static_cast<lxw_row_t>(extent[0] - 1),
                                   static_cast<lxw_col_t>(extent[1] - 1)),
              "cannot set the print area of sheet " + sheet.name);
    }
}

// Writes the cells first and then the bordered places that hold no cell, since a border needs a
// cell record to carry its format.
void writeCells(lxw_worksheet* worksheet, const Workbook::Sheet& sheet, Formats& formats)
{
    for (const auto& [place, cell] : sheet.cells) {
        const auto [row, col] = place;
        lxw_format* format = formats.get(sheet.format(row, col));
        const lxw_row_t r = static_cast<lxw_row_t>(row - 1);
        const lxw_col_t c = static_cast<lxw_col_t>(col - 1);
        if (cell.numeric)
            check(worksheet_write_number(worksheet, r, c, cell.number, format),
                  "cannot write the number at " + cellName(row, col) + " of sheet " + sheet.name);
        else
            check(worksheet_write_string(worksheet, r, c, cell.text.c_str(), format),
                  "cannot write the text at " + cellName(row, col) + " of sheet " + sheet.name);
    }
    // The set merges places found in both border maps. Places with a cell stay out, because a
    // blank written there would replace the value; their borders already came with the cell's
    // format.
    std::set<std::pair<int, int>> blanks;
    for (const auto* bordered : {&sheet.borders, &sheet.heavyBorders})
        for (const auto& [place, edges] : *bordered)
            if (sheet.cells.count(place) == 0)
                blanks.insert(place);
    for (const auto& place : blanks) {
        const auto [row, col] = place;
        check(worksheet_write_blank(worksheet, static_cast<lxw_row_t>(row - 1),
                                    static_cast<lxw_col_t>(col - 1),
                                    formats.get(sheet.format(row, col))),
              "cannot format " + cellName(row, col) + " of sheet " + sheet.name);
    }
}

// Fills a chart the workbook owns and inserts it last. The library lets a chart object be inserted
// once, so a new one is made per call.
void writeChart(lxw_workbook* workbook, lxw_worksheet* worksheet, const Workbook::Sheet& sheet,
                const Workbook::Chart& chart)
{
    lxw_chart* made = workbook_add_chart(workbook, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    if (made == nullptr)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_MEMORY_MALLOC_FAILED,
                            "cannot add a chart to sheet " + sheet.name);
    for (const Workbook::ChartSeries& series : chart.series) {
        // The ranges are left null here and set below from row and column numbers, so no range
        // formula has to be spelled out.
        lxw_chart_series* added = chart_add_series(made, nullptr, nullptr);
        if (added == nullptr)
            throw WorkbookError(ErrorNumbering::library, LXW_ERROR_MEMORY_MALLOC_FAILED,
                                "cannot add a chart series to sheet " + sheet.name);
        // A series in rows 2 to 10 with xCol 1 and yCol 3 reads rows 1 to 9 of columns 0 and 2 in
        // the library's counting.
        const auto first = static_cast<lxw_row_t>(series.firstRow - 1);
        const auto last = static_cast<lxw_row_t>(series.lastRow - 1);
        chart_series_set_categories(added, sheet.name.c_str(), first,
                                    static_cast<lxw_col_t>(series.xCol - 1), last,
                                    static_cast<lxw_col_t>(series.xCol - 1));
        chart_series_set_values(added, sheet.name.c_str(), first,
                                static_cast<lxw_col_t>(series.yCol - 1), last,
                                static_cast<lxw_col_t>(series.yCol - 1));
        chart_series_set_name(added, series.name.c_str());
    }
    if (!chart.title.empty())
        chart_title_set_name(made, chart.title.c_str());
    chart_axis_set_name(made->x_axis, chart.xTitle.c_str());
    chart_axis_set_name(made->y_axis, chart.yTitle.c_str());
    // Without a positive unit the spacing of the axis marks stays automatic.
    if (chart.xMajorUnit > 0)
        chart_axis_set_major_unit(made->x_axis, chart.xMajorUnit);
    check(worksheet_insert_chart(worksheet, static_cast<lxw_row_t>(chart.row - 1),
                                 static_cast<lxw_col_t>(chart.col - 1), made),
          "cannot place the chart at " + cellName(chart.row, chart.col) + " of sheet "
              + sheet.name);
}

// The picture sizes are worked out once and serve both the page setup and the scaling of the
// pictures below, matched by index.
void writeSheet(lxw_workbook* workbook, const Workbook::Sheet& sheet, Formats& formats)
{
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    // The library answers null for a name it refuses, such as one that is too long or already
    // used, hence the validation code.
    if (worksheet == nullptr)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_PARAMETER_VALIDATION,
                            "cannot add the sheet \"" + sheet.name + "\"");
    for (const auto& [col, width] : sheet.columnWidth)
        check(worksheet_set_column(worksheet, static_cast<lxw_col_t>(col - 1),
                                   static_cast<lxw_col_t>(col - 1), width, nullptr),
              "cannot set the width of column " + std::to_string(col) + " of sheet " + sheet.name);
    writeCells(worksheet, sheet, formats);
    const std::vector<PictureSize> sizes = pictureSizes(sheet);
    writePageSetup(worksheet, sheet, sizes);
    for (size_t i = 0; i < sheet.pictures.size(); ++i) {
        const Workbook::Picture& picture = sheet.pictures[i];
        const std::array<double, 2>& dpi = sizes[i].dpi;
        lxw_image_options options {};
        // Undoes the library's own scaling by 96 / dpi. At 192 dpi it would halve the picture, and
        // a scale of 2 brings it back to its pixel size.
        options.x_scale = dpi[0] / 96;
        options.y_scale = dpi[1] / 96;
        check(worksheet_insert_image_buffer_opt(worksheet, static_cast<lxw_row_t>(picture.row - 1),
                                                static_cast<lxw_col_t>(picture.col - 1),
                                                picture.png.data(), picture.png.size(), &options),
              "cannot place the picture at " + cellName(picture.row, picture.col) + " of sheet "
                  + sheet.name);
    }
    for (const Workbook::Chart& chart : sheet.charts)
        writeChart(workbook, worksheet, sheet, chart);
}

// Builds the .xlsx file at path with libxlsxwriter.
void buildFile(const Workbook& workbook, const std::string& path, const std::string& tmpdir)
{
    // The zeroed options leave the library's constant-memory mode off. That mode needs rows in
    // rising order, while writeCells goes back to earlier rows for its blanks.
    lxw_workbook_options options {};
    options.tmpdir = const_cast<char*>(tmpdir.c_str());
    std::unique_ptr<lxw_workbook, WorkbookFree> built(workbook_new_opt(path.c_str(), &options));
    if (!built)
        throw WorkbookError(ErrorNumbering::library, LXW_ERROR_MEMORY_MALLOC_FAILED,
                            "cannot start a new workbook");
    lxw_doc_properties properties {};
    // With a date given, the library does not put in the current time.
    properties.created = workbook.created();
    check(workbook_set_properties(built.get(), &properties), "cannot set the workbook's date");
    // One cache for the whole file, so sheets with equal formats share them.
    Formats formats(built.get());
    for (int s = 1; s <= workbook.sheetCount(); ++s)
        writeSheet(built.get(), workbook.sheet(s), formats);
    // workbook_close frees the workbook even when it fails, so ownership is given up first;
    // otherwise the deleter would free it a second time.
    check(workbook_close(built.release()), "cannot build the workbook");
}

// buildFile, with the lines libxlsxwriter prints on stderr meanwhile written
// again there as the program's own messages, after its name.
void buildCaught(const Workbook& workbook, const std::string& path, const std::string& tmpdir)
{
    StderrCapture capture;
    // finish() is evaluated once, before the first line is written to std::cerr.
    const auto writeAgain = [&capture] {
        for (const std::string& line : capture.finish())
            std::cerr << messagePrefix << line << '\n';
    };
    try {
        buildFile(workbook, path, tmpdir);
    } catch (...) {
        // A failed build reports its lines too, and the bare throw passes the same exception on.
        writeAgain();
        throw;
    }
    writeAgain();
}

} // namespace

// The destination is touched by the last step alone, so an exception during the build leaves it as
// it was.
void saveWorkbook(const Workbook& workbook, const std::string& path, FileLayer& files)
{
    const PrivateFolder folder("the workbook");
    const std::string built = folder.path() + "/workbook.xlsx";
    // The name is registered before the build starts, so a partly built file is covered too. Being
    // declared after the folder, this object is destroyed before it.
    const RegisteredTemp builtFile(built);
    // The folder also serves as the library's directory for its own temporary files.
    buildCaught(workbook, built, folder.path());
    copyInPlace(files, built, path, "the built workbook");
}
