/*
 * Gives the bar schedule its tie, hoop and cover figures, reading a size row's from its stored
 * tables and working out a circular group's at each call.
 */
#include "grouping/schedule_details.h"

#include "grouping/scheduled_ties.h"
#include "reinforcement/selection.h"

GroupTie rectGroupTie(const SizeRow& row, int k)
{
    if (k < 1 || k > SizeRow::maxCandidates)
        return {};
    return {row.schedTie[0][k], row.schedTie[1][k],
            Hoop {row.schedHoop[0][k], row.schedHoop[1][k], row.schedHoop[2][k]}};
}

GroupTie circGroupTie(const CircGroup& group)
{
    // The group has one bar diameter, which serves as both the smallest and the largest bar.
    const TieFigures tie =
        scheduledTie({group.tieDia, group.tieSpacing}, group.dia, group.barDia, group.barDia);
    const Hoop file {group.confDia, group.confSpacing, group.confLength};
    const Hoop hoop = file.present() ? scheduledHoop({&file, 1}, group.dia, group.barDia) : Hoop {};
    return {tie.dia, tie.spacing, hoop};
}

double storeyCover(const Project& project, int record)
{
    if (record < 1 || record > Project::maxDesign)
        return clearCover;
    const float cover = project.blockCover[record];
    // A figure of 0 or less counts as not printed.
    return cover > 0 ? cover : clearCover;
}
