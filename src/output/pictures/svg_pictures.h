#pragma once

#include "files/file_layer.h"
#include "grouping/tables.h"
#include "output/pictures/drawn_pictures.h"

#include <string>

// Writes the Groups and the Layout picture as folder/Groups.svg and
// folder/Layout.svg, with height zones also the plan of each zone z from 2
// on as folder/Layout-Z<z>.svg, through files, each replacing a file there
// only when complete; pictures draws them (drawnPictures on a vector
// surface). The folder is made when missing. Throws FileError when the
// folder cannot be made or a file cannot be written.
void exportSvgPictures(const Tables& tables, const std::string& folder, FileLayer& files,
                       const ExportPictures& pictures);
