#pragma once

#include "grouping/column_heights.h"
#include "grouping/key_column.h"
#include "grouping/size_rows.h"
#include "grouping/steel_quantities.h"
#include "input/project.h"

#include <string>

// The storeys of the row's columns (storeys, firstStorey, leastB) from the
// columns' lines, whether each column's own hoop (its condensed record's
// confining figures) is too close (hoopTooClose), why it has an undesigned
// storey (notDesigned: the first member of its line without a record that
// the file lists among its undesignedBlocks), and the row's clear
// cover: the largest of its storeys'. A column whose key record keys no
// line has no storeys and a leastB of the row's sizeB.
void attachStoreys(const Project& project, const ColumnHeights& columns,
                   const KeyColumns& keyColumns, SizeRow& row);

// The confining hoop of condensed record i, 0 figures when it has none.
Hoop columnHoop(const Project& project, int i);

// How a message names a storey: "member 327 (300 X 450 at 7.9–11.1 m)",
// the levels in metres with one decimal.
std::string storeyText(const Project& project, const StoreyFigures& storey);
