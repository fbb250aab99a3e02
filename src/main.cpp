#include "output/summary_json.h"

#include <cstring>
#include <iostream>

namespace {

int usage()
{
    std::cerr << "usage: colgroup [FILE.anl] | colgroup --summary FILE.anl\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--summary") == 0)
        return runSummary(argv[2], std::cout, std::cerr);
    return usage();
}
