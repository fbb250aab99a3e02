#include "output/pictures/grid.h"

#include "draw/text_placing.h"

#include <array>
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

// The lines of one direction: x lines stand along the top edge, lettered,
// their spacings written upwards; z lines along the left edge, numbered,
// their spacings written across. Places are given as (along the edge, away
// from it).
struct Direction {
    bool x;
    const AxisList& list;
    const std::array<float, PlanAxes::capacity + 1>& pix;
    const std::array<bool, PlanAxes::capacity + 1>& used;
    float otherFirst; // the place of the other direction's first line
    float labelAlong; // a z line's label: its top from its line
    float labelAway; // an x line's label: its top from the edge
    float bubbleAway; // where the bubbles of the lines after the first start
    float spacingBefore; // a spacing text's place before the middle
    float spacingAway;

    float xOf(float along, float away) const { return x ? along : away; }
    float yOf(float along, float away) const { return x ? away : along; }
};

void drawLines(Surface& surface, const Direction& d)
{
    const auto line = [&](float along, float from, float to) {
        surface.line(whole(d.xOf(along, from)), whole(d.yOf(along, from)), whole(d.xOf(along, to)),
                     whole(d.yOf(along, to)));
    };
    const auto bubbleAt = [&](float along, float away) {
        bubble(surface, d.xOf(along - 10, away), d.yOf(along - 10, away),
               d.xOf(along + 10, away + 20), d.yOf(along + 10, away + 20));
    };
    // A line's name centred across its bubble (20 pixels wide); along an
    // x line's bubble at labelAway, beside a z line's at labelAlong.
    const auto label = [&](float along, int i) {
        const std::string text = d.x ? gridLetters(i) : std::to_string(i);
        const float half = surface.textWidth(text) / 2;
        if (d.x)
            printAligned(surface, text, along - half, d.labelAway, 0);
        else
            printAligned(surface, text, 10 - half, along + d.labelAlong, 0);
    };
    const float first = d.pix[1];
    line(first, 20, d.otherFirst);
    bubbleAt(first, 0);
    label(first, 1);
    int16_t prevValue = d.list.value[1];
    int16_t prevPos = whole(first);
    for (int i = 2; i <= d.list.count; ++i) {
        if (!d.used[i])
            continue;
        const float at = d.pix[i];
        line(at, 20, 50);
        const int32_t spacing = (int32_t {d.list.value[i]} - prevValue) * 10;
        float pos = (prevPos + at) / 2 - d.spacingBefore;
        prevPos = whole(at);
        if (spacing < narrowSpacing)
            pos = at;
        bubbleAt(at, d.bubbleAway);
        label(at, i);
        if (d.x)
            printRotated(surface, std::to_string(spacing), pos, d.spacingAway, 900);
        else
            printAligned(surface, std::to_string(spacing), d.spacingAway, pos, 0);
        prevValue = d.list.value[i];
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
    drawLines(
        surface,
        {true, axes.gridX, axes.gridXPix, axes.xLineUsed, axes.gridZPix[1], -0.5f, 3, 2, 7.5f, 60});
    drawLines(surface,
              {false, axes.gridZ, axes.gridZPix, axes.zLineUsed, axes.gridXPix[1], -4.5f, 4.5f, 0,
               8, 25});
    surface.setLineStyle(LineStyle::solid);
}
