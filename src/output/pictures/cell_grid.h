#pragma once

#include <array>
#include <cstdint>

// A place in the drawing area, pixels from its top-left corner.
struct CellPlace {
    int left = 0;
    int top = 0;
    bool operator==(const CellPlace&) const = default;
};

// The grid of candidate cells on a drawing area: cells of 100 x 100 pixels,
// cellCols across and cellRows down, the grid centred across the area by a
// left margin of cellMargin pixels. Cell (col, row), both from 0, has its
// top-left corner at (cellMargin + 100 col, 100 row); cells are numbered 1, 2,
// 3 ... row by row. The first places of the check box and the count label of
// each of the 156 candidate numbers, 1-based, lie in their cells; those beyond
// the grid's rows lie below it.
struct CellGrid {
    static constexpr int cellCount = 156;

    // Measures the grid on a drawing area of width x height pixels.
    CellGrid(float width, float height);

    // How many cells (from 1) the drawing area shows: at most cellCount.
    int visibleCells() const;

    int32_t cellCols = 0;
    int32_t cellRows = 0;
    int16_t cellMargin = 0;
    std::array<CellPlace, cellCount + 1> checkPlace {}; // first place of ChkSubG(n)
    std::array<CellPlace, cellCount + 1> labelPlace {}; // first place of LabelCol(n)
};
