#include "grouping/group_numbering.h"

int16_t numberGroups(SizeRows& rows)
{
    int16_t g = 0;
    for (int r = 1; r <= rows.nRows; ++r) {
        SizeRow& row = rows.sizeRow[r];
        for (int k = 1; k <= row.nCand; ++k) {
            if (row.candCount[k] > 0) {
                ++g;
                row.groupNo[k] = g;
            }
        }
    }
    return g;
}
