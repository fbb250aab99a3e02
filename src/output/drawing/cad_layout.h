#pragma once

#include "cad/cad_drawing.h"
#include "grouping/size_rows.h"
#include "input/member_records.h"
#include "input/project.h"
#include "output/pictures/plan_axes.h"
#include "reinforcement/catalogue.h"

// The rectangle a part of the drawing covers, model-space millimetres.
struct CadExtent {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

// The size of a column as the layout draws it, mm. A column without a
// design record of its own takes the section that keys its column line,
// and a nominal 300 mm square when neither gives one.
struct ColumnSection {
    bool circular = false;
    double alongX = 0; // sizeD (sizeB for a BETA 90 member); the diameter when circular
    double alongY = 0; // sizeB (sizeD for a BETA 90 member); the diameter when circular
};

// The section of the member of a ground column whose design record is
// design (0 for none): sizeD along x and sizeB along y, exchanged for a
// member listed in beta90List; a circle of diameter sizeB when sizeD is 0
// or less.
ColumnSection columnSection(const Project& project, const MemberRecords& records, int32_t member,
                            int design);

// Draws the column layout of a zone's lowest storey (storeyIndex; zone 1,
// the default, is the ground storey) at true scale and at the model's own
// coordinates, x = joint x times 10 plus shiftX and y = -(joint z times 10)
// in mm, each joint coordinate with siteOrigin's added back: every ground
// column as its section centred on its joint, solid-hatched when it has a
// design record, on COLUMNS; above it to its right its size (along x "x"
// along y, or the diameter and "Ø") on COLUMN-SIZES and its mark: the group
// label on COLUMN-MARKS, "ND" on COLUMN-MARKS-ND when its column line has
// no design record, "M" on COLUMN-MARKS-M when the grouping left it out;
// for a rectangular column with a size, the distances from its grid lines
// to its faces as dimensions below and left of it on COLUMN-OFFSETS. The
// grid lines of the Layout picture (the first x and z line, and every line
// that carries a column) in the centre linetype on GRID, their bubbles and
// letters or numbers on GRID-TEXT; the spacings between neighbouring drawn
// lines as a chain of dimensions and, with three lines or more, the
// overall length further out, on DIMENSIONS. Texts in the mark and
// dimension styles. axes are the joint table's axis lists (collectAxes).
// Returns what it covers.
CadExtent drawCadLayout(CadDrawing& drawing, const Project& project, const SizeRows& rows,
                        const Catalogue& catalogue, const PlanAxes& axes, int16_t zone = 1,
                        double shiftX = 0);
