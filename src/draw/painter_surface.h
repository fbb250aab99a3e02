#pragma once

#include "draw/surface.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>

#include <map>
#include <string>

// What the raster and the vector surface draw alike through a QPainter: the
// fore colour, the font (Arial as Liberation Sans, at the point size times 4/3
// in pixels rounded to the nearest pixel), the line style (one pixel wide,
// dotted three pixels on and three off), boxes covering the pixels of both
// corners, circles and ellipses. A concrete surface gives the painter and
// draws texts; it also holds the drawing and draws lines its own way.
class PainterSurface : public Surface {
public:
    void setForeColor(Rgb colour) override;
    Rgb foreColor() const override;
    void setFontSize(float points) override;
    float fontSize() const override;
    void print(float x, float y, const std::string& text) override;
    void printTurned(float x, float y, const std::string& text, int pixelHeight,
                     int escapement) override;
    void box(float x1, float y1, float x2, float y2, bool filled) override;
    void circle(float cx, float cy, float radius, bool filled) override;
    void setLineStyle(LineStyle style) override;
    void ellipse(int left, int top, int right, int bottom) override;

protected:
    // 96 dots per inch in dots per metre: the resolution texts are measured at.
    static constexpr int dotsPerMetre = 3780;
    // A dotted line is three pixels on, three off.
    static constexpr int dotRun = 3;

    PainterSurface() = default;

    // The painter to draw with, its transform reset; null while there is
    // nothing to draw on (a surface of no pixels).
    virtual QPainter* painter() = 0;

    // Draws non-empty text in textFont and the fore colour with its top-left
    // corner at (x, y), turned about that point by escapement / 10 degrees
    // counter-clockwise.
    virtual void drawText(float x, float y, const std::string& text, const QFont& textFont,
                          int escapement) = 0;

    // The font of the current font size.
    const QFont& font() const { return m_font; }
    LineStyle lineStyle() const { return m_style; }
    QColor qColor() const { return QColor(m_colour.red, m_colour.green, m_colour.blue); }

    // The one-pixel cosmetic pen of the fore colour and the line style.
    QPen linePen() const;

    // A coordinate rounded to the nearest pixel, halves to even.
    static int toPixel(float value);

private:
    // Arial of a pixel size (the em height), made once per size.
    const QFont& fontOfSize(int pixelSize);
    // Fills the pixels left..right, top..bottom inclusive.
    void fillArea(int left, int top, int right, int bottom);

    Rgb m_colour;
    float m_fontPoints = 8.25f;
    std::map<int, QFont> m_fonts;
    QFont m_font = fontOfSize(11);
    LineStyle m_style = LineStyle::solid;
};
