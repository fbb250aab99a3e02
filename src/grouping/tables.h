#pragma once

#include "grouping/column_heights.h"
#include "grouping/size_rows.h"
#include "grouping/view_state.h"
#include "input/project.h"
#include "reinforcement/catalogue.h"

// The tables of one run: the project read from the ANL file, its size rows
// with their candidates and assignment, the bar catalogue, the state of the
// window's controls that the grouping drives, and the storeys of every
// column (made once the columns are condensed). The window or the batch
// run owns one on the heap (it is large) and hands it by reference to the
// start-up, the handlers and the export.
struct Tables {
    Project project;
    SizeRows rows;
    Catalogue catalogue;
    ViewState view;
    ColumnHeights heights;
};
