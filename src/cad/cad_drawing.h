#pragma once

#include <optional>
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
// named layers, linetypes and text styles, one dimension style, and the
// entities drawn on the layers. Entities keep the order in which they were
// added and take their layer's colour, linetype and lineweight. Texts are
// UTF-8; the DXF file turns them into ASCII.
class CadDrawing {
public:
    struct Layer {
        std::string name;
        int colour = 7; // AutoCAD colour index
        int lineweight = 25; // hundredths of a millimetre on paper (25 = 0.25 mm)
        std::string linetype = "CONTINUOUS";
    };
    // A dashed linetype: dashes as positive lengths, gaps as negative ones,
    // 0 for a dot, in model-space millimetres.
    struct Linetype {
        std::string name;
        std::string description;
        std::vector<double> pattern;
    };
    // A text style whose texts are height high (model space).
    struct TextStyle {
        std::string name;
        double height = 0;
        std::string font = "txt";
    };
    // The look of every dimension, model-space millimetres: the text (on
    // textStyle), the oblique ticks at the dimension line's ends, the gap
    // between the object and an extension line and how far an extension
    // line runs past the dimension line.
    struct DimensionStyle {
        double textHeight = 2.5;
        double tickSize = 1.5;
        double extensionOffset = 1;
        double extensionBeyond = 1.5;
        double textGap = 0.6;
        std::string textStyle; // a text style's name; empty for the standard style
    };
    // The sheet the drawing is plotted on: its size on paper (mm), the
    // model-space corner that plots at the paper's bottom-left corner, and
    // the model-space millimetres per paper millimetre (100 for 1:100).
    struct Sheet {
        double width = 0, height = 0;
        double left = 0, bottom = 0;
        double scale = 1;
    };
    // A linear dimension of the distance between (x1, y1) and (x2, y2)
    // measured along angle (degrees counter-clockwise, 0 for a horizontal
    // distance), its dimension line through (lineX, lineY); its text stands
    // textShift along the line from the line's middle (positive towards
    // the second point).
    struct Dimension {
        std::string layer;
        double x1, y1, x2, y2;
        double lineX, lineY;
        double angle = 0;
        double textShift = 0;

        // The distance the dimension states.
        double measurement() const;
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
        std::string style = {}; // a text style's name; empty for the standard style
    };

    // Adds a layer; a name already there keeps its first settings.
    void addLayer(Layer layer);
    // Adds a linetype or a text style; a name already there keeps its first.
    void addLinetype(Linetype linetype);
    void addTextStyle(TextStyle style);
    void setDimensionStyle(const DimensionStyle& style) { m_dimensionStyle = style; }
    // Sets the sheet; a drawing without one fits whatever paper it is
    // printed on.
    void setSheet(const Sheet& sheet) { m_sheet = sheet; }

    void line(const std::string& layer, double x1, double y1, double x2, double y2);
    void circle(const std::string& layer, double cx, double cy, double radius, bool filled);
    // The axis-parallel rectangle with corners (x1, y1) and (x2, y2).
    void rectangle(const std::string& layer, double x1, double y1, double x2, double y2,
                   bool filled);
    void text(Text text);
    void dimension(Dimension dimension);

    const std::vector<Layer>& layers() const { return m_layers; }
    const std::vector<Linetype>& linetypes() const { return m_linetypes; }
    const std::vector<TextStyle>& textStyles() const { return m_textStyles; }
    const DimensionStyle& dimensionStyle() const { return m_dimensionStyle; }
    const std::optional<Sheet>& sheet() const { return m_sheet; }
    const std::vector<Dimension>& dimensions() const { return m_dimensions; }
    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Circle>& circles() const { return m_circles; }
    const std::vector<Polygon>& polygons() const { return m_polygons; }
    const std::vector<Text>& texts() const { return m_texts; }

private:
    std::vector<Layer> m_layers;
    std::vector<Linetype> m_linetypes;
    std::vector<TextStyle> m_textStyles;
    DimensionStyle m_dimensionStyle;
    std::optional<Sheet> m_sheet;
    std::vector<Dimension> m_dimensions;
    std::vector<Line> m_lines;
    std::vector<Circle> m_circles;
    std::vector<Polygon> m_polygons;
    std::vector<Text> m_texts;
};
