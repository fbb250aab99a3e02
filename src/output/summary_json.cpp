/*
 * Answers each call with one message on err and status 2.
 */
#include "output/summary_json.h"

#include <ostream>

int runSummary(const std::string& anlPath, std::ostream& out, std::ostream& err)
{
    (void)out;
    err << anlPath << ": the reader is not built yet\n";
    return 2;
}
