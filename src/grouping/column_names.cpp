/*
 * Names a column by the joint in its key design record and formats its list entry, with 0 where
 * the index or the figure cannot be used.
 */
#include "grouping/column_names.h"

#include "input/numeric_range.h"

int32_t columnJoint(const Project& project, const SizeRow& row, int c)
{
    if (c < 1 || c > SizeRow::maxColumns)
        return 0;
    const int16_t idx = row.designIdx[c];
    if (idx < 1 || idx > Project::maxDesign)
        return 0;
    return roundedInt32(project.designRec[idx][rec::node]).value_or(0);
}

std::string columnEntryText(int32_t joint, int16_t reqSteel)
{
    return "  " + std::to_string(joint) + " ( " + std::to_string(reqSteel) + " )";
}
