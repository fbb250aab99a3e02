#include "grouping/key_column.h"

#include "input/circ_groups.h"
#include "input/numeric_range.h"
#include "input/zones.h"

#include <algorithm>

KeyColumns::KeyColumns(const Project& project)
    : m_column(Project::maxDesign + 1, 0)
{
    const int nCols = std::clamp<int>(project.nCols, 0, Project::maxCols);
    for (int i = nCols; i >= 1; --i) {
        const float designIdx = project.colRec[i][rec::designIdx];
        if (designIdx >= 1 && designIdx <= Project::maxDesign
            && designIdx == static_cast<float>(static_cast<int>(designIdx)))
            m_column[static_cast<std::size_t>(designIdx)] = static_cast<int16_t>(i);
    }
}

int KeyColumns::of(int designIdx) const
{
    if (designIdx < 1 || designIdx > Project::maxDesign)
        return 0;
    return m_column[static_cast<std::size_t>(designIdx)];
}

int16_t circGroupOfColumn(const Project& project, int c)
{
    if (c < 1 || c > Project::maxCols)
        return 0;
    const DesignRow& column = project.colRec[static_cast<std::size_t>(c)];
    const int16_t g =
        findCircGroup(project, roundedInt16(column[rec::nBars]).value_or(0),
                      roundedInt16(column[rec::barDia]).value_or(0), zoneOfColumn(project, c));
    return g >= 1 && g <= Project::maxCircGroups ? g : 0;
}
