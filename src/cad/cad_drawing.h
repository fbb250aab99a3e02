#pragma once

#include <string>
#include <utility>
#include <vector>

// Where a text stands on its insertion point, as CAD texts are aligned.
enum class TextHAlign {
    left,
    centre,
    right
};
enum class TextVAlign {
    baseline,
    middle,
    top
};

// A CAD drawing held in memory, in model-space millimetres with y upwards:
// named layers and the entities drawn on them. Entities keep the order in
// which they were added and take their layer's colour. Texts are UTF-8;
// the DXF file turns them into ASCII.
class CadDrawing {
public:
    struct Layer {
        std::string name;
        int colour = 7; // AutoCAD colour index
    };
    struct Line {
        std::string layer;
        double x1, y1, x2, y2;
    };
    struct Circle {
        std::string layer;
        double cx, cy, radius;
        bool filled; // a solid hatch inside the outline
    };
    // A closed outline through its corners; filled adds a solid hatch.
    struct Polygon {
        std::string layer;
        std::vector<std::pair<double, double>> corners;
        bool filled;
    };
    struct Text {
        std::string layer;
        double x, y; // the insertion point
        double height; // of a capital letter
        std::string text;
        TextHAlign hAlign = TextHAlign::left;
        TextVAlign vAlign = TextVAlign::baseline;
        double angle = 0; // degrees counter-clockwise
    };

    // Adds a layer; a name already there keeps its first colour.
    void addLayer(const std::string& name, int colour);

    void line(const std::string& layer, double x1, double y1, double x2, double y2);
    void circle(const std::string& layer, double cx, double cy, double radius, bool filled);
    // The axis-parallel rectangle with corners (x1, y1) and (x2, y2).
    void rectangle(const std::string& layer, double x1, double y1, double x2, double y2,
                   bool filled);
    void text(Text text);

    const std::vector<Layer>& layers() const { return m_layers; }
    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Circle>& circles() const { return m_circles; }
    const std::vector<Polygon>& polygons() const { return m_polygons; }
    const std::vector<Text>& texts() const { return m_texts; }

private:
    std::vector<Layer> m_layers;
    std::vector<Line> m_lines;
    std::vector<Circle> m_circles;
    std::vector<Polygon> m_polygons;
    std::vector<Text> m_texts;
};
