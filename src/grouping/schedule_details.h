#pragma once

#include "grouping/size_rows.h"
#include "grouping/steel_quantities.h"
#include "input/project.h"

#include <cstdint>

// What the bar schedule takes from the grouping for ties and cover: a
// group's tie and hoop, and the clear cover of a storey.

// A group's tie t at s and its confining hoop.
struct GroupTie {
    int16_t dia = 0;
    int16_t spacing = 0;
    Hoop hoop;

    // False for a spacing of 0 or less and the 1000 mm "no tie" value:
    // such a group's ties are not scheduled.
    bool known() const { return tieSpacingKnown(spacing); }
};

// The scheduled tie and hoop of candidate k of a size row (schedTie,
// schedHoop), and of a circular group: its tie and hoop made good for its
// bars by scheduledTie and scheduledHoop, its diameter as the lateral
// dimension.
GroupTie rectGroupTie(const SizeRow& row, int k);
GroupTie circGroupTie(const CircGroup& group);

// The clear cover to the main bars of the storey whose design record is
// record, mm: its block's "COVER:" figure, clearCover where it prints none.
double storeyCover(const Project& project, int record);
