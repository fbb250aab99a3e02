#pragma once

#include "grouping/size_rows.h"
#include "input/project.h"

#include <cstdint>
#include <string>

// How the lists and tables name a column of a size row: by the lower joint
// of its key design record, the joint the Groups sheet lists it under; its
// storeys are named by their member numbers.

// The joint that names column c (1..colCount) of row; 0 when its key
// record lies outside the design table.
int32_t columnJoint(const Project& project, const SizeRow& row, int c);

// One column of a column list: "  " joint " ( " reqSteel " )".
std::string columnEntryText(int32_t joint, int16_t reqSteel);
