/*
 * Collects a drawing's layers and entities in memory, appending each call's values as given, with
 * no check that the named layer was added.
 */
#include "cad/cad_drawing.h"

#include <algorithm>

void CadDrawing::addLayer(const std::string& name, int colour)
{
    const bool known = std::any_of(m_layers.begin(), m_layers.end(),
                                   [&name](const Layer& layer) { return layer.name == name; });
    if (!known)
        m_layers.push_back({name, colour});
}

void CadDrawing::line(const std::string& layer, double x1, double y1, double x2, double y2)
{
    m_lines.push_back({layer, x1, y1, x2, y2});
}

void CadDrawing::circle(const std::string& layer, double cx, double cy, double radius, bool filled)
{
    m_circles.push_back({layer, cx, cy, radius, filled});
}

void CadDrawing::rectangle(const std::string& layer, double x1, double y1, double x2, double y2,
                           bool filled)
{
    // The corners run round the outline, each one sharing a side with the next; swapping two of
    // them would make the sides cross.
    m_polygons.push_back({layer, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, filled});
}

void CadDrawing::text(Text text)
{
    m_texts.push_back(std::move(text));
}
