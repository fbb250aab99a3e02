#pragma once

#include "draw/surface.h"
#include "grouping/size_rows.h"
#include "output/pictures/cell_grid.h"
#include "reinforcement/catalogue.h"

#include <array>
#include <cstdint>
#include <string>

// The candidate cells of the row detail: detailCellsPerLine to a line, the
// lines detailLinePitch pixels apart, the first at y = detailTop.
inline constexpr int detailCellsPerLine = 12;
inline constexpr int detailLinePitch = 150;
inline constexpr int detailTop = 5;

// Where the window puts the controls of one candidate cell.
struct CandidateControls {
    CellPlace check; // ChkSubG(k): shown here
    int16_t checkValue = 0; // its value, candOn(k): 1 ticked, 0 clear
    CellPlace label; // LabelCol(k): moved here and left hidden
};

// The controls of candidates 1..count, 1-based.
struct RowDetailControls {
    int16_t count = 0;
    std::array<CandidateControls, SizeRow::maxCandidates + 1> cand {};
};

// Draws the candidates of a size row on a surface the caller has cleared:
// the "Spacing" heading, then for every candidate k a cell, 12 to a line
// 100 pixels apart and lines 150 pixels apart from the grid's margin (and
// gutter pixels more, which keep the heading clear of the first cell), with
// the area and percentage text, the arrangement text, the clear spacing
// written upwards and the section sketch. Black is set first; the cells after
// row.firstFit (when it is not 0) are red, and the surface is left in the last
// colour used. Returns where the window puts each candidate's check box and
// count label.
RowDetailControls showRowDetail(Surface& surface, const CellGrid& grid, const SizeRow& row,
                                const Catalogue& catalogue, int gutter = 0);

// For a row without candidates, one sentence that says why and what to try
// (a smaller minimum spacing, more diameters); "" for a row with candidates.
std::string noCandidateHint(const SizeRow& row);
