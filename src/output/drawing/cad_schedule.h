#pragma once

#include "cad/cad_drawing.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "output/drawing/cad_layout.h"
#include "reinforcement/catalogue.h"

#include <string>
#include <vector>

// text broken into lines of at most maxChars characters at blanks outside
// parentheses, so that "7 ( 5563 )" stays whole; a piece longer than a line
// stands on a line of its own; a parenthesis stays with the piece before
// it. Runs of blanks between pieces become one.
std::vector<std::string> wrapText(const std::string& text, size_t maxChars);

// Draws the group schedule with its top-left corner at (left, top), mm: a
// title row "COLUMN SCHEDULE", then one cell per group, six to a line (the
// square root of their number when that is more),
// rectangular groups in row and candidate order (those with candCount > 0,
// marked C and their groupNo), then the circular groups (O1, O2 ...). A
// cell holds the mark, the size, the section at true size with its bars as
// circles of their diameter at the clear cover, the bars, the ties, the
// confining hoops where the group has them, and the columns; lines and
// bars on SCHEDULE, texts on SCHEDULE-TEXT. The
// missed-columns and missed-members messages follow below the table.
// Returns what it covers.
CadExtent drawCadSchedule(CadDrawing& drawing, const Project& project, const SizeRows& rows,
                          const Catalogue& catalogue, double left, double top);
