#pragma once

#include "cad/cad_drawing.h"

// The layers of the column drawing.
namespace cadLayer {
inline constexpr const char* grid = "GRID"; // grid lines, centre linetype
inline constexpr const char* gridText = "GRID-TEXT"; // the bubbles and their labels
inline constexpr const char* dimensions = "DIMENSIONS"; // grid spacings and overall dimensions
inline constexpr const char* offsets = "COLUMN-OFFSETS"; // grid line to column face
inline constexpr const char* columns = "COLUMNS";
inline constexpr const char* columnMarks = "COLUMN-MARKS"; // group labels
inline constexpr const char* noDesignMarks = "COLUMN-MARKS-ND"; // "ND": no design
inline constexpr const char* missedMarks = "COLUMN-MARKS-M"; // "M": missed by the grouping
inline constexpr const char* columnSizes = "COLUMN-SIZES";
inline constexpr const char* schedule = "SCHEDULE"; // the table's rules
inline constexpr const char* scheduleText = "SCHEDULE-TEXT";
inline constexpr const char* sections = "SECTIONS"; // section outlines
inline constexpr const char* bars = "BARS";
inline constexpr const char* ties = "TIES";
inline constexpr const char* crossties = "CROSSTIES";
inline constexpr const char* title = "TITLE"; // view titles and scales
inline constexpr const char* notes = "NOTES";
inline constexpr const char* titleBlock = "TITLEBLOCK";
inline constexpr const char* frame = "FRAME"; // the sheet's border
} // namespace cadLayer

// The drawing is drawn in model space at 1:100; the schedule's sections
// are drawn sectionEnlargement times true size so that they plot at 1:20.
inline constexpr double sheetScale = 100;
inline constexpr double sectionScale = 20;
inline constexpr double sectionEnlargement = sheetScale / sectionScale;

// The text styles by purpose, each with its plotted height in mm.
struct CadTextStyle {
    const char* name;
    double plotted; // mm on paper

    // The model-space height of the style's texts.
    constexpr double height() const { return plotted * sheetScale; }
    // A wide estimate of the model-space advance of one of its characters
    // (LibreCAD's and AutoCAD's simplex fonts run at 0.7 to 0.9 of the height).
    constexpr double charWidth() const { return 0.9 * height(); }
};
namespace cadStyle {
inline constexpr CadTextStyle title {"TITLE", 5};
inline constexpr CadTextStyle heading {"HEADING", 3.5};
inline constexpr CadTextStyle mark {"MARK", 2.5};
inline constexpr CadTextStyle dimension {"DIMENSION", 2.5};
inline constexpr CadTextStyle note {"NOTE", 2.5};
} // namespace cadStyle

// Adds the layers with their colours, ISO lineweights and linetypes, the
// centre linetype, the text styles and the dimension style (2.5 mm text
// with ticks and offsets for 1:100) to drawing.
void addDrawingStandards(CadDrawing& drawing);

// A text on layer in style at (x, y), aligned as given.
CadDrawing::Text styledText(const char* layer, const CadTextStyle& style, double x, double y,
                            const std::string& text, TextHAlign hAlign = TextHAlign::left,
                            TextVAlign vAlign = TextVAlign::baseline, double angle = 0);
