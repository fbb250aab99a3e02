#include "reinforcement/section_sketch.h"

#include "draw/text_placing.h"
#include "reinforcement/selection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The notional side of the sketched section, mm, drawn at 4 mm a pixel.
constexpr double sketchSide = 300;
constexpr float sketchPixels = 75;
constexpr int maxFaceBars = 8;

// One face's labels: the diameter at each place 0..n-1 along it, where
// each label starts (pixels along the face) and how long it runs there.
struct FaceLabels {
    std::vector<int16_t> dia;
    std::vector<double> start;
    std::vector<double> length;
    std::vector<bool> shown;

    bool overlap(std::size_t a, std::size_t b) const
    {
        return start[a] < start[b] + length[b] && start[b] < start[a] + length[a];
    }
    bool overlapsShown(std::size_t p) const
    {
        for (std::size_t q = 0; q < dia.size(); ++q)
            if (q != p && shown[q] && overlap(p, q))
                return true;
        return false;
    }
    bool named(int16_t d) const
    {
        for (std::size_t q = 0; q < dia.size(); ++q)
            if (shown[q] && dia[q] == d)
                return true;
        return false;
    }
};

// The places of a face from its corners inward: 0, n-1, 1, n-2, ...
std::vector<std::size_t> cornersFirst(std::size_t n)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0, j = n; i < j; ++i) {
        order.push_back(i);
        if (--j > i)
            order.push_back(j);
    }
    return order;
}

// Decides which labels of face stand: from the corners inward, a label that
// would overlap one standing yields; then a diameter the face would no
// longer name takes its place nearest a corner, and the labels it overlaps
// yield when their diameters stay named. Labels shown already stay.
void placeLabels(FaceLabels& face)
{
    const std::vector<std::size_t> order = cornersFirst(face.dia.size());
    for (const std::size_t p : order)
        if (!face.shown[p] && !face.overlapsShown(p))
            face.shown[p] = true;
    for (const std::size_t p : order) {
        if (face.shown[p] || face.named(face.dia[p]))
            continue;
        std::vector<std::size_t> yielding;
        bool free = true;
        for (std::size_t q = 0; q < face.dia.size(); ++q) {
            if (!face.shown[q] || !face.overlap(p, q))
                continue;
            face.shown[q] = false;
            free = free && face.named(face.dia[q]);
            face.shown[q] = true;
            yielding.push_back(q);
        }
        if (!free)
            continue;
        for (const std::size_t q : yielding)
            face.shown[q] = false;
        face.shown[p] = true;
    }
}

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

    // A label runs a text's width across and its digits' height down.
    const double height = surface.fontSize() * 4.0 / 3.0 * 0.75;
    const auto labelsOf = [&](double pitchAlong, bool across) {
        FaceLabels face;
        for (int q = 1; q <= bars; ++q) {
            face.dia.push_back(arr.faceDia[q]);
            face.start.push_back(q * pitchAlong);
            face.length.push_back(across ? surface.textWidth(std::to_string(arr.faceDia[q])) + 1
                                         : height + 1);
        }
        face.shown.assign(face.dia.size(), false);
        return face;
    };
    // The side faces first, corners included; the top and bottom faces then
    // between the corners the side faces label.
    FaceLabels side = labelsOf(pitch, false);
    placeLabels(side);
    FaceLabels across = labelsOf(pitchX, true);
    across.shown.front() = side.shown.front();
    across.shown.back() = side.shown.back();
    placeLabels(across);

    for (int q = 1; q <= bars; ++q) {
        if (!side.shown[static_cast<std::size_t>(q - 1)])
            continue;
        const float yq = static_cast<float>(y0 + q * pitch);
        const std::string text = std::to_string(arr.faceDia[q]);
        printAligned(surface, text, static_cast<float>(x0 + pitchX), yq, 0);
        printAligned(surface, text, static_cast<float>(x0 + bars * pitchX), yq, 0);
    }
    for (int r = 2; r <= bars - 1; ++r) {
        if (!across.shown[static_cast<std::size_t>(r - 1)])
            continue;
        const float xr = static_cast<float>(x0 + r * pitchX);
        const std::string text = std::to_string(arr.faceDia[r]);
        printAligned(surface, text, xr, static_cast<float>(y0 + pitch), 0);
        printAligned(surface, text, xr, static_cast<float>(y0 + bars * pitch), 0);
    }
}
