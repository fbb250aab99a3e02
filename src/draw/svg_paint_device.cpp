/*
 * Translates what a QPainter does into SVG text. The painter reports state changes to updateState,
 * which keeps copies of pen, brush and transform; the draw methods then append elements carrying
 * that state to one growing string. document puts the root element around that string and changes
 * nothing, while metric gives the painter the size and resolution it works with.
 */
#include "draw/svg_paint_device.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <cstdio>

namespace {

constexpr int dotsPerInch = 96;

// A number as SVG takes it: at most four decimals, without trailing zeros.
std::string number(qreal value)
{
    char text[32];
    // A tiny negative value becomes 0.0 first, since -0.00004 would otherwise print as "-0.0000"
    // and be trimmed to "-0".
    std::snprintf(text, sizeof text, "%.4f", std::abs(value) < 5e-5 ? 0.0 : value);
    std::string result = text;
    // The decimal point stops the loop: "100.0000" shrinks to "100." and then to "100", not to
    // "1".
    while (result.back() == '0')
        result.pop_back();
    if (result.back() == '.')
        result.pop_back();
    return result;
}

std::string colour(const QColor& c)
{
    // Room for seven characters and the terminating zero, as in "#ff8000"; alpha is not written.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red(), c.green(), c.blue());
    return text;
}

// The text with the five characters XML reserves written as entities.
std::string escaped(const QString& text)
{
    std::string out;
    // Going byte by byte is sound in UTF-8: the bytes of a multi-byte character are all 0x80 or
    // above, so none can match a reserved character.
    for (const char ch : text.toStdString()) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

// Writes each drawing call as one element with the state it is drawn in.
class SvgPaintDevice::Engine : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass shapes on with the transform as separate state,
    // instead of emulating what an engine lacks. That is why each element has to carry the
    // transform itself.
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Only the flagged parts have changed; the others keep the value copied earlier, so the
        // three members together mirror the painter's state.
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // The base class converts integer rectangles to QRectF and calls this overload, so one
        // version serves both.
        for (int i = 0; i < count; ++i)
            element("rect",
                    "x=\"" + number(rects[i].x()) + "\" y=\"" + number(rects[i].y()) + "\" width=\""
                        + number(rects[i].width()) + "\" height=\"" + number(rects[i].height())
                        + "\"",
                    true);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        // A line has no inside, so it gets fill "none" whatever the brush is.
        for (int i = 0; i < count; ++i)
            element("line",
                    "x1=\"" + number(lines[i].x1()) + "\" y1=\"" + number(lines[i].y1())
                        + "\" x2=\"" + number(lines[i].x2()) + "\" y2=\"" + number(lines[i].y2())
                        + "\"",
                    false);
    }

    void drawEllipse(const QRectF& r) override
    {
        // Qt gives the bounding box, SVG wants centre and radii: a box at 10,20 of 30 x 40 becomes
        // cx 25, cy 40, rx 15, ry 20.
        element("ellipse",
                "cx=\"" + number(r.center().x()) + "\" cy=\"" + number(r.center().y()) + "\" rx=\""
                    + number(r.width() / 2) + "\" ry=\"" + number(r.height() / 2) + "\"",
                true);
    }

    void drawPath(const QPainterPath& path) override
    {
        std::string d;
        // Qt stores a curve as three elements, and only the first is a curve-to. The two that
        // follow get no letter, so that they read as further points of the same C: "M0,0 C1,2 3,4
        // 5,6".
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const char* command = e.isMoveTo() ? "M"
                : e.isLineTo()                 ? "L"
                : e.isCurveTo()                ? "C"
                                               : "";
            d += std::string(d.empty() ? "" : " ") + command + number(e.x) + "," + number(e.y);
        }
        element("path", "d=\"" + d + "\"", true);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i > 0 ? " " : "") + number(points[i].x()) + "," + number(points[i].y());
        // A polyline stays open and unfilled; the other modes are closed shapes that take the
        // brush.
        element(mode == PolylineMode ? "polyline" : "polygon", "points=\"" + list + "\"",
                mode != PolylineMode);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }

    // The text at its baseline point, in the font's family and pixel size
    // and the pen's colour.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QFont font = item.font();
        // pixelSize() is -1 for a font set in points, which is then converted: 8.25 points give
        // 8.25 * 96 / 72 = 11 pixels.
        const qreal size =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dotsPerInch / 72;
        // SVG paints glyphs with the fill, so the pen's colour goes there and the brush plays no
        // part. xml:space keeps runs of blanks from collapsing to one.
        m_body += "<text x=\"" + number(p.x()) + "\" y=\"" + number(p.y()) + "\" font-family=\""
            + escaped(font.family()) + "\" font-size=\"" + number(size) + "\" fill=\""
            + colour(m_pen.color()) + "\"" + transform() + " xml:space=\"preserve\">"
            + escaped(item.text()) + "</text>\n";
    }

    const std::string& body() const { return m_body; }

private:
    // One element with the fill (for a shape that has one) and stroke of the state.
    void element(const char* name, const std::string& geometry, bool filled)
    {
        // "none" must be written out, because SVG fills a shape black when the attribute is
        // absent.
        m_body += "<" + std::string(name) + " " + geometry + " fill=\""
            + (filled && m_brush.style() != Qt::NoBrush ? colour(m_brush.color()) : "none") + "\""
            + stroke() + transform() + "/>\n";
    }

    std::string stroke() const
    {
        // Without the attribute SVG draws no outline, which is what NoPen means.
        if (m_pen.style() == Qt::NoPen)
            return "";
        // Width 0 is Qt's one-pixel cosmetic pen, whereas a stroke-width of 0 would draw nothing
        // in SVG.
        const qreal width = m_pen.widthF() > 0 ? m_pen.widthF() : 1;
        std::string text = " stroke=\"" + colour(m_pen.color()) + "\" stroke-width=\""
            + number(width) + "\" stroke-linecap=\""
            + (m_pen.capStyle() == Qt::FlatCap        ? "butt"
                   : m_pen.capStyle() == Qt::RoundCap ? "round"
                                                      : "square")
            + "\"";
        if (m_pen.style() != Qt::SolidLine) {
            std::string dashes;
            // Qt counts dashes in pen widths, SVG in user units: the pattern 3,3 with a pen 2 wide
            // becomes 6,6.
            for (const qreal dash : m_pen.dashPattern())
                dashes += (dashes.empty() ? "" : ",") + number(dash * width);
            text += " stroke-dasharray=\"" + dashes + "\"";
        }
        return text;
    }

    std::string transform() const
    {
        if (m_transform.isIdentity())
            return "";
        const QTransform& t = m_transform;
        // SVG's matrix takes its six values in this same order, so a shift by (5, 7) alone reads
        // matrix(1,0,0,1,5,7).
        return " transform=\"matrix(" + number(t.m11()) + "," + number(t.m12()) + ","
            + number(t.m21()) + "," + number(t.m22()) + "," + number(t.dx()) + "," + number(t.dy())
            + ")\"";
    }

    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    // Grows with each element and is never emptied: a second painter on the same device adds to
    // the first one's drawing, and a fresh document needs a new device.
    std::string m_body;
};

SvgPaintDevice::SvgPaintDevice(int width, int height)
    : m_engine(std::make_unique<Engine>()),
      m_width(width),
      m_height(height)
{
}

// Defined here because unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine* SvgPaintDevice::paintEngine() const
{
    // The device keeps ownership; callers must not delete the engine or use it after the device is
    // gone.
    return m_engine.get();
}

std::string SvgPaintDevice::document() const
{
    const std::string w = std::to_string(m_width);
    const std::string h = std::to_string(m_height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" + m_engine->body()
        + "</svg>\n";
}

int SvgPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmWidthMM:
        // An inch is 25.4 mm, kept in whole numbers by scaling both sides by ten: 960 pixels give
        // 960 * 254 / 960 = 254 mm. Fractions are cut off.
        return m_width * 254 / (dotsPerInch * 10);
    case PdmHeightMM:
        return m_height * 254 / (dotsPerInch * 10);
    case PdmNumColors:
        return 0xffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The ratio 1 in Qt's fixed-point form, which this metric is expected to return.
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
