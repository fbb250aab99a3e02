#include "draw/raster_surface.h"

#include "draw/raster_surface_image.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// 96 dots per inch in dots per metre.
constexpr int dotsPerMetre = 3780;
// Laid-out texts and widths kept per surface before the caches start afresh.
constexpr qsizetype cachedTexts = 4096;
// A dotted line is three pixels on, three off.
constexpr int dotRun = 3;
// PNG "quality" sets the zlib level (0 smallest, 100 fastest). The pictures
// are mostly white, so a fast level costs little in size and saves seconds
// on a large plan.
constexpr int pngQuality = 80;

int toPixel(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// Arial at a pixel size (the em height); Liberation Sans shares its metrics.
QFont arialFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

struct RasterSurface::Impl {
    QImage image;
    int scale = 1;  // image pixels to one surface pixel, each way
    Rgb colour;
    float fontPoints = 8.25f;
    QFont font = arialFont(11);
    LineStyle style = LineStyle::solid;

    // Laying a text out costs far more than drawing it, and the same texts
    // come again and again (the row detail view draws the same figures on
    // every change), so fonts, widths and laid-out texts are kept, keyed by
    // the font's pixel size and the text.
    std::map<int, QFont> fonts;
    std::unordered_map<std::string, qreal> widths;
    std::unordered_map<std::string, QStaticText> laidOut;

    // One painter serves all drawing until the image is read or changed
    // directly (pixels, fill, PNG, resize): opening a painter per primitive
    // costs more than most primitives.
    std::unique_ptr<QPainter> openPainter;

    // The open painter, with no transform; null when the image is empty.
    QPainter* painter()
    {
        if (image.isNull())
            return nullptr;
        if (!openPainter)
            openPainter = std::make_unique<QPainter>(&image);
        openPainter->resetTransform();
        return openPainter.get();
    }

    void endPainting() { openPainter.reset(); }

    const QFont& fontOfSize(int pixelSize)
    {
        auto it = fonts.find(pixelSize);
        if (it == fonts.end())
            it = fonts.emplace(pixelSize, arialFont(pixelSize)).first;
        return it->second;
    }

    static std::string cacheKey(const std::string& text, const QFont& textFont)
    {
        return std::to_string(textFont.pixelSize()) + '\n' + text;
    }

    qreal widthOf(const std::string& text)
    {
        std::string key = cacheKey(text, font);
        const auto it = widths.find(key);
        if (it != widths.end())
            return it->second;
        if (widths.size() >= cachedTexts)
            widths.clear();
        const qreal width = QFontMetricsF(font, &image).horizontalAdvance(QString::fromStdString(text));
        widths.emplace(std::move(key), width);
        return width;
    }

    // The text laid out in plain text, as QPainter::drawText lays it out.
    const QStaticText& laidOutText(const std::string& text, const QFont& textFont)
    {
        std::string key = cacheKey(text, textFont);
        auto it = laidOut.find(key);
        if (it == laidOut.end()) {
            if (laidOut.size() >= cachedTexts)
                laidOut.clear();
            QStaticText staticText(QString::fromStdString(text));
            staticText.setTextFormat(Qt::PlainText);
            staticText.prepare(QTransform(), textFont);
            it = laidOut.emplace(std::move(key), staticText).first;
        }
        return it->second;
    }

    void makeImage(int width, int height)
    {
        endPainting();
        image = QImage(std::max(0, width) * scale, std::max(0, height) * scale, QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        // A painter draws on it in surface pixels.
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
    }

    int width() const { return image.width() / scale; }
    int height() const { return image.height() / scale; }

    bool inside(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width() && y < height();
    }

    void setPixel(int x, int y)
    {
        if (!inside(x, y))
            return;
        endPainting();
        const QRgb value = toQColor(colour).rgb();
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                image.setPixel(x * scale + dx, y * scale + dy, value);
    }

    // Fills the pixels left..right, top..bottom inclusive, clipped to the image.
    void fillArea(int left, int top, int right, int bottom)
    {
        if (QPainter* painter = this->painter())
            painter->fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), toQColor(colour));
    }

    QPen pen() const
    {
        QPen result(toQColor(colour));
        result.setWidth(1);
        result.setCosmetic(true);
        if (style == LineStyle::dotted)
            result.setDashPattern({static_cast<qreal>(dotRun), static_cast<qreal>(dotRun)});
        return result;
    }

    // Whether a text of this size placed at (x, y), turned by any angle about
    // that point, may touch the image: it lies within width + height of the
    // point. Texts that cannot (the cells of a long candidate list below the
    // drawing area) are not drawn at all, which leaves the same pixels.
    bool mayReach(float x, float y, QSizeF size) const
    {
        const qreal reach = size.width() + size.height() + 1;
        return x + reach >= 0 && y + reach >= 0 && x - reach <= width() && y - reach <= height();
    }

    void drawText(float x, float y, const std::string& text, const QFont& textFont, int escapement)
    {
        QPainter* painter = this->painter();
        if (painter == nullptr || text.empty())
            return;
        const QStaticText& laidOutText = this->laidOutText(text, textFont);
        if (!mayReach(x, y, laidOutText.size()))
            return;
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        painter->setFont(textFont);
        painter->setPen(toQColor(colour));
        painter->translate(x, y);
        // Device escapement turns counter-clockwise; the image's y runs down.
        painter->rotate(-escapement / 10.0);
        // A static text stands with its top-left corner at the point, its
        // baseline one ascent lower.
        painter->drawStaticText(QPointF(0, 0), laidOutText);
    }
};

RasterSurface::RasterSurface(int width, int height, int scale) : m_impl(std::make_unique<Impl>())
{
    m_impl->scale = std::max(1, scale);
    m_impl->makeImage(width, height);
}

RasterSurface::~RasterSurface() = default;

void RasterSurface::resize(int width, int height)
{
    m_impl->makeImage(width, height);
}

int RasterSurface::width() const
{
    return m_impl->width();
}

int RasterSurface::height() const
{
    return m_impl->height();
}

void RasterSurface::clear()
{
    m_impl->endPainting();
    m_impl->image.fill(Qt::white);
}

void RasterSurface::setForeColor(Rgb colour)
{
    m_impl->colour = colour;
}

Rgb RasterSurface::foreColor() const
{
    return m_impl->colour;
}

void RasterSurface::setFontSize(float points)
{
    m_impl->fontPoints = points;
    m_impl->font = m_impl->fontOfSize(toPixel(points * 4.0f / 3.0f));
}

float RasterSurface::fontSize() const
{
    return m_impl->fontPoints;
}

float RasterSurface::textWidth(const std::string& text) const
{
    return static_cast<float>(m_impl->widthOf(text));
}

void RasterSurface::print(float x, float y, const std::string& text)
{
    m_impl->drawText(x, y, text, m_impl->font, 0);
}

void RasterSurface::printTurned(float x, float y, const std::string& text, int pixelHeight,
                                int escapement)
{
    m_impl->drawText(x, y, text, m_impl->fontOfSize(pixelHeight), escapement);
}

void RasterSurface::box(float x1, float y1, float x2, float y2, bool filled)
{
    const int left = std::min(toPixel(x1), toPixel(x2));
    const int right = std::max(toPixel(x1), toPixel(x2));
    const int top = std::min(toPixel(y1), toPixel(y2));
    const int bottom = std::max(toPixel(y1), toPixel(y2));
    if (filled) {
        m_impl->fillArea(left, top, right, bottom);
        return;
    }
    m_impl->fillArea(left, top, right, top);
    m_impl->fillArea(left, bottom, right, bottom);
    m_impl->fillArea(left, top, left, bottom);
    m_impl->fillArea(right, top, right, bottom);
}

void RasterSurface::circle(float cx, float cy, float radius, bool filled)
{
    QPainter* painter = m_impl->painter();
    if (painter == nullptr)
        return;
    QPen pen(toQColor(m_impl->colour));
    pen.setCosmetic(true);
    painter->setPen(pen);
    if (filled)
        painter->setBrush(toQColor(m_impl->colour));
    else
        painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QPointF(cx, cy), radius, radius);
}

void RasterSurface::setLineStyle(LineStyle style)
{
    m_impl->style = style;
}

void RasterSurface::line(int x1, int y1, int x2, int y2)
{
    // Bresenham's walk from the start point, stopping before the end point.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (int n = 0; x != x2 || y != y2; ++n) {
        if (m_impl->style == LineStyle::solid || (n / dotRun) % 2 == 0)
            m_impl->setPixel(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void RasterSurface::ellipse(int left, int top, int right, int bottom)
{
    QPainter* painter = m_impl->painter();
    if (painter == nullptr)
        return;
    painter->setPen(m_impl->pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

std::vector<uint8_t> RasterSurface::png() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_impl->endPainting();
    m_impl->image.save(&buffer, "PNG", pngQuality);
    return {bytes.begin(), bytes.end()};
}

Rgb RasterSurface::pixel(int x, int y) const
{
    if (!m_impl->inside(x, y))
        return {255, 255, 255};
    m_impl->endPainting();
    const QRgb value = m_impl->image.pixel(x * m_impl->scale, y * m_impl->scale);
    return {static_cast<uint8_t>(qRed(value)), static_cast<uint8_t>(qGreen(value)),
            static_cast<uint8_t>(qBlue(value))};
}

const QImage& surfaceImage(const RasterSurface& surface)
{
    surface.m_impl->endPainting();
    return surface.m_impl->image;
}
