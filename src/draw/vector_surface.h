#pragma once

#include "draw/painter_surface.h"

#include <memory>
#include <string>

// A surface that draws into an SVG document of width x height pixels, with
// the raster surface's conventions (a white background, Arial as Liberation
// Sans at the point size times 4/3 in pixels, boxes covering the pixels of
// both corners, lines from the centre of their start pixel to that of their
// end pixel, dotted lines three pixels on and three off; a control
// character of a text that XML does not allow as U+FFFD), so that the
// document rendered at its size shows the raster surface's image. A
// QGuiApplication (or QApplication) must exist while a VectorSurface is used.
class VectorSurface : public PainterSurface {
public:
    VectorSurface(int width, int height);
    ~VectorSurface() override;
    VectorSurface(const VectorSurface&) = delete;
    VectorSurface& operator=(const VectorSurface&) = delete;

    void resize(int width, int height) override;
    int width() const override;
    int height() const override;
    void clear() override;
    float textWidth(const std::string& text) const override;
    void line(int x1, int y1, int x2, int y2) override;

    // The document of everything drawn since the last clear or resize, as
    // UTF-8 SVG text. It ends the drawing: what is drawn after it goes into
    // a new, empty document of the same size.
    std::string svg();

private:
    QPainter* painter() override;
    void drawText(float x, float y, const std::string& text, const QFont& textFont,
                  int escapement) override;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
