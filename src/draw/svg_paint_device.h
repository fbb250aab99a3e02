#pragma once

#include <QPaintDevice>

#include <memory>
#include <string>

// A paint device of width x height pixels at 96 dpi that keeps what a
// QPainter draws on it as SVG elements: rectangles, lines, ellipses, paths
// and texts, each with the painter's pen, brush, font and transform at the
// time (images are not kept). A painter must end on it before document is
// read.
class SvgPaintDevice : public QPaintDevice {
public:
    SvgPaintDevice(int width, int height);
    ~SvgPaintDevice() override;
    SvgPaintDevice(const SvgPaintDevice&) = delete;
    SvgPaintDevice& operator=(const SvgPaintDevice&) = delete;

    QPaintEngine* paintEngine() const override;

    // The whole SVG document, UTF-8, of what was drawn: its size and view
    // box are the device's pixels.
    std::string document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
};
