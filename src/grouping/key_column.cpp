#include "grouping/key_column.h"

#include <algorithm>

int keyColumn(const Project& project, int16_t designIdx)
{
    const int nCols = std::clamp<int>(project.nCols, 0, Project::maxCols);
    for (int i = 1; i <= nCols; ++i)
        if (project.colRec[i][rec::designIdx] == static_cast<float>(designIdx))
            return i;
    return 0;
}
