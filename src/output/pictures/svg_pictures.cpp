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

void exportSvgPictures(const Tables& tables, const std::string& folder, FileLayer& files,
                       const ExportPictures& pictures)
{
    makeFolder(folder);
    const std::filesystem::path place = utf8Path(folder);
    if (pictures.groups)
        saveBytes(pictures.groups(tables), place / "Groups.svg", files);
    if (pictures.layout)
        saveBytes(pictures.layout(tables), place / "Layout.svg", files);
    for (int16_t zone = 2; pictures.zoneLayout && zone <= zoneCount(tables.project); ++zone)
        saveBytes(pictures.zoneLayout(tables, zone),
                  place / ("Layout-Z" + std::to_string(zone) + ".svg"), files);
}
