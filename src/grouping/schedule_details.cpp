#include "grouping/schedule_details.h"

#include "reinforcement/selection.h"

GroupTie rectGroupTie(const SizeRow& row, int k)
{
    return {row.candTie[0][k], row.candTie[1][k],
            Hoop {row.candConf[0][k], row.candConf[1][k], row.candConf[2][k]}};
}

GroupTie circGroupTie(const CircGroup& group)
{
    return {group.tieDia, group.tieSpacing,
            Hoop {group.confDia, group.confSpacing, group.confLength}};
}

double storeyCover(const Project&, int)
{
    return clearCover;
}
