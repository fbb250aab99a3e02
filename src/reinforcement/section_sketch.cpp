#include "reinforcement/section_sketch.h"

#include "draw/text_placing.h"
#include "reinforcement/selection.h"

#include <cmath>
#include <string>

namespace {

// The notional side of the sketched section, mm, drawn at 4 mm a pixel.
constexpr double sketchSide = 300;
constexpr float sketchPixels = 75;
constexpr int maxFaceBars = 8;

} // namespace

void drawSection(Surface& surface, const Catalogue& catalogue, int16_t index, float x, float y)
{
    const Arrangement* found = arrangementAt(catalogue, index);
    if (found == nullptr)
        return;
    const Arrangement& arr = *found;
    const int16_t bars = arr.faceBars;
    if (bars < 2 || bars > maxFaceBars)
        return;

    const float left = x - sketchPixels;
    surface.box(left, y, x, y + sketchPixels, false);

    // Face to corner-bar centre, and the bar pitch along a face in pixels.
    const double cover = arr.faceDia[1] / 2.0 + static_cast<double>(clearCover);
    const double pitch = (sketchSide - 2 * cover) / (bars - 1) / 4;
    const double pitchX = std::nearbyint(pitch);
    const double x0 = (static_cast<double>(x) - sketchPixels) + cover / 4 - pitchX - 7;
    const float y0 = static_cast<float>(y + cover / 4 - pitch - 7);

    for (int q = 1; q <= bars; ++q) {
        const float yq = static_cast<float>(y0 + q * pitch);
        const std::string text = std::to_string(arr.faceDia[q]);
        printAligned(surface, text, static_cast<float>(x0 + pitchX), yq, 0);
        printAligned(surface, text, static_cast<float>(x0 + bars * pitchX), yq, 0);
    }
    for (int r = 2; r <= bars - 1; ++r) {
        const float xr = static_cast<float>(x0 + r * pitchX);
        const std::string text = std::to_string(arr.faceDia[r]);
        printAligned(surface, text, xr, static_cast<float>(y0 + pitch), 0);
        printAligned(surface, text, xr, static_cast<float>(y0 + bars * pitch), 0);
    }
}
