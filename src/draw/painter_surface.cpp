/*
 * Turns drawing calls into QPainter work: boxes become fills of whole pixels, circles and ellipses
 * are stroked with a one-pixel cosmetic pen. The setters only store state that later calls read,
 * so a change leaves what is already drawn as it is. Each shape fetches the painter from the
 * concrete surface and draws nothing when it is null; texts go to that surface's drawText.
 */
#include "draw/painter_surface.h"

#include <algorithm>
#include <cmath>

void PainterSurface::setForeColor(Rgb colour)
{
    m_colour = colour;
}

Rgb PainterSurface::foreColor() const
{
    return m_colour;
}

void PainterSurface::setFontSize(float points)
{
    m_fontPoints = points;
    // 10 points give 13.33, so a 13 pixel font, while fontSize() still returns 10.
    m_font = fontOfSize(toPixel(points * 4.0f / 3.0f));
}

float PainterSurface::fontSize() const
{
    return m_fontPoints;
}

void PainterSurface::print(float x, float y, const std::string& text)
{
    if (!text.empty())
        drawText(x, y, text, m_font, 0);
}

void PainterSurface::printTurned(float x, float y, const std::string& text, int pixelHeight,
                                 int escapement)
{
    // The height is already in pixels, and m_font stays as it is for later print calls.
    if (!text.empty())
        drawText(x, y, text, fontOfSize(pixelHeight), escapement);
}

void PainterSurface::box(float x1, float y1, float x2, float y2, bool filled)
{
    const int left = std::min(toPixel(x1), toPixel(x2));
    const int right = std::max(toPixel(x1), toPixel(x2));
    const int top = std::min(toPixel(y1), toPixel(y2));
    const int bottom = std::max(toPixel(y1), toPixel(y2));
    if (filled) {
        fillArea(left, top, right, bottom);
        return;
    }
    // Each side is a fill one pixel thick; the corners are painted twice, which doesn't show in an
    // opaque colour.
    fillArea(left, top, right, top);
    fillArea(left, bottom, right, bottom);
    fillArea(left, top, left, bottom);
    fillArea(right, top, right, bottom);
}

void PainterSurface::circle(float cx, float cy, float radius, bool filled)
{
    QPainter* painter = this->painter();
    if (painter == nullptr)
        return;
    // This pen is solid whatever the line style, unlike linePen().
    QPen pen(qColor());
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(filled ? QBrush(qColor()) : QBrush(Qt::NoBrush));
    painter->drawEllipse(QPointF(cx, cy), radius, radius);
}

void PainterSurface::setLineStyle(LineStyle style)
{
    m_style = style;
}

void PainterSurface::ellipse(int left, int top, int right, int bottom)
{
    QPainter* painter = this->painter();
    if (painter == nullptr)
        return;
    painter->setPen(linePen());
    painter->setBrush(Qt::NoBrush);
    // With left 10 and right 20 the rectangle is 9 wide, so the outline runs from 10 to 19.
    painter->drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

QPen PainterSurface::linePen() const
{
    QPen pen(qColor());
    pen.setWidth(1);
    pen.setCosmetic(true);
    // Dash lengths count in pen widths, so the width of 1 makes them pixels.
    if (m_style == LineStyle::dotted)
        pen.setDashPattern({static_cast<qreal>(dotRun), static_cast<qreal>(dotRun)});
    return pen;
}

int PainterSurface::toPixel(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

const QFont& PainterSurface::fontOfSize(int pixelSize)
{
    // A map keeps its elements in place when it grows, so returned references stay valid. The
    // initialiser of m_font calls this, so m_fonts must be declared before it.
    auto it = m_fonts.find(pixelSize);
    if (it == m_fonts.end()) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(1, pixelSize));
        font.setHintingPreference(QFont::PreferNoHinting);
        it = m_fonts.emplace(pixelSize, font).first;
    }
    return it->second;
}

void PainterSurface::fillArea(int left, int top, int right, int bottom)
{
    // A QRect made of two points includes both, so equal left and right still fill one column.
    if (QPainter* painter = this->painter())
        painter->fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), qColor());
}
