#include "draw/vector_surface.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// 96 dots per inch in dots per metre, as the raster surface measures texts.
constexpr int dotsPerMetre = 3780;
constexpr qreal dotRun = 3;

int toPixel(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QFont arialFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

struct VectorSurface::Impl {
    int width = 0;
    int height = 0;
    Rgb colour;
    float fontPoints = 8.25f;
    QFont font = arialFont(11);
    LineStyle style = LineStyle::solid;
    std::map<int, QFont> fonts;
    // Texts are measured on an image at 96 dpi, as the raster surface does.
    QImage metrics{1, 1, QImage::Format_RGB32};

    QByteArray bytes;
    QBuffer buffer;
    std::unique_ptr<QSvgGenerator> generator;
    std::unique_ptr<QPainter> painter;

    Impl()
    {
        metrics.setDotsPerMeterX(dotsPerMetre);
        metrics.setDotsPerMeterY(dotsPerMetre);
    }

    // A new, white document of the current size.
    void start()
    {
        painter.reset();
        generator.reset();
        buffer.close();
        bytes.clear();
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        generator = std::make_unique<QSvgGenerator>();
        generator->setOutputDevice(&buffer);
        generator->setSize(QSize(width, height));
        generator->setViewBox(QRect(0, 0, width, height));
        generator->setResolution(96);
        painter = std::make_unique<QPainter>(generator.get());
        painter->fillRect(QRect(0, 0, width, height), Qt::white);
    }

    QPainter& paint()
    {
        painter->resetTransform();
        return *painter;
    }

    const QFont& fontOfSize(int pixelSize)
    {
        auto it = fonts.find(pixelSize);
        if (it == fonts.end())
            it = fonts.emplace(pixelSize, arialFont(pixelSize)).first;
        return it->second;
    }

    void fillArea(int left, int top, int right, int bottom)
    {
        paint().fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), toQColor(colour));
    }

    QPen pen() const
    {
        QPen result(toQColor(colour));
        result.setWidth(1);
        result.setCosmetic(true);
        if (style == LineStyle::dotted)
            result.setDashPattern({dotRun, dotRun});
        return result;
    }

    void drawText(float x, float y, const std::string& text, const QFont& textFont, int escapement)
    {
        if (text.empty())
            return;
        QPainter& p = paint();
        p.setFont(textFont);
        p.setPen(toQColor(colour));
        p.translate(x, y);
        p.rotate(-escapement / 10.0);
        // The text's top-left corner at the point, its baseline one ascent lower.
        const qreal ascent = QFontMetricsF(textFont, &metrics).ascent();
        p.drawText(QPointF(0, ascent), QString::fromStdString(text));
    }
};

VectorSurface::VectorSurface(int width, int height) : m_impl(std::make_unique<Impl>())
{
    resize(width, height);
}

VectorSurface::~VectorSurface() = default;

void VectorSurface::resize(int width, int height)
{
    m_impl->width = std::max(0, width);
    m_impl->height = std::max(0, height);
    m_impl->start();
}

int VectorSurface::width() const
{
    return m_impl->width;
}

int VectorSurface::height() const
{
    return m_impl->height;
}

void VectorSurface::clear()
{
    m_impl->start();
}

void VectorSurface::setForeColor(Rgb colour)
{
    m_impl->colour = colour;
}

Rgb VectorSurface::foreColor() const
{
    return m_impl->colour;
}

void VectorSurface::setFontSize(float points)
{
    m_impl->fontPoints = points;
    m_impl->font = m_impl->fontOfSize(toPixel(points * 4.0f / 3.0f));
}

float VectorSurface::fontSize() const
{
    return m_impl->fontPoints;
}

float VectorSurface::textWidth(const std::string& text) const
{
    return static_cast<float>(
        QFontMetricsF(m_impl->font, &m_impl->metrics).horizontalAdvance(QString::fromStdString(text)));
}

void VectorSurface::print(float x, float y, const std::string& text)
{
    m_impl->drawText(x, y, text, m_impl->font, 0);
}

void VectorSurface::printTurned(float x, float y, const std::string& text, int pixelHeight,
                                int escapement)
{
    m_impl->drawText(x, y, text, m_impl->fontOfSize(pixelHeight), escapement);
}

void VectorSurface::box(float x1, float y1, float x2, float y2, bool filled)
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

void VectorSurface::circle(float cx, float cy, float radius, bool filled)
{
    QPainter& p = m_impl->paint();
    QPen pen(toQColor(m_impl->colour));
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(filled ? QBrush(toQColor(m_impl->colour)) : QBrush(Qt::NoBrush));
    p.drawEllipse(QPointF(cx, cy), radius, radius);
}

void VectorSurface::setLineStyle(LineStyle style)
{
    m_impl->style = style;
}

void VectorSurface::line(int x1, int y1, int x2, int y2)
{
    QPainter& p = m_impl->paint();
    QPen pen = m_impl->pen();
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void VectorSurface::ellipse(int left, int top, int right, int bottom)
{
    QPainter& p = m_impl->paint();
    p.setPen(m_impl->pen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

std::string VectorSurface::svg()
{
    m_impl->painter.reset();
    m_impl->generator.reset();
    const std::string document(m_impl->bytes.constData(), static_cast<size_t>(m_impl->bytes.size()));
    m_impl->start();
    return document;
}
