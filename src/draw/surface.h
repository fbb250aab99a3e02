#pragma once

#include <cstdint>
#include <string>

// A colour as red, green, blue.
struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

enum class LineStyle {
    solid,
    dotted
};

// A drawing surface measured in pixels: origin at the top-left corner, x to
// the right, y downwards. What becomes of the drawing (an image, a vector
// document) is the concrete surface's business. Everything drawn takes the current
// fore colour, and the surface keeps everything drawn since the last clear
// (or resize), whether it is shown or not. Texts are drawn in the face Arial
// at the current font size; a text's position is its top-left corner.
class Surface {
public:
    virtual ~Surface() = default;

    // Gives the surface exactly width x height pixels and clears it.
    virtual void resize(int width, int height) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Empties the image to the white background.
    virtual void clear() = 0;

    virtual void setForeColor(Rgb colour) = 0;
    virtual Rgb foreColor() const = 0;

    // The size in points (1 point is 4/3 pixel at 96 dpi) of the font that
    // print and textWidth use.
    virtual void setFontSize(float points) = 0;
    virtual float fontSize() const = 0;

    // Width in pixels of text in the current font.
    virtual float textWidth(const std::string& text) const = 0;

    // Draws text (UTF-8) with its top-left corner at (x, y) in the current font.
    virtual void print(float x, float y, const std::string& text) = 0;

    // Draws text in Arial of pixelHeight pixels character height, turned
    // about (x, y) by escapement / 10 degrees counter-clockwise. The current
    // font is not changed.
    virtual void printTurned(float x, float y, const std::string& text, int pixelHeight,
                             int escapement) = 0;

    // Outline or filled box with corners (x1, y1) and (x2, y2).
    virtual void box(float x1, float y1, float x2, float y2, bool filled) = 0;

    // Outline or filled circle by centre and radius.
    virtual void circle(float cx, float cy, float radius, bool filled) = 0;

    // The style of line and ellipse, one pixel wide.
    virtual void setLineStyle(LineStyle style) = 0;

    // A line from (x1, y1) to (x2, y2); like a device-context line, the end
    // point itself is not drawn.
    virtual void line(int x1, int y1, int x2, int y2) = 0;

    // The outline of the ellipse inscribed in the box left, top, right, bottom.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
};
