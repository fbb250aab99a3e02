#pragma once

#include "workbook/workbook.h"

// Sets sheet to print on A4 landscape, one page wide, with rows firstRow to
// lastRow (1-based) repeated at the top of every page.
void printWithHeadingRows(Workbook& workbook, int sheet, int firstRow, int lastRow);
