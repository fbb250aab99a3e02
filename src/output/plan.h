#pragma once

#include "draw/surface.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "output/plan_axes.h"
#include "reinforcement/catalogue.h"

// Draws the plan of the columns of a zone's lowest storey (the members
// whose lower joint is the lowest level at or above the zone's start; zone
// 1, the default, is the ground storey) on surface at 0.45 pixel per cm:
// adds the joint coordinates to the axis lists, shifts the joint table and
// the lists so the smallest x lies at 200 cm and the smallest z at 300 cm,
// resizes the surface to the plan, and per column between that level and
// the next draws its symbol by orientation code with its group label,
// reinforcement text and node number (12 pt Arial, black); then the grid
// bubbles and the file path along the bottom edge. Positions past 100
// distinct values of an axis are not drawn. The group labels are the numbers
// the Groups picture gave. The caller takes the image from surface.png().
void makeColumns(Surface& surface, Project& project, const SizeRows& rows,
                 const Catalogue& catalogue, PlanAxes& axes, int16_t zone = 1);
