#pragma once

#include "files/file_layer.h"
#include "grouping/tables.h"
#include "output/pictures/drawn_pictures.h"

#include <string>
#include <vector>

// The names of the pictures in their folder, as exportSvgPictures writes
// them for a building of zones height zones: "Groups.svg", "Layout.svg",
// then "Layout-Z<z>.svg" at index z for each zone z from 2 on.
std::vector<std::string> svgPictureNames(int zones);

// Writes the Groups and the Layout picture, with height zones also the
// plan of each zone z from 2 on, in folder under their svgPictureNames,
// through files, each replacing a file there
// only when complete; pictures draws them (drawnPictures on a vector
// surface). The folder is made when missing. Throws FileError when the
// folder cannot be made or a file cannot be written.
void exportSvgPictures(const Tables& tables, const std::string& folder, FileLayer& files,
                       const ExportPictures& pictures);
