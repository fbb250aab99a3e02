#pragma once

#include "draw/surface.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "output/pictures/plan_axes.h"
#include "reinforcement/catalogue.h"

#include <string>

// The scale of the plan, and the largest picture it is drawn in: a plan
// whose extent would need more pixels is drawn at a smaller scale.
constexpr double planPixelsPerCm = 0.45;
// The size of the plan's texts (grid names, marks), points.
constexpr float planFontSize = 12;
constexpr double maxPlanPixels = 60'000'000;

// Draws the plan of the columns of a zone's lowest storey (the members
// whose lower joint is the lowest level at or above the zone's start; zone
// 1, the default, is the ground storey) on surface at 0.45 pixel per cm, or
// at the largest smaller scale that keeps the surface within maxPlanPixels
// (texts and symbols keep their size; axes.pixelsPerCm holds the scale
// drawn at): adds the joint coordinates to the axis lists, shifts the plan
// (not the joint table) so the smallest x lies at 200 cm and the smallest z
// at 300 cm, resizes the surface to the plan, and per column between that
// level and the next draws its symbol by orientation code with its group label,
// reinforcement text and node number (12 pt Arial, black); then the grid
// bubbles and the file path along the bottom edge. Positions past 100
// distinct values of an axis are not drawn. The group labels are the numbers
// the Groups picture gave. The caller takes the picture from its surface.
void makeColumns(Surface& surface, const Project& project, const SizeRows& rows,
                 const Catalogue& catalogue, PlanAxes& axes, int16_t zone = 1);

// The note on the "Layout" sheet for a plan that makeColumns drew at a
// smaller scale than 0.45 pixel per cm ("The plan is drawn at 0.0123 pixel
// per cm instead of 0.45, ..."); empty for a plan at its own scale.
std::string planScaleNote(const PlanAxes& axes);
