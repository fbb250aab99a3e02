#include "draw/vector_surface.h"

#include "draw/svg_paint_device.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

struct VectorSurface::Impl {
    int width = 0;
    int height = 0;
    // Texts are measured on an image at 96 dpi, as the raster surface does.
    QImage metrics {1, 1, QImage::Format_RGB32};

    std::unique_ptr<SvgPaintDevice> device;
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
        device = std::make_unique<SvgPaintDevice>(width, height);
        painter = std::make_unique<QPainter>(device.get());
        painter->fillRect(QRect(0, 0, width, height), Qt::white);
    }
};

VectorSurface::VectorSurface(int width, int height)
    : m_impl(std::make_unique<Impl>())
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

float VectorSurface::textWidth(const std::string& text) const
{
    return static_cast<float>(
        QFontMetricsF(font(), &m_impl->metrics).horizontalAdvance(QString::fromStdString(text)));
}

void VectorSurface::line(int x1, int y1, int x2, int y2)
{
    QPainter* p = painter();
    QPen pen = linePen();
    // A flat cap ends the line at the centre of its end pixel; a square one would reach half a
    // pixel further.
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

std::string VectorSurface::svg()
{
    m_impl->painter.reset();
    const std::string document = m_impl->device->document();
    m_impl->start();
    return document;
}

namespace {

// The text with every control character that XML 1.0 does not allow (all
// below U+0020 but TAB, LF and CR) as U+FFFD, so that the document stays
// well formed whatever a file name holds.
QString xmlSafe(QString text)
{
    for (QChar& ch : text)
        if (ch.unicode() < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r')
            ch = QChar(0xFFFD);
    return text;
}

} // namespace

QPainter* VectorSurface::painter()
{
    // drawText leaves its shift and turn in the painter; resetting here gives every drawing plain
    // pixel coordinates.
    m_impl->painter->resetTransform();
    return m_impl->painter.get();
}

void VectorSurface::drawText(float x, float y, const std::string& text, const QFont& textFont,
                             int escapement)
{
    QPainter* p = painter();
    p->setFont(textFont);
    p->setPen(qColor());
    p->translate(x, y);
    p->rotate(-escapement / 10.0);
    // The text's top-left corner at the point, its baseline one ascent lower.
    const qreal ascent = QFontMetricsF(textFont, &m_impl->metrics).ascent();
    p->drawText(QPointF(0, ascent), xmlSafe(QString::fromStdString(text)));
}
