/*
 * Draws on a RasterSurface and reads the pixels back, either one by one or as the bounding
 * rectangle of everything that is not white. The tests fix the edge rules of each shape, where a
 * text lands relative to its start point, and what happens outside the image or on an empty one.
 * The last tests look at the image behind the surface, for the scaled and the grey variants. Text
 * limits are ranges, as the exact ink depends on how the font is rendered.
 */
#include "draw/raster_surface.h"
#include "draw/raster_surface_image.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr Rgb white {255, 255, 255};
constexpr Rgb black {0, 0, 0};
constexpr Rgb red {255, 0, 0};

bool isWhite(const RasterSurface& surface, int x, int y)
{
    return surface.pixel(x, y) == white;
}

// The bounding rectangle of the non-white pixels, or an empty rectangle.
struct Ink {
    // The start values lie beyond any image, so the first inked pixel replaces all four. Without
    // one, right stays -1, which is what any() tests.
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    bool any() const { return right >= 0; }
};

Ink inkOf(const RasterSurface& surface)
{
    Ink ink;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (isWhite(surface, x, y))
                continue;
            // All four bounds are inclusive: a single pixel at (3, 4) gives left = right = 3 and
            // top = bottom = 4.
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

} // namespace

TEST(RasterSurface, StartsWhiteAtTheGivenSize)
{
    RasterSurface surface(40, 30);
    EXPECT_EQ(surface.width(), 40);
    EXPECT_EQ(surface.height(), 30);
    EXPECT_FALSE(inkOf(surface).any());
}

TEST(RasterSurface, FilledBoxCoversBothCornersInclusive)
{
    RasterSurface surface(20, 20);
    surface.setForeColor(red);
    // The corners come in reverse order on purpose: the surface must sort them, and the pixels of
    // both corners belong to the box.
    surface.box(12, 9, 3, 4, true);
    const Ink ink = inkOf(surface);
    EXPECT_EQ(ink.left, 3);
    EXPECT_EQ(ink.top, 4);
    EXPECT_EQ(ink.right, 12);
    EXPECT_EQ(ink.bottom, 9);
    EXPECT_EQ(surface.pixel(7, 6), red);
}

TEST(RasterSurface, OutlineBoxLeavesTheInsideWhite)
{
    RasterSurface surface(20, 20);
    // No fore colour was set, so this also shows that a new surface draws in black.
    surface.box(2, 2, 10, 8, false);
    EXPECT_EQ(surface.pixel(2, 2), black);
    EXPECT_EQ(surface.pixel(10, 8), black);
    EXPECT_EQ(surface.pixel(6, 2), black);
    EXPECT_EQ(surface.pixel(10, 5), black);
    EXPECT_TRUE(isWhite(surface, 6, 5));
    EXPECT_TRUE(isWhite(surface, 11, 8));
}

TEST(RasterSurface, LinesStopBeforeTheirEndPoint)
{
    RasterSurface surface(30, 10);
    // The start pixel is drawn and the end pixel is not: x 2 to 19. Lines that must meet a point
    // need to run one pixel further.
    surface.line(2, 5, 20, 5);
    for (int x = 2; x < 20; ++x)
        EXPECT_EQ(surface.pixel(x, 5), black) << x;
    EXPECT_TRUE(isWhite(surface, 20, 5));
    EXPECT_TRUE(isWhite(surface, 1, 5));
}

TEST(RasterSurface, DottedLineRepeatsThreeOnThreeOff)
{
    RasterSurface surface(30, 10);
    surface.setLineStyle(LineStyle::dotted);
    // 24 pixels hold four full periods of 6, and the pattern begins with its drawn part at the
    // start of the line.
    surface.line(0, 3, 0 + 24, 3);
    std::string pattern;
    for (int x = 0; x < 24; ++x)
        pattern += isWhite(surface, x, 3) ? '.' : '#';
    EXPECT_EQ(pattern, "###...###...###...###...");
}

TEST(RasterSurface, EllipseStaysInsideItsBox)
{
    RasterSurface surface(60, 60);
    surface.setLineStyle(LineStyle::dotted);
    // Right and bottom are exclusive, unlike those of box(): a box to 50, 40 allows ink up to 49,
    // 39.
    surface.ellipse(10, 20, 50, 40);
    const Ink ink = inkOf(surface);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.right, 49);
    EXPECT_LE(ink.bottom, 39);
    EXPECT_TRUE(isWhite(surface, 30, 30));
}

TEST(RasterSurface, CircleFilledOrOutlined)
{
    RasterSurface surface(60, 60);
    surface.circle(30, 30, 10, false);
    EXPECT_TRUE(isWhite(surface, 30, 30));
    // The outline passes at the centre plus the radius: 30 + 10.
    EXPECT_EQ(surface.pixel(40, 30), black);
    surface.circle(30, 30, 5, true);
    EXPECT_EQ(surface.pixel(30, 30), black);
}

TEST(RasterSurface, ArialIsDrawnWithLiberationSans)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // QFontInfo tells the family really in use. Were the font not installed, Qt would substitute
    // another, and the text widths expected below would no longer apply.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}

TEST(RasterSurface, TextWidthFollowsTheFontSize)
{
    RasterSurface surface(100, 100);
    // 8.25 points are 11 pixels at 96 dpi: 8.25 * 96 / 72.
    surface.setFontSize(8.25f);
    const float width = surface.textWidth("Spacing");
    // Arial 11 px: "Spacing" is about 40 pixels wide.
    EXPECT_GT(width, 34);
    EXPECT_LT(width, 46);
    EXPECT_EQ(surface.textWidth(""), 0);
    surface.setFontSize(16.5f);
    // Double the size gives about double the width; the tolerance of 3 pixels allows for widths
    // that do not scale exactly.
    EXPECT_NEAR(surface.textWidth("Spacing"), 2 * width, 3);
    EXPECT_EQ(surface.fontSize(), 16.5f);
}

TEST(RasterSurface, PrintPutsInkBelowAndRightOfTheTopLeftCorner)
{
    RasterSurface surface(200, 60);
    surface.setFontSize(8.25f);
    // The point is the top left corner of the text, not its baseline, so the ink begins at or a
    // little below y 20.
    surface.print(50, 20, "Spacing");
    const Ink ink = inkOf(surface);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.left, 52);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.top, 23);
    EXPECT_LE(ink.right, 50 + surface.textWidth("Spacing") + 1);
    // Cap height and descender of an 11 px face stay within 13 rows.
    EXPECT_LE(ink.bottom, 20 + 13);
}

TEST(RasterSurface, TextsStartingOutsideTheImageDrawTheInkThatFallsInside)
{
    struct Case {
        float x, y;
        int escapement;
        bool inked;
    };
    // A turned text below the image runs up into it; one left of the image
    // reaches in; texts far outside leave the image white.
    for (const Case c :
         {Case {20, 130, 900, true}, Case {-20, 20, 0, true}, Case {20, 400, 900, false},
          Case {-300, 20, 0, false}, Case {20, -40, 0, false}}) {
        // The escapement counts tenths of a degree, so 900 runs straight up. From y 130 the text
        // soon reaches the 120 high image; from y 400 it would have to be over 280 pixels long.
        RasterSurface surface(60, 120);
        surface.printTurned(c.x, c.y, "Spacing 1234", 11, c.escapement);
        EXPECT_EQ(inkOf(surface).any(), c.inked) << c.x << ", " << c.y;
    }
}

TEST(RasterSurface, PrintTurnedRunsUpwardsFromTheStartPoint)
{
    RasterSurface surface(60, 120);
    // Differs from the size passed to printTurned, so that a call which drew at the surface's own
    // size, or left its size behind, would fail the checks below.
    surface.setFontSize(20);
    surface.printTurned(20, 80, "Spacing", 11, 900);
    const Ink ink = inkOf(surface);
    ASSERT_TRUE(ink.any());
    // Turned 90 degrees counter-clockwise about (20, 80): the text runs up
    // from y 80 and its glyphs lie right of x 20.
    EXPECT_LE(ink.bottom, 81);
    // The run upwards has the 34 to 46 pixels that "Spacing" measures across at 11 pixels, so the
    // size argument is in pixels, not points.
    EXPECT_GE(ink.top, 80 - 46);
    EXPECT_LE(ink.top, 80 - 34);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 20 + 13);
    // The surface's own font is still in effect.
    EXPECT_EQ(surface.fontSize(), 20);
}

TEST(RasterSurface, ClearAndResizeEmptyTheImage)
{
    RasterSurface surface(20, 20);
    surface.box(0, 0, 19, 19, true);
    // clear() empties the image at its present size, while resize() changes the size and empties
    // it too.
    surface.clear();
    EXPECT_FALSE(inkOf(surface).any());
    surface.box(0, 0, 5, 5, true);
    surface.resize(30, 10);
    EXPECT_EQ(surface.width(), 30);
    EXPECT_EQ(surface.height(), 10);
    EXPECT_FALSE(inkOf(surface).any());
}

TEST(RasterSurface, PngDecodesToTheSameImage)
{
    RasterSurface surface(70, 30);
    surface.setForeColor(red);
    surface.box(5, 5, 9, 9, true);
    const std::vector<uint8_t> bytes = surface.png();
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"));
    EXPECT_EQ(decoded.width(), 70);
    EXPECT_EQ(decoded.height(), 30);
    EXPECT_EQ(decoded.pixelColor(7, 7), QColor(255, 0, 0));
    EXPECT_EQ(decoded.pixelColor(20, 20), QColor(255, 255, 255));
    // 96 dpi in dots per metre: 96 / 0.0254 = 3779.5, rounded.
    EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
}

TEST(RasterSurface, DrawingOutsideTheImageIsClipped)
{
    RasterSurface surface(10, 10);
    surface.box(-5, -5, 30, 30, false);
    surface.line(-20, -20, 40, 40);
    surface.print(500, 500, "far away");
    // The box outline lies wholly outside, so this pixel comes from the diagonal, whose visible
    // part must survive the clipping.
    EXPECT_EQ(surface.pixel(5, 5), black);
    // Reading outside the image gives white.
    EXPECT_EQ(surface.pixel(50, 50), white);
}

TEST(RasterSurface, AnEmptySurfaceTakesEveryOperation)
{
    RasterSurface surface(100, 20);
    const float width = surface.textWidth("Spacing");
    // A negative size is taken as 0. Text can still be measured afterwards, with the same result
    // as before.
    surface.resize(0, -5);
    EXPECT_EQ(surface.width(), 0);
    EXPECT_EQ(surface.height(), 0);
    EXPECT_EQ(surface.textWidth("Spacing"), width);
    surface.print(0, 0, "Spacing");
    surface.printTurned(0, 0, "Spacing", 11, 900);
    surface.box(0, 0, 5, 5, true);
    surface.circle(3, 3, 2, true);
    surface.line(0, 0, 5, 5);
    surface.ellipse(0, 0, 5, 5);
    EXPECT_EQ(surface.pixel(0, 0), white);
    EXPECT_TRUE(surface.png().empty());
}

TEST(RasterSurface, AScaledSurfaceDrawsTheSamePlacesAtMorePixels)
{
    RasterSurface plain(60, 30);
    RasterSurface sharp(60, 30, 2);
    EXPECT_EQ(sharp.width(), 60);
    EXPECT_EQ(sharp.height(), 30);
    // The scale enlarges the image alone; width(), height() and the drawing coordinates keep the
    // unscaled units.
    EXPECT_EQ(surfaceImage(sharp).size(), QSize(120, 60));
    for (RasterSurface* surface : {&plain, &sharp}) {
        surface->setForeColor(black);
        surface->box(2, 2, 5, 5, false);
        surface->line(10, 2, 20, 2);
        surface->print(25, 5, "Ag");
    }
    for (const QPoint at : {QPoint(2, 2), QPoint(5, 5), QPoint(3, 3), QPoint(10, 2), QPoint(20, 2)})
        EXPECT_EQ(sharp.pixel(at.x(), at.y()), plain.pixel(at.x(), at.y()))
            << at.x() << "," << at.y();
    // Each surface pixel of the box is a 2 x 2 block; the text covers about
    // the same area, at twice the resolution.
    const QImage& image = surfaceImage(sharp);
    // Surface pixel (5, 5), the box corner, covers image pixels 10 and 11 each way, and (3, 3),
    // inside the box, covers 6 and 7.
    EXPECT_EQ(image.pixelColor(11, 11), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(255, 255, 255));
    int plainInk = 0;
    int sharpInk = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 24; x < 60; ++x) {
            plainInk += isWhite(plain, x, y) ? 0 : 1;
            // d runs through the four image pixels of one surface pixel: d % 2 is the column, d /
            // 2 the row.
            for (int d = 0; d < 4; ++d)
                sharpInk +=
                    image.pixelColor(2 * x + d % 2, 2 * y + d / 2) == QColor(255, 255, 255) ? 0 : 1;
        }
    // An equal area would give about four times the count; the wide bounds allow for partly
    // covered pixels at the glyph edges, which count as full ink.
    EXPECT_GT(sharpInk, 2 * plainInk);
    EXPECT_LT(sharpInk, 6 * plainInk);
}

TEST(RasterSurface, AGreySurfaceTurnsToColourAtTheFirstColour)
{
    RasterSurface grey(40, 20, 1, RasterPixels::greyWhileGrey);
    RasterSurface colour(40, 20);
    for (RasterSurface* surface : {&grey, &colour}) {
        surface->setForeColor({128, 128, 128});
        surface->box(2, 2, 8, 8, true);
        surface->line(0, 15, 39, 15);
    }
    EXPECT_EQ(surfaceImage(grey).format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grey.pixel(5, 5), (Rgb {128, 128, 128}));
    EXPECT_EQ(grey.pixel(20, 15), (Rgb {128, 128, 128}));
    // Byte 25 follows the 8 byte signature, the chunk's length and type (8), width and height (8)
    // and the bit depth (1).
    EXPECT_EQ(grey.png()[25], 0); // the PNG's colour type: grey
    for (RasterSurface* surface : {&grey, &colour}) {
        surface->setForeColor(red);
        surface->box(20, 2, 25, 8, true);
    }
    EXPECT_EQ(surfaceImage(grey).format(), QImage::Format_RGB32);
    // Equal bytes show that the grey drawing made before the switch was carried over unchanged.
    EXPECT_EQ(grey.png(), colour.png());
    // A resize while the fore colour is red starts in colour; a grey one
    // starts grey again.
    grey.resize(10, 10);
    EXPECT_EQ(surfaceImage(grey).format(), QImage::Format_RGB32);
    grey.setForeColor(black);
    grey.resize(10, 10);
    EXPECT_EQ(surfaceImage(grey).format(), QImage::Format_Grayscale8);
}
