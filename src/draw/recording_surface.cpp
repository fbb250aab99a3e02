/*
 * Turns drawing calls into log entries. The drawing methods hand a kind, their numbers as floats
 * and sometimes a text to add, which stamps the entry with the colour, line style and font size in
 * effect at that moment. A setter therefore has to be called before the drawing it is meant to
 * affect, and changes nothing already logged.
 */
#include "draw/recording_surface.h"

void RecordingSurface::resize(int width, int height)
{
    m_width = width;
    m_height = height;
    // Drops the log and counts as a clear; colour, line style and font size survive.
    clear();
}

void RecordingSurface::clear()
{
    m_ops.clear();
    ++m_clears;
}

float RecordingSurface::textWidth(const std::string& text) const
{
    // size() counts bytes: at 6 pixels each, "abc" is 18 wide and a single two-byte UTF-8 letter
    // 12.
    return m_charWidth * static_cast<float>(text.size());
}

void RecordingSurface::print(float x, float y, const std::string& text)
{
    add("print", {x, y}, text);
}

void RecordingSurface::printTurned(float x, float y, const std::string& text, int pixelHeight,
                                   int escapement)
{
    add("printTurned", {x, y, static_cast<float>(pixelHeight), static_cast<float>(escapement)},
        text);
}

void RecordingSurface::box(float x1, float y1, float x2, float y2, bool filled)
{
    add(filled ? "fillBox" : "box", {x1, y1, x2, y2});
}

void RecordingSurface::circle(float cx, float cy, float radius, bool filled)
{
    add(filled ? "fillCircle" : "circle", {cx, cy, radius});
}

void RecordingSurface::line(int x1, int y1, int x2, int y2)
{
    add("line",
        {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
         static_cast<float>(y2)});
}

void RecordingSurface::ellipse(int left, int top, int right, int bottom)
{
    add("ellipse",
        {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
         static_cast<float>(bottom)});
}

std::vector<RecordingSurface::Op> RecordingSurface::opsOf(const std::string& kind) const
{
    std::vector<Op> result;
    for (const Op& op : m_ops) {
        if (op.kind == kind)
            result.push_back(op);
    }
    return result;
}

void RecordingSurface::add(std::string kind, std::vector<float> args, std::string text)
{
    m_ops.push_back(
        {std::move(kind), std::move(args), std::move(text), m_colour, m_style, m_fontSize});
}
