#pragma once

#include "files/file_layer.h"
#include "workbook/workbook.h"

#include <string>

// Writes the workbook as an .xlsx file at path. The file is built in a
// private temporary folder, then copied through files into a new temporary
// file in path's folder and renamed over path only when complete: a failed
// save leaves no partial file and no temporary file behind, and a file
// already at path is replaced only by a complete new one. Cells keep their
// kind (number or text; text is never read as a formula), every written cell
// gets its combined format, and pictures show one image pixel per screen
// pixel. The workbook says it was created and last changed at
// workbook.created(). What libxlsxwriter prints on stderr while building the file goes
// to stderr again, each line after "colgroup: ". Throws WorkbookError.
void saveWorkbook(const Workbook& workbook, const std::string& path, FileLayer& files);
