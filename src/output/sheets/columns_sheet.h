#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"
#include "workbook/workbook.h"

#include <string>

// The column schedule as one text, TAB between cells: row 1 four blanks and
// the ANL path, row 2 the headings (both ended by CR), then one row per
// colLines entry ended by CR LF: empty for a separator, else the node (on a
// line's lowest member only, one blank on the others), the member, and from
// the member's first design record length, sizeB, sizeD, reqSteel, tieDia
// and tieSpacing, then on a column's key record its group label and
// reinforcement: "     C" g " " and the arrangement text with its area for a
// rectangular group, "     O" g and " nBars - barDia (area)" for a circular
// one, "missed" for a rectangular column in no group (red on the sheet;
// why is in the window's export and the batch's warning). Only when some
// design record has confining figures: row 2 also heads columns K, L and M
// "Conf. Dia", "Conf. Space", "Conf. L", and each member whose first design
// record has such figures shows them there.
std::string columnsText(const Project& project, const SizeRows& rows, const Catalogue& catalogue);

// Writes the schedule on sheet 1 from cell A1, then its column widths,
// alignments and the boxes round each column's governing area, tie diameter
// and tie spacing, of a column with confining figures round its governing
// confining diameter, spacing and length (K, L, M), and a heavier line under
// the last member of a zone of a column line (columns A to J) where the
// line's next zone begins. A format or box the workbook refuses is left out and the
// rest is still written; a refused paste throws WorkbookError.
void writeColumnsSheet(Workbook& workbook, const Project& project, const SizeRows& rows,
                       const Catalogue& catalogue);
