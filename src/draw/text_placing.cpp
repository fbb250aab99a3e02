#include "draw/text_placing.h"

#include <cmath>

namespace {

constexpr float twipsPerPixel = 15;

// The first place at or after from where text may be broken: a separator
// followed by a character that is no blank; npos for none.
std::size_t nextBreak(const std::string& text, const std::string& separator, std::size_t from)
{
    for (std::size_t at = text.find(separator, from); at != std::string::npos;
         at = text.find(separator, at + 1)) {
        const std::size_t after = at + separator.size();
        if (after < text.size() && text[after] != ' ')
            return at;
    }
    return std::string::npos;
}

} // namespace

void printAligned(Surface& surface, const std::string& text, float x, float y, int16_t align)
{
    const float width = surface.textWidth(text);
    float startX = x;
    if (align == 2)
        startX = x - width;
    else if (align == 1)
        startX = x - width / 2;
    surface.print(startX, y, text);
}

void printRotated(Surface& surface, const std::string& text, float x, float y, float angle)
{
    // A negative font height selects by character height: -160 twips is 8 pt.
    const int height = static_cast<int>(std::nearbyint(-160 / twipsPerPixel));
    const int escapement = static_cast<int>(std::nearbyint(angle));
    // height is -11 here (-160 / 15 = -10.67, rounded), so the sign is turned to pass 11 pixels.
    surface.printTurned(x, y, text, -height, escapement);
}

std::vector<std::string> wrappedLines(const Surface& surface, const std::string& text, float width,
                                      const std::string& separator)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (surface.textWidth(text.substr(start)) > width && !separator.empty()) {
        // The last break that leaves a line within width, or the first one
        // when even that line is wider.
        std::size_t cut = std::string::npos;
        for (std::size_t at = nextBreak(text, separator, start + 1); at != std::string::npos;
             at = nextBreak(text, separator, at + 1)) {
            const bool fits = surface.textWidth(text.substr(start, at - start)) <= width;
            if (fits || cut == std::string::npos)
                cut = at;
            if (!fits)
                break;
        }
        if (cut == std::string::npos)
            break;
        lines.push_back(text.substr(start, cut - start));
        start = cut;
    }
    lines.push_back(text.substr(start));
    return lines;
}
