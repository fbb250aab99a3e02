#pragma once

#include "input/project.h"

// Folds the design records of each zone of each column line (see
// input/zones.h; without breaks a line is one zone) into one colRec row,
// whose zone colZone keeps: the key record (the zone's lowest member with a
// design record) gives designIdx,
// memberNo, length, sizes and steelPct; the record with the largest reqSteel
// gives reqSteel, nBars and barDia; the largest tieDia and the smallest
// tieSpacing are kept; over the records with confining figures, the largest
// confDia, the smallest confSpacing and the longest confLength (0, 0, 0 for a
// column without such records). colLevel names each governing record by its
// "Columns" sheet row (colLines index + 2), 0 for confining figures a column
// does not have. The group cells (rowNo, candNo, arrangementNo) of every
// design record are cleared first. Throws InputError past 6000 columns or for
// a tie diameter outside 16 bits.
void condenseColumns(Project& project);
