#include "reinforcement/arrangement_text.h"

#include "input/text_trim.h"

#include <cmath>
#include <vector>

namespace {

struct Piece {
    int16_t dia = 0;
    int count = 0;
};

// The bars of the section counted by diameter, in order of first appearance
// along the face: a corner position counts 2 (each corner bar is shared by two
// faces), an inner position counts 4.
std::vector<Piece> countBars(const Arrangement& entry)
{
    std::vector<Piece> pieces {{entry.faceDia[1], 2}};
    for (int q = 2; q <= entry.faceBars; ++q) {
        const int increment = (q != entry.faceBars && entry.faceBars > 2) ? 4 : 2;
        bool found = false;
        for (Piece& piece : pieces) {
            if (piece.dia == entry.faceDia[q]) {
                piece.count += increment;
                found = true;
                break;
            }
        }
        if (!found)
            pieces.push_back({entry.faceDia[q], increment});
    }
    return pieces;
}

} // namespace

std::string arrangementText(const Catalogue& catalogue, int16_t index, bool noArea)
{
    const Arrangement* found = arrangementAt(catalogue, index);
    if (found == nullptr)
        return "";
    const Arrangement& entry = *found;
    std::string text = "  ";
    for (const Piece& piece : countBars(entry))
        text += std::to_string(piece.count) + "-" + std::to_string(piece.dia) + "  ";
    if (!noArea) {
        // Adding 0.49 before rounding shows the area in effect rounded up.
        const double shown = std::nearbyint(static_cast<double>(entry.totalArea) + 0.49);
        text += '(';
        text += std::to_string(static_cast<long>(shown));
        text += ')';
    }
    return text;
}

std::string trimmedArrangementText(const Catalogue& catalogue, int16_t index, bool noArea)
{
    return std::string(trimmed(arrangementText(catalogue, index, noArea), " "));
}
