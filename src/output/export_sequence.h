#pragma once

#include "draw/surface.h"
#include "grouping/size_rows.h"
#include "input/project.h"
#include "output/plan_axes.h"
#include "reinforcement/catalogue.h"
#include "workbook/file_layer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The tables of one run, ready for the export: the project read from the
// ANL file, its size rows with their candidates and assignment, the bar
// catalogue, and the plan axes the plan drawing fills.
struct Session {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    std::unique_ptr<SizeRows> rows = std::make_unique<SizeRows>();
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    std::unique_ptr<PlanAxes> axes = std::make_unique<PlanAxes>();
};

// The start-up work without a window: reads the ANL file at anlPath,
// condenses the column lines, builds the size rows with every diameter
// allowed and the minimum spacing "50", groups the circular columns, makes
// the catalogue, and for every row selects its candidates, ticks them all
// and assigns its columns. Throws InputError for a file it cannot use.
Session startSession(const std::string& anlPath);

// Draws the picture of one sheet; gives the PNG bytes, or nothing when there
// is no picture to place.
using SheetPicture = std::function<std::vector<uint8_t>(Session& session)>;

// Hands a message of the export to the user ("Missed Columns ...",
// "Missed Members ...") and returns once it is read.
using ExportMessage = std::function<void(const std::string& text)>;

// The pictures placed at A1 of "Groups" and "Layout". The Groups picture
// is drawn after the groups are numbered, the Layout picture after the
// "Columns" sheet is written; an empty function leaves its sheet empty.
struct ExportPictures {
    SheetPicture groups;
    SheetPicture layout;
};

// The pictures of the export drawn on surface, which must outlive them: the
// Groups picture (its cells from cellMargin, the cell grid's margin) and the
// plan, each handed over as the surface's PNG. The missed-columns and
// missed-members messages are the export's to show.
ExportPictures drawnPictures(Surface& surface, int16_t cellMargin);

// The export, in its order: the groups are numbered and the missed-columns
// and missed-members messages handed to showMessage, the "Groups" picture,
// the "Columns" sheet, the "Layout" picture; then the workbook is saved at
// outPath through files, replacing a file there only when complete. Throws
// WorkbookError when the workbook cannot be made or saved.
void exportWorkbook(Session& session, const std::string& outPath, FileLayer& files,
                    const ExportPictures& pictures, const ExportMessage& showMessage);
