#include "draw/raster_surface.h"

#include "draw/raster_surface_image.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QStaticText>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// Laid-out texts and widths kept per surface before the caches start afresh.
constexpr qsizetype cachedTexts = 4096;
// PNG "quality" sets the zlib level (0 smallest, 100 fastest). The pictures
// are mostly white, so a fast level costs little in size and saves seconds
// on a large plan.
constexpr int pngQuality = 80;

} // namespace

struct RasterSurface::Impl {
    QImage image;
    int scale = 1; // image pixels to one surface pixel, each way

    // Laying a text out costs far more than drawing it, and the same texts
    // come again and again (the row detail view draws the same figures on
    // every change), so widths and laid-out texts are kept, keyed by the
    // font's pixel size and the text.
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

    static std::string cacheKey(const std::string& text, const QFont& textFont)
    {
        return std::to_string(textFont.pixelSize()) + '\n' + text;
    }

    qreal widthOf(const std::string& text, const QFont& textFont)
    {
        std::string key = cacheKey(text, textFont);
        const auto it = widths.find(key);
        if (it != widths.end())
            return it->second;
        if (widths.size() >= cachedTexts)
            widths.clear();
        const qreal width =
            QFontMetricsF(textFont, &image).horizontalAdvance(QString::fromStdString(text));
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
        image =
            QImage(std::max(0, width) * scale, std::max(0, height) * scale, QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        // A painter draws on it in surface pixels.
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
    }

    int width() const { return image.width() / scale; }
    int height() const { return image.height() / scale; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    void setPixel(int x, int y, QRgb value)
    {
        if (!inside(x, y))
            return;
        endPainting();
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                image.setPixel(x * scale + dx, y * scale + dy, value);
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
};

RasterSurface::RasterSurface(int width, int height, int scale)
    : m_impl(std::make_unique<Impl>())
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

float RasterSurface::textWidth(const std::string& text) const
{
    return static_cast<float>(m_impl->widthOf(text, font()));
}

void RasterSurface::line(int x1, int y1, int x2, int y2)
{
    // Bresenham's walk from the start point, stopping before the end point.
    const QRgb value = qColor().rgb();
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (int n = 0; x != x2 || y != y2; ++n) {
        if (lineStyle() == LineStyle::solid || (n / dotRun) % 2 == 0)
            m_impl->setPixel(x, y, value);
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

QPainter* RasterSurface::painter()
{
    return m_impl->painter();
}

void RasterSurface::drawText(float x, float y, const std::string& text, const QFont& textFont,
                             int escapement)
{
    QPainter* painter = m_impl->painter();
    if (painter == nullptr)
        return;
    const QStaticText& laidOutText = m_impl->laidOutText(text, textFont);
    if (!m_impl->mayReach(x, y, laidOutText.size()))
        return;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(textFont);
    painter->setPen(qColor());
    painter->translate(x, y);
    // Device escapement turns counter-clockwise; the image's y runs down.
    painter->rotate(-escapement / 10.0);
    // A static text stands with its top-left corner at the point, its
    // baseline one ascent lower.
    painter->drawStaticText(QPointF(0, 0), laidOutText);
}

const QImage& surfaceImage(const RasterSurface& surface)
{
    surface.m_impl->endPainting();
    return surface.m_impl->image;
}
