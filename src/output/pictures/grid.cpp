#include "output/pictures/grid.h"

#include "draw/text_placing.h"

#include <cmath>
#include <cstdint>

namespace {

// Spacings closer than this (mm) put their text on the line itself.
constexpr int32_t narrowSpacing = 200;

int16_t whole(float value)
{
    return static_cast<int16_t>(std::nearbyint(value));
}

void bubble(Surface& surface, float left, float top, float right, float bottom)
{
    surface.ellipse(whole(left), whole(top), whole(right), whole(bottom));
}

void drawXLines(Surface& surface, const PlanAxes& axes)
{
    const float x1 = axes.gridXPix[1];
    const float z1 = axes.gridZPix[1];
    surface.line(whole(x1), 20, whole(x1), whole(z1));
    bubble(surface, x1 - 10, 0, x1 + 10, 20);
    printAligned(surface, "A", x1 - 0.5f, 3, 0);
    int16_t prevValue = axes.gridX.value[1];
    int16_t prevPos = whole(x1);
    for (int i = 2; i <= axes.gridX.count; ++i) {
        if (!axes.xLineUsed[i])
            continue;
        const float xi = axes.gridXPix[i];
        surface.line(whole(xi), 20, whole(xi), 50);
        const int32_t spacing = (int32_t {axes.gridX.value[i]} - prevValue) * 10;
        float pos = (prevPos + xi) / 2 - 7.5f;
        prevPos = whole(xi);
        if (spacing < narrowSpacing)
            pos = xi;
        bubble(surface, xi - 10, 2, xi + 10, 22);
        printAligned(surface, gridLetters(i), xi - 0.5f, 3, 0);
        printRotated(surface, std::to_string(spacing), pos, 60, 900);
        prevValue = axes.gridX.value[i];
    }
}

void drawZLines(Surface& surface, const PlanAxes& axes)
{
    const float x1 = axes.gridXPix[1];
    const float z1 = axes.gridZPix[1];
    surface.line(20, whole(z1), whole(x1), whole(z1));
    bubble(surface, 0, z1 - 10, 20, z1 + 10);
    printAligned(surface, "1", 4.5f, z1 - 4.5f, 0);
    int16_t prevValue = axes.gridZ.value[1];
    int16_t prevPos = whole(z1);
    for (int i = 2; i <= axes.gridZ.count; ++i) {
        if (!axes.zLineUsed[i])
            continue;
        const float zi = axes.gridZPix[i];
        surface.line(20, whole(zi), 50, whole(zi));
        const int32_t spacing = (int32_t {axes.gridZ.value[i]} - prevValue) * 10;
        float pos = (prevPos + zi) / 2 - 8;
        prevPos = whole(zi);
        if (spacing < narrowSpacing)
            pos = zi;
        bubble(surface, 0, zi - 10, 20, zi + 10);
        printAligned(surface, std::to_string(i), 4.5f, zi - 4.5f, 0);
        printAligned(surface, std::to_string(spacing), 25, pos, 0);
        prevValue = axes.gridZ.value[i];
    }
}

} // namespace

std::string gridLetters(int i)
{
    std::string letters;
    for (int rest = i; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters;
}

void drawGrid(Surface& surface, const PlanAxes& axes)
{
    surface.setLineStyle(LineStyle::dotted);
    drawXLines(surface, axes);
    drawZLines(surface, axes);
    surface.setLineStyle(LineStyle::solid);
}
