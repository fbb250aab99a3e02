#include "draw/raster_surface.h"

#include "draw/grey_png.h"
#include "draw/raster_surface_image.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QStaticText>

#include <algorithm>
#include <cmath>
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

bool isGrey(Rgb colour)
{
    return colour.red == colour.green && colour.green == colour.blue;
}

} // namespace

struct RasterSurface::Impl {
    QImage image;
    int scale = 1; // image pixels to one surface pixel, each way
    RasterPixels pixels = RasterPixels::colour;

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

    // A white image of the size; grey when the surface may be grey and the
    // current fore colour is.
    void makeImage(int width, int height, Rgb foreColour)
    {
        endPainting();
        const bool grey = pixels == RasterPixels::greyWhileGrey && isGrey(foreColour);
        image = QImage(std::max(0, width) * scale, std::max(0, height) * scale,
                       grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        // A painter draws on it in surface pixels.
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
    }

    bool grey() const { return image.format() == QImage::Format_Grayscale8; }

    // Turns a grey image into 32-bit colour, each pixel the same grey.
    void makeColour()
    {
        if (!grey())
            return;
        endPainting();
        image = image.convertToFormat(QImage::Format_RGB32);
    }

    int width() const { return image.width() / scale; }
    int height() const { return image.height() / scale; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    void setPixel(int x, int y, QRgb value)
    {
        if (!inside(x, y))
            return;
        endPainting();
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                if (grey())
                    image.scanLine(y * scale + dy)[x * scale + dx] = uchar(qRed(value));
                else
                    image.setPixel(x * scale + dx, y * scale + dy, value);
            }
        }
    }

    // The pixels of the image that a text of this size placed at (x, y) and
    // turned by angle degrees may touch (glyphs reach a little beyond their
    // laid-out box), in image pixels, cut to the image.
    QRect textArea(float x, float y, QSizeF size, qreal angle, int pixelSize) const
    {
        QTransform place;
        place.translate(x, y);
        place.rotate(angle);
        const qreal margin = pixelSize / 2.0 + 2;
        const QRectF box =
            place.mapRect(QRectF(QPointF(0, 0), size)).adjusted(-margin, -margin, margin, margin);
        const QRect area(
            QPoint(int(std::floor(box.left())) * scale, int(std::floor(box.top())) * scale),
            QPoint(int(std::ceil(box.right())) * scale - 1,
                   int(std::ceil(box.bottom())) * scale - 1));
        return area.intersected(image.rect());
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

RasterSurface::RasterSurface(int width, int height, int scale, RasterPixels pixels)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->scale = std::max(1, scale);
    m_impl->pixels = pixels;
    m_impl->makeImage(width, height, foreColor());
}

RasterSurface::~RasterSurface() = default;

void RasterSurface::resize(int width, int height)
{
    m_impl->makeImage(width, height, foreColor());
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
    PainterSurface::setForeColor(colour);
    if (!isGrey(colour))
        m_impl->makeColour();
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
    m_impl->endPainting();
    const QImage& image = m_impl->image;
    if (m_impl->grey())
        return greyPng(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                       dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", pngQuality);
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
    if (m_impl->image.isNull())
        return;
    const QStaticText& laidOutText = m_impl->laidOutText(text, textFont);
    if (!m_impl->mayReach(x, y, laidOutText.size()))
        return;
    // Device escapement turns counter-clockwise; the image's y runs down.
    const qreal angle = -escapement / 10.0;
    if (!m_impl->grey()) {
        drawStaticText(*m_impl->painter(), QPointF(x, y), angle, laidOutText, textFont);
        return;
    }
    // Qt blends the glyphs' edges into 8-bit grey with a rounding of its own,
    // so a grey image takes the text through 32-bit colour: the pixels under
    // the text are copied into a colour image, the text drawn there as on a
    // colour surface, and the result copied back.
    const QRect area = m_impl->textArea(x, y, laidOutText.size(), angle, textFont.pixelSize());
    if (area.isEmpty())
        return;
    m_impl->endPainting();
    QImage& grey = m_impl->image;
    QImage colour(area.size(), QImage::Format_RGB32);
    for (int row = 0; row < area.height(); ++row) {
        const uchar* from = grey.constScanLine(area.top() + row) + area.left();
        auto* to = reinterpret_cast<QRgb*>(colour.scanLine(row));
        for (int col = 0; col < area.width(); ++col)
            to[col] = qRgb(from[col], from[col], from[col]);
    }
    colour.setDevicePixelRatio(m_impl->scale);
    {
        QPainter painter(&colour);
        const QPointF origin(area.topLeft() / m_impl->scale);
        drawStaticText(painter, QPointF(x, y) - origin, angle, laidOutText, textFont);
    }
    for (int row = 0; row < area.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(colour.constScanLine(row));
        uchar* to = grey.scanLine(area.top() + row) + area.left();
        for (int col = 0; col < area.width(); ++col)
            to[col] = uchar(qRed(from[col]));
    }
}

void RasterSurface::drawStaticText(QPainter& painter, QPointF at, qreal angle,
                                   const QStaticText& laidOutText, const QFont& textFont)
{
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(textFont);
    painter.setPen(qColor());
    painter.translate(at);
    painter.rotate(angle);
    // A static text stands with its top-left corner at the point, its
    // baseline one ascent lower.
    painter.drawStaticText(QPointF(0, 0), laidOutText);
}

const QImage& surfaceImage(const RasterSurface& surface)
{
    surface.m_impl->endPainting();
    return surface.m_impl->image;
}
