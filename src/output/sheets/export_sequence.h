#pragma once

#include "files/file_layer.h"
#include "files/run_date.h"
#include "grouping/tables.h"
#include "output/pictures/drawn_pictures.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Hands a message of the export to the user ("Missed Columns ...",
// "Missed Members ...") and returns once it is read.
using ExportMessage = std::function<void(const std::string& text)>;

// The export, in its order: the missed-columns and missed-members messages
// handed to showMessage, the "Groups" picture,
// the "Columns" sheet, the "Layout" picture, with zones a sheet "Layout Z"
// z with its plan for each zone z from 2 on, then after the last sheet the
// "Quantities", the "Checks" and the "Bar bending schedule" sheets, the
// Quantities and the schedule from one list of marks; then the workbook,
// created at date, is saved at outPath through files, replacing a file there
// only when complete. Throws FileError (WorkbookError from the workbook) when
// it cannot be made or saved.
void exportWorkbook(const Tables& tables, const std::string& outPath, FileLayer& files,
                    const RunDate& date, const ExportPictures& pictures,
                    const ExportMessage& showMessage);
