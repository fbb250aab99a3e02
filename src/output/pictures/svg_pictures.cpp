/*
 * Turns the drawing callbacks held in pictures into files. The folder is made first, then the
 * callbacks that are set give their bytes, which go to the path at the matching index of the name
 * list.
 */
#include "output/pictures/svg_pictures.h"

#include "files/utf8_path.h"
#include "input/zones.h"

#include <filesystem>

namespace {

// Writes bytes as the file at path through files.
void saveBytes(const std::vector<uint8_t>& bytes, const std::filesystem::path& path,
               FileLayer& files)
{
    writeInPlace(files, utf8Text(path),
                 [&] { files.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()); });
}

} // namespace

std::vector<std::string> svgPictureNames(int zones)
{
    std::vector<std::string> names = {"Groups.svg", "Layout.svg"};
    for (int z = 2; z <= zones; ++z)
        names.push_back("Layout-Z" + std::to_string(z) + ".svg");
    return names;
}

void exportSvgPictures(const Tables& tables, const std::string& folder, FileLayer& files,
                       const ExportPictures& pictures)
{
    makeFolder(folder);
    const std::filesystem::path place = utf8Path(folder);
    const std::vector<std::string> names = svgPictureNames(zoneCount(tables.project));
    if (pictures.groups)
        saveBytes(pictures.groups(tables), place / names[0], files);
    if (pictures.layout)
        saveBytes(pictures.layout(tables), place / names[1], files);
    // The zone number doubles as the index in names: with 3 zones the loop writes Layout-Z2.svg
    // and Layout-Z3.svg. With one zone names has two entries, so nothing runs.
    for (std::size_t zone = 2; pictures.zoneLayout && zone < names.size(); ++zone)
        saveBytes(pictures.zoneLayout(tables, static_cast<int16_t>(zone)), place / names[zone],
                  files);
}
