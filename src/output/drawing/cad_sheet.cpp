/*
 * Fits a drawing sheet round content that is already placed, and draws its edge, border, title
 * block, revision box and notes. Content is measured in model-space mm but the sheet is reckoned
 * in paper mm, so extents are divided by sheetScale on the way in and model() multiplies them back
 * for drawing. noteLines breaks the notes, stripHeight turns their line count into a height, and
 * fitsOn and sheetFor weigh that height against the content's. drawSheet needs the same lines that
 * were measured, or the notes could run past the border.
 */
#include "output/drawing/cad_sheet.h"

#include "draw/text_wrap.h"
#include "output/drawing/cad_layers.h"

#include <algorithm>
#include <array>

namespace {

// Paper millimetres, drawn at 1:100.
constexpr double filingMargin = 20;
constexpr double edgeMargin = 10;
constexpr double gap = 10; // between the border and what it holds
constexpr double fieldHeight = 10;
constexpr double revisionRow = 6;
constexpr int revisionRows = 3;
constexpr double noteLine = 5;
constexpr double charWidth = cadStyle::note.charWidth() / sheetScale; // paper mm
constexpr size_t fieldRows = 5;

constexpr double model(double paperMm)
{
    return paperMm * sheetScale;
}

double titleBlockHeight()
{
    return fieldHeight * fieldRows;
}

// One row more than revisionRows, for the headings: 4 rows of 6 mm make 24 mm.
double revisionHeight()
{
    return revisionRow * (revisionRows + 1);
}

// Holds back 12 mm of the strip and drops the fraction, so a character that fits only in part is
// not counted.
size_t noteChars()
{
    return static_cast<size_t>((sheetStripWidth - 12) / charWidth);
}

void text(CadDrawing& drawing, const char* layer, const CadTextStyle& style, double x, double y,
          const std::string& text, TextVAlign vAlign = TextVAlign::top)
{
    drawing.text(styledText(layer, style, model(x), model(y), text, TextHAlign::left, vAlign));
}

void box(CadDrawing& drawing, const char* layer, double x1, double y1, double x2, double y2)
{
    drawing.rectangle(layer, model(x1), model(y1), model(x2), model(y2), false);
}

void rule(CadDrawing& drawing, const char* layer, double x1, double y1, double x2, double y2)
{
    drawing.line(layer, model(x1), model(y1), model(x2), model(y2));
}

// A field: its label small in the top-left corner, its value below it.
void field(CadDrawing& drawing, double x, double top, const char* label, const std::string& value,
           const CadTextStyle& style)
{
    text(drawing, cadLayer::titleBlock, cadStyle::note, x + 1.5, top - 1.5, label);
    // An empty value leaves the label alone in a blank field; otherwise the value stands 1.5 mm
    // above the field's bottom edge.
    if (!value.empty())
        text(drawing, cadLayer::titleBlock, style, x + 1.5, top - fieldHeight + 1.5, value,
             TextVAlign::baseline);
}

// The title block with its bottom-right corner at (right, bottom), paper mm.
void titleBlock(CadDrawing& drawing, double right, double bottom, const TitleBlockFields& fields)
{
    const double left = right - sheetStripWidth;
    const double top = bottom + titleBlockHeight();
    const double half = left + sheetStripWidth / 2;
    box(drawing, cadLayer::titleBlock, left, bottom, right, top);
    for (size_t row = 1; row < fieldRows; ++row)
        rule(drawing, cadLayer::titleBlock, left, top - fieldHeight * row, right,
             top - fieldHeight * row);
    // Starts two rows down, so the project and drawing title have the full 180 mm and the three
    // rows below are split into 90 mm fields.
    rule(drawing, cadLayer::titleBlock, half, top - 2 * fieldHeight, half, bottom);
    field(drawing, left, top, "PROJECT", fields.project, cadStyle::heading);
    field(drawing, left, top - fieldHeight, "DRAWING TITLE", fields.drawingTitle,
          cadStyle::heading);
    field(drawing, left, top - 2 * fieldHeight, "SCALE", fields.scale, cadStyle::mark);
    field(drawing, half, top - 2 * fieldHeight, "DATE", fields.date, cadStyle::mark);
    field(drawing, left, top - 3 * fieldHeight, "ANALYSIS FILE", fields.file, cadStyle::mark);
    field(drawing, half, top - 3 * fieldHeight, "DRAWING NO.", "", cadStyle::mark);
    field(drawing, left, top - 4 * fieldHeight, "PROGRAM", fields.program, cadStyle::mark);
    field(drawing, half, top - 4 * fieldHeight, "CHECKED", "", cadStyle::mark);
}

// The revision box, blank, with its bottom-right corner at (right, bottom).
void revisionBox(CadDrawing& drawing, double right, double bottom)
{
    const double left = right - sheetStripWidth;
    const double top = bottom + revisionHeight();
    box(drawing, cadLayer::titleBlock, left, bottom, right, top);
    // Rules at 6, 12 and 18 mm from the bottom leave the topmost row for the headings.
    for (int row = 1; row <= revisionRows; ++row)
        rule(drawing, cadLayer::titleBlock, left, bottom + revisionRow * row, right,
             bottom + revisionRow * row);
    const std::array<std::pair<double, const char*>, 4> columns {
        {{0, "REV"}, {15, "DATE"}, {45, "DESCRIPTION"}, {150, "BY"}}};
    for (const auto& [offset, heading] : columns) {
        if (offset > 0)
            rule(drawing, cadLayer::titleBlock, left + offset, bottom, left + offset, top);
        text(drawing, cadLayer::titleBlock, cadStyle::note, left + offset + 1.5, top - 1.5,
             heading);
    }
}

} // namespace

std::vector<std::string> noteLines(const std::vector<std::string>& notes)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < notes.size(); ++i) {
        const std::vector<std::string> wrapped = wrapText(notes[i], noteChars(), false);
        // The number or indent is added after wrapping, so noteChars does not count it and its
        // room has to come from the width held back there.
        for (size_t k = 0; k < wrapped.size(); ++k)
            lines.push_back((k == 0 ? std::to_string(i + 1) + ".  " : "     ") + wrapped[k]);
    }
    return lines;
}

// With 4 lines this is 50 + 24 + 10 + 5 * 6 = 114 mm; drawSheet starts the heading one note line
// below that height.
double stripHeight(const std::vector<std::string>& lines)
{
    return titleBlockHeight() + revisionHeight() + gap
        + noteLine * (static_cast<double>(lines.size()) + 2);
}

// Must subtract the same gaps as neededPaper adds: A1 leaves 841 - 20 - 10 - 30 - 180 = 601 mm of
// paper, or 60100 mm in model space.
double contentWidthOn(const SheetSize& sheet)
{
    return (sheet.width - filingMargin - edgeMargin - 3 * gap - sheetStripWidth) * sheetScale;
}

namespace {

// The paper (mm) that content and the strip take, with the gaps.
std::pair<double, double> neededPaper(const CadExtent& content, double strip)
{
    // Content and strip stand side by side, so their widths add up, while the taller of the two
    // sets the height.
    return {(content.right - content.left) / sheetScale + 3 * gap + sheetStripWidth,
            std::max((content.top - content.bottom) / sheetScale, strip) + 2 * gap};
}

} // namespace

bool fitsOn(const SheetSize& sheet, const CadExtent& content, double strip)
{
    const auto [width, height] = neededPaper(content, strip);
    return width <= sheet.width - filingMargin - edgeMargin
        && height <= sheet.height - 2 * edgeMargin;
}

SheetSize sheetFor(const CadExtent& content, double strip)
{
    // The first fit is returned, so standardSheets has to run from small to large.
    for (const SheetSize& sheet : standardSheets)
        if (fitsOn(sheet, content, strip))
            return sheet;
    const auto [width, height] = neededPaper(content, strip);
    // Width and height are stretched separately: content 100000 mm wide asks for 1000 + 210 + 30 =
    // 1240 mm, while the height stays 841 mm if that suffices.
    const SheetSize& a0 = standardSheets[1];
    return {a0.name, std::max(a0.width, width + filingMargin + edgeMargin),
            std::max(a0.height, height + 2 * edgeMargin)};
}

CadExtent drawSheet(CadDrawing& drawing, const CadExtent& content, const SheetSize& sheet,
                    const TitleBlockFields& fields, const std::vector<std::string>& lines)
{
    // The border's top-left corner, paper mm.
    const double left = content.left / sheetScale - gap;
    const double top = content.top / sheetScale + gap;
    const double edgeLeft = left - filingMargin;
    const double edgeTop = top + edgeMargin;
    // The sheet hangs from the content's top-left corner, so spare room falls to the right of the
    // content and below it.
    const double edgeRight = edgeLeft + sheet.width;
    const double edgeBottom = edgeTop - sheet.height;
    const double right = edgeRight - edgeMargin;
    const double bottom = edgeBottom + edgeMargin;
    box(drawing, cadLayer::titleBlock, edgeLeft, edgeBottom, edgeRight, edgeTop);
    box(drawing, cadLayer::frame, left, bottom, right, top);

    titleBlock(drawing, right, bottom, fields);
    const double revisionBottom = bottom + titleBlockHeight();
    revisionBox(drawing, right, revisionBottom);
    // The heading's top, worked upwards from the line count, so that the last line's top comes
    // 12.5 mm above the revision box however many lines there are.
    double y = revisionBottom + revisionHeight() + gap
        + noteLine * (static_cast<double>(lines.size()) + 1);
    const double x = right - sheetStripWidth;
    text(drawing, cadLayer::notes, cadStyle::heading, x, y, "NOTES");
    y -= noteLine * 1.5;
    for (const std::string& line : lines) {
        text(drawing, cadLayer::notes, cadStyle::note, x, y, line);
        y -= noteLine;
    }
    return {model(edgeLeft), model(edgeBottom), model(edgeRight), model(edgeTop)};
}
