#include "grouping/schedule_details.h"

#include "reinforcement/selection.h"

GroupTie rectGroupTie(const SizeRow& row, int k)
{
    const auto kk = static_cast<std::size_t>(k);
    return {row.candTie[0][kk], row.candTie[1][kk],
            Hoop {row.candConf[0][kk], row.candConf[1][kk], row.candConf[2][kk]}};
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
