/*
 * Layers, linetypes and text styles pass through one check that keeps names unique; entities are
 * appended as given, even when their layer name was not added. Each kind has its own vector, so
 * the order of adding is kept within a kind but not between kinds.
 */
#include "cad/cad_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Appends item unless one of the same name is there.
template <typename Item>
void addNamed(std::vector<Item>& items, Item item)
{
    // Names are compared exactly, so "Wall" and "WALL" both stay.
    const bool known = std::any_of(items.begin(), items.end(),
                                   [&item](const Item& other) { return other.name == item.name; });
    if (!known)
        items.push_back(std::move(item));
}

} // namespace

double CadDrawing::Dimension::measurement() const
{
    const double radians = angle * std::numbers::pi / 180;
    // Projects the offset onto the measuring direction: (0, 0) to (300, 400) gives 300 at 0
    // degrees and 400 at 90. The absolute value makes the points' order irrelevant.
    return std::fabs((x2 - x1) * std::cos(radians) + (y2 - y1) * std::sin(radians));
}

void CadDrawing::addLayer(Layer layer)
{
    addNamed(m_layers, std::move(layer));
}

void CadDrawing::addLinetype(Linetype linetype)
{
    addNamed(m_linetypes, std::move(linetype));
}

void CadDrawing::addTextStyle(TextStyle style)
{
    addNamed(m_textStyles, std::move(style));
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
    m_polygons.push_back({layer, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, filled});
}

void CadDrawing::text(Text text)
{
    m_texts.push_back(std::move(text));
}

void CadDrawing::dimension(Dimension dimension)
{
    m_dimensions.push_back(std::move(dimension));
}
