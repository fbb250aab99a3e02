#pragma once

#include "input/project.h"

// The closing steps of the ANL reader, run once the file has been read.

// Swaps jointA and jointB of every member whose start joint has a larger y,
// a larger x or a larger z than its end joint (tested in that order); a
// joint number not in jointCoord counts as lying at (0, 0, 0).
void orientMembers(Project& project);

// Sets designRec node to jointA of the first member row with the record's
// memberNo; a record whose member is not in memberInc keeps node 0.
void fillDesignNodes(Project& project);

// Appends a blank and the member number to missedMembers for every column
// line member that has no design record, in colLines order.
void fillMissedMembers(Project& project);

// Orients the members, builds the column lines (plan axes x and z, vertical
// axis y), then fills the design nodes and missedMembers.
void runClosingSteps(Project& project);
