#pragma once

#include "input/project.h"

// Folds the design records of each column line into one colRec row: the key
// record (the line's lowest member with a design record) gives designIdx,
// memberNo, length, sizes and steelPct; the record with the largest reqSteel
// gives reqSteel, nBars and barDia; the largest tieDia and the smallest
// tieSpacing are kept. colLevel names each governing record by its
// "Columns" sheet row (colLines index + 2). Throws InputError past 6000
// columns or for a tie diameter outside 16 bits.
void condenseColumns(Project& project);
