/*
 * Draws the candidate cells of a size row and, in the same pass, works out where each cell's
 * controls go, so drawing and controls follow from one corner point. A row without candidates
 * draws only the heading; the hint text for that case is built separately from the row's spacing
 * choice and allowed diameters.
 */
#include "output/pictures/row_detail.h"

#include "draw/text_placing.h"
#include "output/pictures/steel_percent.h"
#include "reinforcement/arrangement_text.h"
#include "reinforcement/section_sketch.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr Rgb black {0, 0, 0};
constexpr Rgb red {255, 0, 0};
constexpr float upwards = 900;

int pixelOf(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

RowDetailControls showRowDetail(Surface& surface, const CellGrid& grid, const SizeRow& row,
                                const Catalogue& catalogue, int gutter)
{
    surface.setForeColor(black);
    printRotated(surface, "Spacing", 5, 70, upwards);

    RowDetailControls controls;
    // The clamp keeps k inside the cand array, and a negative count draws no cells.
    controls.count = std::clamp<int16_t>(row.nCand, 0, SizeRow::maxCandidates);
    for (int k = 1; k <= controls.count; ++k) {
        // (cellX, cellY) is the top-right corner of the cell's sketch.
        const int i = (k - 1) % detailCellsPerLine;
        const int j = (k - 1) / detailCellsPerLine;
        const float cellX = static_cast<float>(grid.cellMargin + gutter + 79 + 100 * i);
        const float cellY = static_cast<float>(detailTop + detailLinePitch * j);

        // The colour is never set back to black inside the loop. That works because k only rises,
        // so every cell after the first red one is red too.
        if (row.firstFit != 0 && k > row.firstFit)
            surface.setForeColor(red);

        const float area = row.candArea[k];
        printAligned(surface, areaPercentText(area, row.sizeB, row.sizeD), cellX - 80, cellY + 77,
                     0);
        printAligned(surface, arrangementText(catalogue, row.candArr[k], true), cellX - 40,
                     cellY + 98, 1);
        printRotated(surface, std::to_string(row.candSpacing[k]), cellX - 88, cellY + 45, upwards);
        drawSection(surface, catalogue, row.candArr[k], cellX, cellY);

        CandidateControls& cand = controls.cand[k];
        cand.check = {pixelOf(cellX - 47), pixelOf(cellY + 32)};
        cand.checkValue = row.candOn[k];
        cand.label = {pixelOf(cellX - 9), pixelOf(cellY + 75)};
    }
    return controls;
}

std::string noCandidateHint(const SizeRow& row)
{
    if (row.nCand > 0)
        return {};
    // Index 0 is the first spacing choice, so only a higher index leaves an earlier one to
    // suggest.
    const bool smallerSpacing = row.spacingIdx > 0;
    bool moreDiameters = false;
    // A diameter counts as allowed only when its entry is 1; a single other value among the five
    // is enough to suggest allowing more.
    for (int d = 1; d <= 5; ++d)
        moreDiameters = moreDiameters || row.allowDia[d] != 1;
    // The stored index is clamped before it reads spacingChoices, so one outside the table takes
    // the nearest end's text.
    const int index =
        std::clamp<int>(row.spacingIdx, 0, static_cast<int>(spacingChoices.size()) - 1);
    std::string text = "No arrangement of the allowed bars fits " + sizeText(row.sizeB, row.sizeD)
        + " with a clear spacing of at least " + spacingChoices[index] + " mm";
    if (smallerSpacing && moreDiameters)
        text += ": choose a smaller minimum spacing or allow more bar diameters.";
    else if (smallerSpacing)
        text += ": choose a smaller minimum spacing.";
    else if (moreDiameters)
        text += ": allow more bar diameters.";
    else
        text += " and a cover of 40 mm: the section is too small for the catalogue.";
    return text;
}
