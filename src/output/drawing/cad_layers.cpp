/*
 * Gives a drawing its linetype, layers, text styles and dimension style, and builds texts that
 * refer to those styles by name. Sizes given here in plotted millimetres are multiplied by
 * sheetScale to become drawing units, while line widths stay in hundredths of a millimetre on
 * paper. addDrawingStandards changes the drawing passed in; styledText only returns a text for the
 * caller to add.
 */
#include "output/drawing/cad_layers.h"

namespace {

// ISO 128 line widths, hundredths of a millimetre.
constexpr int thin = 18;
// The parameter text of styledText hides this width inside that function.
constexpr int text = 25;
constexpr int medium = 35;
constexpr int heavy = 50;
constexpr int border = 70;

} // namespace

void addDrawingStandards(CadDrawing& drawing)
{
    // ISO 128's long-dash dot line, plotted 12 mm dash, 3 mm gap, a dot.
    drawing.addLinetype({"CENTER",
                         "Centre ____ _ ____ _ ____",
                         {12 * sheetScale, -3 * sheetScale, 0, -3 * sheetScale}});
    // Only the grid layer takes the CENTER linetype added above, so the two names must stay the
    // same.
    const struct {
        const char* name;
        int colour, lineweight;
        const char* linetype;
    } layers[] = {
        {cadLayer::grid, 8, thin, "CENTER"},
        {cadLayer::gridText, 7, text, "CONTINUOUS"},
        {cadLayer::dimensions, 5, thin, "CONTINUOUS"},
        {cadLayer::offsets, 5, thin, "CONTINUOUS"},
        {cadLayer::columns, 7, heavy, "CONTINUOUS"},
        {cadLayer::columnMarks, 1, text, "CONTINUOUS"},
        {cadLayer::noDesignMarks, 6, text, "CONTINUOUS"},
        {cadLayer::missedMarks, 1, text, "CONTINUOUS"},
        {cadLayer::columnSizes, 3, text, "CONTINUOUS"},
        {cadLayer::schedule, 7, text, "CONTINUOUS"},
        {cadLayer::scheduleText, 7, text, "CONTINUOUS"},
        {cadLayer::sections, 7, heavy, "CONTINUOUS"},
        {cadLayer::bars, 1, medium, "CONTINUOUS"},
        {cadLayer::ties, 3, medium, "CONTINUOUS"},
        {cadLayer::crossties, 4, medium, "CONTINUOUS"},
        {cadLayer::title, 7, medium, "CONTINUOUS"},
        {cadLayer::notes, 7, text, "CONTINUOUS"},
        {cadLayer::titleBlock, 7, medium, "CONTINUOUS"},
        {cadLayer::frame, 7, border, "CONTINUOUS"},
    };
    for (const auto& layer : layers)
        drawing.addLayer({layer.name, layer.colour, layer.lineweight, layer.linetype});
    // The height registered for a style is the one styledText gives each text, so both follow from
    // a single change to the style.
    for (const CadTextStyle& style :
         {cadStyle::title, cadStyle::heading, cadStyle::mark, cadStyle::dimension, cadStyle::note})
        drawing.addTextStyle({style.name, style.height()});
    // Dimension figures take their height from the dimension text style; the ticks are 2.5 mm and
    // the gap at the text 1 mm when plotted.
    CadDrawing::DimensionStyle dimension;
    dimension.textHeight = cadStyle::dimension.height();
    dimension.tickSize = 2.5 * sheetScale;
    dimension.extensionOffset = 1.5 * sheetScale;
    dimension.extensionBeyond = 1.5 * sheetScale;
    dimension.textGap = 1 * sheetScale;
    drawing.setDimensionStyle(dimension);
}

// The text carries both the style's name and its height.
CadDrawing::Text styledText(const char* layer, const CadTextStyle& style, double x, double y,
                            const std::string& text, TextHAlign hAlign, TextVAlign vAlign,
                            double angle)
{
    return {layer, x, y, style.height(), text, hAlign, vAlign, angle, style.name};
}
