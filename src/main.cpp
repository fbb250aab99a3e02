#include "output/export_run.h"
#include "output/summary_json.h"
#include "workbook/file_layer.h"

#include <cstring>
#include <iostream>

namespace {

int usage()
{
    std::cerr << "usage: colgroup [FILE.anl] | colgroup --summary FILE.anl"
                 " | colgroup --export OUT.xlsx FILE.anl\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--summary") == 0)
        return runSummary(argv[2], std::cout, std::cerr);
    if (argc == 4 && std::strcmp(argv[1], "--export") == 0) {
        PosixFileLayer files;
        return runExport(argv[2], argv[3], files, ExportPictures{}, std::cerr);
    }
    return usage();
}
