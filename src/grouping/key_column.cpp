/*
 * Turns the search for a design record's column into one table lookup, filled in a single pass.
 */
#include "grouping/key_column.h"

KeyColumns::KeyColumns(const Project& project)
    : m_column(Project::maxDesign + 1, 0)
{
    const int nCols = usedCols(project);
    // Runs downwards so that the lowest of several columns sharing a record is written last and
    // stays.
    for (int i = nCols; i >= 1; --i) {
        const float designIdx = project.colRec[i][rec::designIdx];
        if (designIdx >= 1 && designIdx <= Project::maxDesign
            && designIdx == static_cast<float>(static_cast<int>(designIdx)))
            m_column[designIdx] = static_cast<int16_t>(i);
    }
}

int KeyColumns::of(int designIdx) const
{
    if (designIdx < 1 || designIdx > Project::maxDesign)
        return 0;
    return m_column[designIdx];
}
