#include "output/pictures/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int cellSize = 100;

// Whole cells along a side of the area; a side that is not positive holds none.
int32_t cellsAlong(float pixels)
{
    constexpr float largest = 1.0e7f;
    const float side = std::clamp(pixels, 0.0f, largest);
    return static_cast<int32_t>(std::nearbyint(side)) / cellSize;
}

} // namespace

CellGrid::CellGrid(float width, float height)
    : cellCols(cellsAlong(width)),
      cellRows(cellsAlong(height)),
      cellMargin(static_cast<int16_t>(
          std::nearbyint((width - static_cast<float>(cellSize * cellCols)) / 2)))
{
    // In an area narrower than one cell (cellCols 0) the walk wraps only once:
    // the controls lie side by side on the row below, and the grid shows none.
    int col = 0;
    int row = 0;
    for (int n = 1; n <= cellCount; ++n) {
        if (col == cellCols) {
            col = 0;
            ++row;
        }
        checkPlace[n] = {cellSize * col + cellMargin + 35, cellSize * row + 36};
        labelPlace[n] = {cellSize * col + cellMargin + 55, cellSize * row + 82};
        ++col;
    }
}

int CellGrid::visibleCells() const
{
    const int64_t cells = static_cast<int64_t>(std::max(cellCols, 0)) * std::max(cellRows, 0);
    return static_cast<int>(std::min<int64_t>(cells, cellCount));
}
