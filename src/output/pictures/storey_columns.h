#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"
#include "output/pictures/plan_axes.h"
#include "reinforcement/catalogue.h"

#include <cstdint>
#include <string>
#include <vector>

// The texts the plan prints beside a column, each empty when it has none:
// the group label ("C3", "O2"), the bars ("(4-32  4-20)", "(8 - 16)") and
// the node number of its design record.
struct ColumnTexts {
    std::string label;
    std::string bars;
    std::string node;
};

// A column of a storey: the member from a joint on the storey's level to a
// joint on the next level at the same plan position.
struct StoreyColumn {
    int ix = 0; // its x line, 1..count of gridX
    int iz = 0; // its z line, 1..count of gridZ
    int32_t member = 0;
    int design = 0; // its member's first design record, 0 when it has none
    ColumnTexts texts;
};

// Adds every joint's x, y and z (those that fit 16 bits) to the axis lists
// with addDistinct and sorts them; values the lists held before stay.
void collectAxes(const Project& project, PlanAxes& axes);

// The index in gridY of the lowest level at or above the zone's start (1,
// the ground storey, for zone 1), or one past the list when no level is.
int storeyIndex(const Project& project, const PlanAxes& axes, int16_t zone);

// The columns of the storey whose lower level is gridY(storey), x line
// outer and z line inner, found through the axis lists as they stand,
// which must hold the joint table's coordinates as it stands: at every
// position with a joint on that level and one on the next (the later joint
// in the table wins a shared position) joined by a member. The group labels
// are those of groupNo. Positions past 100 distinct values of an axis are
// not looked at.
std::vector<StoreyColumn> storeyColumns(const Project& project, const SizeRows& rows,
                                        const Catalogue& catalogue, const PlanAxes& axes,
                                        int storey);
