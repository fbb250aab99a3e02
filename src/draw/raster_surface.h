#pragma once

#include "draw/painter_surface.h"

#include <cstdint>
#include <memory>
#include <vector>

class QImage;
class QPointF;
class QStaticText;

// A surface that draws into an image held in memory: a white background at
// 96 dpi, so a point is 4/3 pixel. The face Arial is drawn with its
// metric-compatible twin Liberation Sans, at a pixel size of the point size
// times 4/3 rounded to the nearest pixel, whatever the screen's resolution.
// A QGuiApplication (or QApplication) must exist while a RasterSurface is used.
//
// Pixel conventions: coordinates are rounded to the nearest pixel (halves to
// even). A box covers the pixels from (x1, y1) to (x2, y2) inclusive on both
// corners, in either order: the outline is the one-pixel border of that area,
// the filled box the whole area. A line covers the pixels from its start point
// up to but not including its end point. A dotted line or ellipse repeats
// three pixels on and three pixels off. An ellipse is inscribed in the box
// left..right-1, top..bottom-1, as a device context draws it. A surface of
// no pixels takes every operation and draws nothing; its PNG has no bytes.
//
// A surface made with RasterPixels::greyWhileGrey holds 8-bit grey pixels for
// as long as every fore colour set is grey (red = green = blue), and its PNG
// is then an 8-bit grey file, with the pixels a colour surface draws; the
// first other colour turns the image into 32-bit colour for good (until the
// next resize). The export's pictures are all grey: a quarter of the memory,
// and encoded several times faster.
//
// With a scale above 1 (a screen's device pixel ratio) the image holds scale
// x scale of its pixels for each surface pixel, and its texts and curves are
// drawn at that resolution: sizes, places and pixel() stay in surface pixels.
enum class RasterPixels {
    colour, // 32-bit colour always, as a widget shows it
    greyWhileGrey // 8-bit grey until a colour is drawn
};

class RasterSurface : public PainterSurface {
public:
    RasterSurface(int width, int height, int scale = 1, RasterPixels pixels = RasterPixels::colour);
    ~RasterSurface() override;
    RasterSurface(const RasterSurface&) = delete;
    RasterSurface& operator=(const RasterSurface&) = delete;

    void resize(int width, int height) override;
    int width() const override;
    int height() const override;
    void clear() override;
    void setForeColor(Rgb colour) override;
    float textWidth(const std::string& text) const override;
    void line(int x1, int y1, int x2, int y2) override;

    // The whole image as PNG bytes at 96 dpi: 8-bit grey while the image is
    // grey, 32-bit colour otherwise.
    std::vector<uint8_t> png() const;

    // The colour of one pixel, white outside the image.
    Rgb pixel(int x, int y) const;

private:
    QPainter* painter() override;
    void drawText(float x, float y, const std::string& text, const QFont& textFont,
                  int escapement) override;
    // Draws a laid-out text with the painter, its top-left corner at `at`,
    // turned by angle degrees clockwise on the image.
    void drawStaticText(QPainter& painter, QPointF at, qreal angle, const QStaticText& laidOutText,
                        const QFont& textFont);

    friend const QImage& surfaceImage(const RasterSurface& surface);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
