#pragma once

#include "draw/surface.h"

#include <string>
#include <vector>

// A surface for tests: it draws nothing and logs every primitive with its
// coordinates and the fore colour in effect. Text widths are a fixed number
// of pixels per character (charWidth), so alignment can be checked exactly.
class RecordingSurface : public Surface {
public:
    struct Op {
        std::string kind; // "print", "printTurned", "box", "fillBox", "circle",
                          // "fillCircle", "line", "ellipse"
        std::vector<float> args;
        std::string text;
        Rgb colour;
        LineStyle style = LineStyle::solid;
        float fontSize = 0;
    };

    explicit RecordingSurface(float charWidth = 6)
        : m_charWidth(charWidth)
    {
    }

    void resize(int width, int height) override;
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void clear() override;
    void setForeColor(Rgb colour) override { m_colour = colour; }
    Rgb foreColor() const override { return m_colour; }
    void setFontSize(float points) override { m_fontSize = points; }
    float fontSize() const override { return m_fontSize; }
    float textWidth(const std::string& text) const override;
    void print(float x, float y, const std::string& text) override;
    void printTurned(float x, float y, const std::string& text, int pixelHeight,
                     int escapement) override;
    void box(float x1, float y1, float x2, float y2, bool filled) override;
    void circle(float cx, float cy, float radius, bool filled) override;
    void setLineStyle(LineStyle style) override { m_style = style; }
    void line(int x1, int y1, int x2, int y2) override;
    void ellipse(int left, int top, int right, int bottom) override;

    // Everything logged since the last clear or resize.
    const std::vector<Op>& ops() const { return m_ops; }
    // The ops of one kind, in order.
    std::vector<Op> opsOf(const std::string& kind) const;
    // How many times the surface was cleared, a resize included.
    int clearCount() const { return m_clears; }

private:
    void add(std::string kind, std::vector<float> args, std::string text = {});

    float m_charWidth;
    int m_width = 0;
    int m_height = 0;
    Rgb m_colour;
    LineStyle m_style = LineStyle::solid;
    float m_fontSize = 8.25f;
    int m_clears = 0;
    std::vector<Op> m_ops;
};
