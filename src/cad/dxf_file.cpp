/*
 * Turns a drawing into an AutoCAD 2000 DXF file through dxflib, with the bytes sent to a
 * FileLayer. One writer object gathers the output of dxflib's calls and of the groups written by
 * hand here, and passes it on in large pieces. The sections come in the order header, tables,
 * blocks, entities, objects. Dimensions tie them together: each has a block record, a block
 * holding its strokes and text, and an entity naming that block, matched by the dimension's index.
 * The layouts in the objects section refer to block records by fixed handles, so those must stay
 * in step with dxflib.
 */
#include "cad/dxf_file.h"

#include "cad/dimension_geometry.h"
#include "cad/dxf_text.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view textStyle = "STANDARD";
// Bytes gathered before they are handed to the file layer.
constexpr size_t flushSize = 1 << 16;
constexpr double fullTurn = 2 * std::numbers::pi;

// dxflib's ASCII writer with its bytes sent through a FileLayer instead of
// its own stream. The file layer's failures come out of the dxflib call
// that was writing.
class FileLayerWriter : public DL_WriterA {
public:
    explicit FileLayerWriter(FileLayer& files)
        // An empty name opens no file: every byte comes through the methods below.
        : DL_WriterA("", DL_Codes::AC1015),
          m_files(files)
    {
        m_bytes.reserve(flushSize * 2);
    }

    // dxflib's longer calls, such as coord and tableEnd, end in these typed writers, so overriding
    // them catches that output too.
    void dxfReal(int gc, double value) const override { put(gc, realText(value)); }
    void dxfInt(int gc, int value) const override { put(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override
    {
        // Eight digits hold any 32-bit value, and to_chars gives lower-case letters without a
        // prefix, so 0x1A arrives as 1a and leaves as 1A.
        char digits[16];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(value), 16).ptr;
        std::string text(digits, end);
        for (char& ch : text)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        put(gc, text);
    }
    void dxfString(int gc, const char* value) const override { put(gc, value); }
    void dxfString(int gc, const std::string& value) const override { put(gc, value); }

    // Hands the bytes not yet written to the file layer.
    void flush() const
    {
        if (!m_bytes.empty())
            m_files.write(m_bytes.data(), m_bytes.size());
        m_bytes.clear();
    }

private:
    // A real as DXF readers take it: fixed notation, at most nine decimals,
    // trailing zeros dropped but one decimal kept ("0.0", "250.0", "12.5").
    static std::string realText(double value)
    {
        // Not-a-number and infinity have no DXF form and become 0. Values below half of the ninth
        // decimal would round to zero anyway; setting them to 0 keeps a tiny negative from being
        // written as -0.0.
        if (!std::isfinite(value) || std::fabs(value) < 5e-10)
            value = 0;
        char digits[64];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 9).ptr;
        std::string text(digits, end);
        // The zero right after the point stops the loop: 12.500000000 becomes 12.5, and
        // 250.000000000 ends as 250.0.
        while (text.back() == '0' && text[text.size() - 2] != '.')
            text.pop_back();
        return text;
    }

    // A group: the code right-aligned in three places, then the value.
    void put(int gc, std::string_view value) const
    {
        const std::string code = std::to_string(gc);
        // Group 5 becomes two spaces and 5, group 70 one space and 70; codes of three or more
        // digits get no padding.
        if (code.size() < 3)
            m_bytes.append(3 - code.size(), ' ');
        m_bytes += code;
        m_bytes += '\n';
        m_bytes += value;
        m_bytes += '\n';
        // Checked after a whole group, so a code and its value stay together in one write.
        if (m_bytes.size() >= flushSize)
            flush();
    }

    FileLayer& m_files;
    // Mutable because dxflib declares its writing methods const, and they fill this buffer.
    mutable std::string m_bytes;
};

// The rectangle the entities cover (texts by their insertion points).
struct Extent {
    double left = 0, bottom = 0, right = 0, top = 0;
    // Until the first point the zeros above are no real position; without the flag they would pull
    // the origin into the extent. A drawing without entities keeps them.
    bool empty = true;

    void add(double x, double y)
    {
        if (empty) {
            left = right = x;
            bottom = top = y;
            empty = false;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

Extent extentOf(const CadDrawing& drawing)
{
    Extent extent;
    for (const CadDrawing::Line& line : drawing.lines()) {
        extent.add(line.x1, line.y1);
        extent.add(line.x2, line.y2);
    }
    for (const CadDrawing::Circle& circle : drawing.circles()) {
        extent.add(circle.cx - circle.radius, circle.cy - circle.radius);
        extent.add(circle.cx + circle.radius, circle.cy + circle.radius);
    }
    for (const CadDrawing::Polygon& polygon : drawing.polygons())
        for (const auto& [x, y] : polygon.corners)
            extent.add(x, y);
    for (const CadDrawing::Text& text : drawing.texts())
        extent.add(text.x, text.y);
    // Only the three defining points count; the ticks, the text and the extension lines' overrun
    // may lie outside the extent.
    for (const CadDrawing::Dimension& dimension : drawing.dimensions()) {
        extent.add(dimension.x1, dimension.y1);
        extent.add(dimension.x2, dimension.y2);
        extent.add(dimension.lineX, dimension.lineY);
    }
    return extent;
}

DL_Attributes onLayer(const std::string& layer)
{
    // Colour 256 and lineweight -1 are DXF's codes for taking the layer's own value, as BYLAYER is
    // for the linetype.
    return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0);
}

// The paper a plot of the drawing takes, as LibreCAD reads it: the paper
// limits in paper millimetres, the scale from model to paper and where
// the model's origin stands on the paper; the model-space limits are the
// sheet's.
void writeSheet(FileLayerWriter& out, const CadDrawing::Sheet& sheet)
{
    out.dxfString(9, "$LIMMIN");
    out.coord(10, sheet.left, sheet.bottom);
    out.dxfString(9, "$LIMMAX");
    // With the left edge at -1000, a width of 420 and scale 100, the right limit is -1000 + 42000
    // = 41000.
    out.coord(10, sheet.left + sheet.width * sheet.scale,
              sheet.bottom + sheet.height * sheet.scale);
    out.dxfString(9, "$PLIMMIN");
    out.coord(10, 0.0, 0.0);
    out.dxfString(9, "$PLIMMAX");
    out.coord(10, sheet.width, sheet.height);
    out.dxfString(9, "$PINSBASE");
    // For the same sheet 1000 / 100 = 10, so the model's origin stands 10 mm in from the paper's
    // left edge. The scale divides here and below, so it must not be zero.
    out.coord(10, -sheet.left / sheet.scale, -sheet.bottom / sheet.scale);
    out.dxfString(9, "$PSVPSCALE");
    out.dxfReal(40, 1 / sheet.scale);
}

// The dimension variables of the header, those of the dimension style,
// which readers such as LibreCAD take in place of the style's.
void writeDimensionVariables(FileLayerWriter& out, const CadDrawing::DimensionStyle& style)
{
    // The first pair spells out its type and the bare braces take it on, so a list holds one value
    // type only; the integers therefore have a loop of their own.
    for (const auto& [name, value] : {std::pair {"$DIMSCALE", 1.0},
                                      {"$DIMASZ", style.tickSize},
                                      {"$DIMTSZ", style.tickSize},
                                      {"$DIMEXO", style.extensionOffset},
                                      {"$DIMEXE", style.extensionBeyond},
                                      {"$DIMTXT", style.textHeight},
                                      {"$DIMGAP", style.textGap}}) {
        out.dxfString(9, name);
        out.dxfReal(40, value);
    }
    // Text above the line and turned with it, no decimals, decimal units; writeDimensionStyle
    // repeats these as groups 77, 73, 74, 271 and 277.
    for (const auto& [name, value] : {std::pair {"$DIMTAD", 1},
                                      {"$DIMTIH", 0},
                                      {"$DIMTOH", 0},
                                      {"$DIMDEC", 0},
                                      {"$DIMLUNIT", 2}}) {
        out.dxfString(9, name);
        out.dxfInt(70, value);
    }
}

void writeHeader(DL_Dxf& dxf, FileLayerWriter& out, const Extent& extent, const CadDrawing& drawing)
{
    // dxflib writes its first variables but leaves the section open, so the ones below join it and
    // sectionEnd has to close it.
    dxf.writeHeader(out);
    // Without a sheet the limits and paper variables are left out altogether rather than written
    // as zeros.
    if (drawing.sheet())
        writeSheet(out, *drawing.sheet());
    out.dxfString(9, "$EXTMIN");
    out.coord(10, extent.left, extent.bottom);
    out.dxfString(9, "$EXTMAX");
    out.coord(10, extent.right, extent.top);
    out.dxfString(9, "$INSUNITS");
    out.dxfInt(70, 4); // millimetres
    out.dxfString(9, "$MEASUREMENT");
    out.dxfInt(70, 1); // metric
    out.dxfString(9, "$DWGCODEPAGE");
    out.dxfString(3, "ANSI_1252");
    out.dxfString(9, "$TEXTSTYLE");
    out.dxfString(7, std::string(textStyle));
    out.dxfString(9, "$LTSCALE");
    out.dxfReal(40, 1.0);
    out.dxfString(9, "$LWDISPLAY"); // lineweights shown on screen
    out.dxfInt(290, 1);
    out.dxfString(9, "$DIMSTYLE");
    out.dxfString(2, "Standard");
    writeDimensionVariables(out, drawing.dimensionStyle());
    out.sectionEnd();
}

// The active viewport, showing the whole drawing with a margin; dxflib's
// own shows an A4 sheet at the origin.
void writeViewport(FileLayerWriter& out, const Extent& extent)
{
    // The floor of 1 keeps a drawing that is a single point or a straight horizontal line from
    // giving a zero height, which divides below. An extent of 200 by 100 gives a height of 110 and
    // an aspect of 220 / 110 = 2.
    const double width = std::max(extent.right - extent.left, 1.0) * 1.1;
    const double height = std::max(extent.top - extent.bottom, 1.0) * 1.1;
    out.table("VPORT", 1, 8);
    out.dxfString(0, "VPORT");
    out.handle();
    out.dxfString(100, "AcDbSymbolTableRecord");
    out.dxfString(100, "AcDbViewportTableRecord");
    out.dxfString(2, "*Active");
    out.dxfInt(70, 0);
    for (const auto& [code, value] : {std::pair {10, 0.0},
                                      {20, 0.0},
                                      {11, 1.0},
                                      {21, 1.0},
                                      {12, (extent.left + extent.right) / 2},
                                      {22, (extent.bottom + extent.top) / 2},
                                      {13, 0.0},
                                      {23, 0.0},
                                      {14, 10.0},
                                      {24, 10.0},
                                      {15, 10.0},
                                      {25, 10.0},
                                      {16, 0.0},
                                      {26, 0.0},
                                      {36, 1.0},
                                      {17, 0.0},
                                      {27, 0.0},
                                      {37, 0.0},
                                      {40, height},
                                      {41, width / height},
                                      {42, 50.0},
                                      {43, 0.0},
                                      {44, 0.0},
                                      {50, 0.0},
                                      {51, 0.0}})
        out.dxfReal(code, value);
    for (const auto& [code, value] : {std::pair {71, 0},
                                      {72, 100},
                                      {73, 1},
                                      {74, 3},
                                      {75, 1},
                                      {76, 1},
                                      {77, 0},
                                      {78, 0},
                                      {281, 0},
                                      {65, 1}})
        out.dxfInt(code, value);
    for (const auto& [code, value] : {std::pair {110, 0.0},
                                      {120, 0.0},
                                      {130, 0.0},
                                      {111, 1.0},
                                      {121, 0.0},
                                      {131, 0.0},
                                      {112, 0.0},
                                      {122, 1.0},
                                      {132, 0.0}})
        out.dxfReal(code, value);
    out.dxfInt(79, 0);
    out.dxfReal(146, 0.0);
    out.tableEnd();
}

// A solid hatch of one loop of count edges, edge(i) writing edge i. The
// edges are written as they are made: dxflib leaves a line edge's arc
// fields unset, so an edge is never copied.
template <typename WriteEdge>
void writeSolidHatch(DL_Dxf& dxf, FileLayerWriter& out, const std::string& layer, int count,
                     const WriteEdge& edge)
{
    const DL_HatchData hatch(1, true, 1.0, 0.0, "SOLID");
    const DL_Attributes attributes = onLayer(layer);
    // The hatch is written in halves with the loop between them, and the loop's own two halves
    // enclose the edges, so these steps must keep their order. The edge callback has to write
    // exactly one edge per call, as the count is announced beforehand.
    dxf.writeHatch1(out, hatch, attributes);
    const DL_HatchLoopData loop(count);
    dxf.writeHatchLoop1(out, loop);
    for (int i = 0; i < count; ++i)
        edge(i);
    dxf.writeHatchLoop2(out, loop);
    dxf.writeHatch2(out, hatch, attributes);
}

void writePolygon(DL_Dxf& dxf, FileLayerWriter& out, const CadDrawing::Polygon& polygon)
{
    const auto& corners = polygon.corners;
    // Flag 1 closes the polyline, so the last corner joins the first without being repeated.
    dxf.writePolyline(out, DL_PolylineData(static_cast<int>(corners.size()), 0, 0, 1),
                      onLayer(polygon.layer));
    for (const auto& [x, y] : corners)
        dxf.writeVertex(out, DL_VertexData(x, y, 0, 0));
    dxf.writePolylineEnd(out);
    if (!polygon.filled)
        return;
    writeSolidHatch(dxf, out, polygon.layer, static_cast<int>(corners.size()), [&](int i) {
        const auto& [x1, y1] = corners[static_cast<size_t>(i)];
        // The remainder brings the last edge back to the start: with four corners, edge 3 runs
        // from corner 3 to corner 0. Without corners the count is 0 and this is not reached.
        const auto& [x2, y2] = corners[(static_cast<size_t>(i) + 1) % corners.size()];
        dxf.writeHatchEdge(out, DL_HatchEdgeData(x1, y1, x2, y2));
    });
}

void writeCircle(DL_Dxf& dxf, FileLayerWriter& out, const CadDrawing::Circle& circle)
{
    dxf.writeCircle(out, DL_CircleData(circle.cx, circle.cy, 0, circle.radius),
                    onLayer(circle.layer));
    if (!circle.filled)
        return;
    writeSolidHatch(dxf, out, circle.layer, 1, [&](int) {
        dxf.writeHatchEdge(
            out, DL_HatchEdgeData(circle.cx, circle.cy, circle.radius, 0, fullTurn, true));
    });
}

void writeText(DL_Dxf& dxf, FileLayerWriter& out, const CadDrawing::Text& text,
               const DL_Attributes& attributes)
{
    const int hJust = text.hAlign == TextHAlign::left ? 0
        : text.hAlign == TextHAlign::centre           ? 1
                                                      : 2;
    // Code 1 is DXF's bottom alignment, which TextVAlign does not offer, hence the jump from 0 to
    // 2.
    const int vJust = text.vAlign == TextVAlign::baseline ? 0
        : text.vAlign == TextVAlign::middle               ? 2
                                                          : 3;
    // The point is given twice because DXF places a text that is not left and baseline aligned by
    // its second, alignment point. dxflib takes the angle in radians, while the drawing holds
    // degrees.
    dxf.writeText(out,
                  DL_TextData(text.x, text.y, 0, text.x, text.y, 0, text.height, 1.0, 0, hJust,
                              vJust, dxfText(text.text),
                              text.style.empty() ? std::string(textStyle) : text.style,
                              text.angle * std::numbers::pi / 180),
                  attributes);
}

// The name of the block that draws dimension i (0-based).
std::string dimensionBlock(size_t i)
{
    // The block record, the block and the dimension entity each call this with the same index, so
    // dimension 0 is *D1 in all three places.
    return "*D" + std::to_string(i + 1);
}

DL_Attributes byBlock()
{
    // Colour 0 and lineweight -2 mean by block: the strokes take their look from the dimension
    // entity that shows the block. That entity states no colour or lineweight, so its layer
    // decides in the end.
    return DL_Attributes("0", 0, -2, "BYBLOCK", 1.0);
}

// The one dimension style, "Standard": the drawing's text height in the
// text style whose record's handle is textStyleHandle (dxflib's own
// dimension style leaves it unset, and the file would then differ from
// run to run), ticks in place of arrows, the text above the line and
// aligned with it, whole millimetres.
void writeDimensionStyle(FileLayerWriter& out, const CadDrawing::DimensionStyle& style,
                         unsigned long textStyleHandle)
{
    out.dxfString(0, "TABLE");
    out.dxfString(2, "DIMSTYLE");
    out.dxfHex(5, 0xA);
    out.dxfString(100, "AcDbSymbolTable");
    out.dxfInt(70, 1);
    out.dxfString(100, "AcDbDimStyleTable");
    out.dxfInt(71, 0);
    out.dxfString(0, "DIMSTYLE");
    // A dimension style record carries its handle in group 105, not in the usual 5.
    out.dxfHex(105, 0x27);
    out.dxfString(100, "AcDbSymbolTableRecord");
    out.dxfString(100, "AcDbDimStyleTableRecord");
    out.dxfString(2, "Standard");
    out.dxfInt(70, 0);
    // These repeat the header's dimension variables: 41 is $DIMASZ, 42 $DIMEXO, 44 $DIMEXE, 140
    // $DIMTXT, 142 $DIMTSZ and 147 $DIMGAP. A change to one list belongs in the other too, or
    // readers of the header and of the style would draw dimensions differently. A tick size above
    // zero in 142 is what replaces the arrows.
    for (const auto& [code, value] : {std::pair {40, 1.0},
                                      {41, style.tickSize},
                                      {42, style.extensionOffset},
                                      {43, style.textHeight * 1.5},
                                      {44, style.extensionBeyond},
                                      {140, style.textHeight},
                                      {141, 0.0},
                                      {142, style.tickSize},
                                      {147, style.textGap}})
        out.dxfReal(code, value);
    for (const auto& [code, value] :
         {std::pair {73, 0}, {74, 0}, {77, 1}, {78, 8}, {271, 0}, {272, 0}, {277, 2}, {278, 46}})
        out.dxfInt(code, value);
    out.dxfHex(340, static_cast<int>(textStyleHandle));
    out.dxfString(0, "ENDTAB");
}

// The geometry of each of the drawing's dimensions, in their order.
std::vector<DimensionGeometry> dimensionGeometries(const CadDrawing& drawing)
{
    // Worked out once and shared by blocks and entities, so that the text point and line end
    // stated by an entity match the strokes in its block.
    std::vector<DimensionGeometry> geometries;
    geometries.reserve(drawing.dimensions().size());
    for (const CadDrawing::Dimension& dimension : drawing.dimensions())
        geometries.push_back(dimensionGeometry(dimension, drawing.dimensionStyle()));
    return geometries;
}

void writeDimensionBlocks(DL_Dxf& dxf, FileLayerWriter& out,
                          const std::vector<DimensionGeometry>& geometries)
{
    for (size_t i = 0; i < geometries.size(); ++i) {
        const std::string name = dimensionBlock(i);
        // Flag 1 marks an anonymous block. Its base point is the origin, so the geometry keeps its
        // model coordinates.
        dxf.writeBlock(out, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
        const DimensionGeometry& geometry = geometries[i];
        for (const CadDrawing::Line& line : geometry.lines)
            dxf.writeLine(out, DL_LineData(line.x1, line.y1, 0, line.x2, line.y2, 0), byBlock());
        writeText(dxf, out, geometry.text, byBlock());
        dxf.writeEndBlock(out, name);
    }
}

// A rotated linear dimension of the geometry given, drawn by block i.
void writeDimension(FileLayerWriter& out, const CadDrawing::Dimension& dimension,
                    const DimensionGeometry& geometry, size_t i)
{
    out.dxfString(0, "DIMENSION");
    out.handle();
    out.dxfString(100, "AcDbEntity");
    out.dxfString(8, dimension.layer);
    out.dxfString(100, "AcDbDimension");
    out.dxfString(2, dimensionBlock(i));
    out.coord(10, geometry.endX, geometry.endY);
    out.coord(11, geometry.text.x, geometry.text.y);
    // Rotated, its block drawn for it alone, its text where the drawing put it.
    out.dxfInt(70, 32 + (dimension.textShift != 0 ? 128 : 0));
    out.dxfInt(71, 5); // the text's middle at its point
    // The unrounded distance: a length of 1234.6 is stated here as 1234.6, while the text in the
    // block reads 1235.
    out.dxfReal(42, dimension.measurement());
    out.dxfString(3, "Standard");
    out.dxfString(100, "AcDbAlignedDimension");
    out.coord(13, dimension.x1, dimension.y1);
    out.coord(14, dimension.x2, dimension.y2);
    out.dxfReal(50, dimension.angle);
    out.dxfString(100, "AcDbRotatedDimension");
}

void writeTables(DL_Dxf& dxf, FileLayerWriter& out, const CadDrawing& drawing, const Extent& extent)
{
    out.sectionTables();
    writeViewport(out, extent);
    // Three more than the drawing's own, for BYBLOCK, BYLAYER and CONTINUOUS below; a further
    // built-in record has to raise this number.
    out.tableLinetypes(static_cast<int>(drawing.linetypes().size()) + 3);
    dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    for (const CadDrawing::Linetype& linetype : drawing.linetypes()) {
        // Copied because dxflib takes a pointer to doubles that are not const. The total length
        // counts gaps as positive too: {6, -3} gives 9.
        std::vector<double> pattern = linetype.pattern;
        double length = 0;
        for (const double piece : pattern)
            length += std::fabs(piece);
        dxf.writeLinetype(out,
                          DL_LinetypeData(linetype.name, linetype.description, 0,
                                          static_cast<int>(pattern.size()), length,
                                          pattern.data()));
    }
    out.tableEnd();
    out.tableLayers(static_cast<int>(drawing.layers().size()) + 1);
    // Layer 0 is written whatever the drawing holds, since DXF expects it and the dimension blocks
    // draw on it; lineweight -3 is the default one.
    dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", 7, -3, "CONTINUOUS", 1.0));
    for (const CadDrawing::Layer& layer : drawing.layers())
        dxf.writeLayer(out, DL_LayerData(layer.name, 0),
                       DL_Attributes("", layer.colour, layer.lineweight, layer.linetype, 1.0));
    out.tableEnd();
    out.tableStyle(static_cast<int>(drawing.textStyles().size()) + 1);
    // The dimensions' text style by its record's handle: the standard
    // style's unless the dimension style names one of the drawing's.
    unsigned long dimensionTextHandle = out.getNextHandle();
    // Fixed height 0 lets each text state its own height, whereas the drawing's styles below carry
    // theirs.
    dxf.writeStyle(out, DL_StyleData(std::string(textStyle), 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    for (const CadDrawing::TextStyle& style : drawing.textStyles()) {
        // getNextHandle only looks at the number that the next record will take, so it has to be
        // read straight before writeStyle. Names are unique in the drawing, so at most one style
        // matches; with no match the standard style's handle stays.
        if (style.name == drawing.dimensionStyle().textStyle)
            dimensionTextHandle = out.getNextHandle();
        dxf.writeStyle(
            out,
            DL_StyleData(style.name, 0, style.height, 1.0, 0.0, 0, style.height, style.font, ""));
    }
    out.tableEnd();
    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    writeDimensionStyle(out, drawing.dimensionStyle(), dimensionTextHandle);
    // Opens the block record table with the model and paper space records and leaves it open for
    // the dimensions' records.
    dxf.writeBlockRecord(out);
    for (size_t i = 0; i < drawing.dimensions().size(); ++i)
        dxf.writeBlockRecord(out, dimensionBlock(i));
    out.tableEnd();
    out.sectionEnd();
}

void writeBlocks(DL_Dxf& dxf, FileLayerWriter& out,
                 const std::vector<DimensionGeometry>& dimensions)
{
    out.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(out, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(out, name);
    }
    writeDimensionBlocks(dxf, out, dimensions);
    out.sectionEnd();
}

void writeEntities(DL_Dxf& dxf, FileLayerWriter& out, const CadDrawing& drawing,
                   const std::vector<DimensionGeometry>& dimensions)
{
    out.sectionEntities();
    // Grouped by kind, so a filled circle comes after the lines and polygons even when it was
    // added first.
    for (const CadDrawing::Line& line : drawing.lines())
        dxf.writeLine(out, DL_LineData(line.x1, line.y1, 0, line.x2, line.y2, 0),
                      onLayer(line.layer));
    for (const CadDrawing::Polygon& polygon : drawing.polygons())
        writePolygon(dxf, out, polygon);
    for (const CadDrawing::Circle& circle : drawing.circles())
        writeCircle(dxf, out, circle);
    for (const CadDrawing::Text& text : drawing.texts())
        writeText(dxf, out, text, onLayer(text.layer));
    for (size_t i = 0; i < drawing.dimensions().size(); ++i)
        writeDimension(out, drawing.dimensions()[i], dimensions[i], i);
    out.sectionEnd();
}

// Writes a dictionary object whose entries are pairs of a name and the handle it leads to. Owner 0
// is for the root, which nothing owns; an empty list is allowed and used for the groups.
void dictionary(FileLayerWriter& out, int handle, int owner,
                std::initializer_list<std::pair<const char*, int>> entries)
{
    out.dxfString(0, "DICTIONARY");
    out.dxfHex(5, handle);
    out.dxfHex(330, owner);
    out.dxfString(100, "AcDbDictionary");
    out.dxfInt(281, 1);
    for (const auto& [name, entry] : entries) {
        out.dxfString(3, name);
        out.dxfHex(350, entry);
    }
}

// The handles that dxflib gives the block records and that the layouts
// and dictionaries below take.
namespace handle {
constexpr int rootDictionary = 0xC;
constexpr int groupDictionary = 0xD;
constexpr int layoutDictionary = 0x1A;
constexpr int paperSpaceRecord = 0x1B;
constexpr int layout1 = 0x1E;
constexpr int modelSpaceRecord = 0x1F;
constexpr int model = 0x22;
constexpr int paperSpace0Record = 0x23;
constexpr int layout2 = 0x26;
} // namespace handle

// Writes one layout; order 0 means model space, which changes the plot settings below, and the
// paper layouts follow from 1. Codes 70 and 330 each occur twice, and their place among the
// subclass markers decides what they mean, so the lines cannot be reordered freely.
void layout(FileLayerWriter& out, int handle, const char* name, int order, int blockRecord)
{
    out.dxfString(0, "LAYOUT");
    out.dxfHex(5, handle);
    // Here handle is the namespace, although the parameter has the same name: a name before :: is
    // looked up among namespaces and types, not variables.
    out.dxfHex(330, handle::layoutDictionary);
    out.dxfString(100, "AcDbPlotSettings");
    out.dxfString(1, "");
    out.dxfString(2, "none_device");
    out.dxfString(4, "");
    out.dxfString(6, "");
    for (int code = 40; code <= 49; ++code)
        out.dxfReal(code, 0.0);
    for (const auto& [code, value] : {std::pair {140, 0.0}, {141, 0.0}, {142, 1.0}, {143, 1.0}})
        out.dxfReal(code, value);
    const bool isModel = order == 0;
    out.dxfInt(70, isModel ? 1712 : 688);
    out.dxfInt(72, 0);
    out.dxfInt(73, 0);
    out.dxfInt(74, isModel ? 0 : 5);
    out.dxfString(7, "");
    out.dxfInt(75, isModel ? 0 : 16);
    out.dxfReal(147, 1.0);
    out.dxfReal(148, 0.0);
    out.dxfReal(149, 0.0);
    out.dxfString(100, "AcDbLayout");
    out.dxfString(1, name);
    out.dxfInt(70, 1);
    out.dxfInt(71, order);
    // The limits of 420 by 297 are the same for each layout and do not follow the drawing's sheet,
    // which the header states instead.
    for (const auto& [code, value] :
         {std::pair {10, 0.0}, {20, 0.0},  {11, 420.0}, {21, 297.0}, {12, 0.0}, {22, 0.0},
          {32, 0.0},           {14, 0.0},  {24, 0.0},   {34, 0.0},   {15, 0.0}, {25, 0.0},
          {35, 0.0},           {146, 0.0}, {13, 0.0},   {23, 0.0},   {33, 0.0}, {16, 1.0},
          {26, 0.0},           {36, 0.0},  {17, 0.0},   {27, 1.0},   {37, 0.0}})
        out.dxfReal(code, value);
    out.dxfInt(76, 0);
    out.dxfHex(330, blockRecord);
}

// The objects every AutoCAD 2000 drawing holds: the root dictionary, the
// group and layout dictionaries and a layout per block record, each naming
// its owner (dxflib's own objects leave the owners out).
void writeObjects(FileLayerWriter& out)
{
    out.section("OBJECTS");
    // The root has to be the first object of the section; its two entries lead to the dictionaries
    // that follow.
    dictionary(
        out, handle::rootDictionary, 0,
        {{"ACAD_GROUP", handle::groupDictionary}, {"ACAD_LAYOUT", handle::layoutDictionary}});
    dictionary(out, handle::groupDictionary, handle::rootDictionary, {});
    dictionary(
        out, handle::layoutDictionary, handle::rootDictionary,
        {{"Layout1", handle::layout1}, {"Layout2", handle::layout2}, {"Model", handle::model}});
    layout(out, handle::model, "Model", 0, handle::modelSpaceRecord);
    layout(out, handle::layout1, "Layout1", 1, handle::paperSpaceRecord);
    layout(out, handle::layout2, "Layout2", 2, handle::paperSpace0Record);
    out.sectionEnd();
}

} // namespace

void saveDxf(const CadDrawing& drawing, const std::string& path, FileLayer& files)
{
    writeInPlace(files, path, [&] {
        DL_Dxf dxf;
        FileLayerWriter out(files);
        const Extent extent = extentOf(drawing);
        writeHeader(dxf, out, extent, drawing);
        writeTables(dxf, out, drawing, extent);
        const std::vector<DimensionGeometry> dimensions = dimensionGeometries(drawing);
        writeBlocks(dxf, out, dimensions);
        writeEntities(dxf, out, drawing, dimensions);
        writeObjects(out);
        out.dxfEOF();
        // The writer does not flush when destroyed, so without this the tail, up to 65535 bytes,
        // would be lost.
        out.flush();
    });
}
