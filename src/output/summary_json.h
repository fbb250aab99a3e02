#pragma once

#include <iosfwd>
#include <string>

// Reads the ANL file and prints what the reader found as one JSON object on
// out. A refused file prints its message on err and gives 2; else 0.
int runSummary(const std::string& anlPath, std::ostream& out, std::ostream& err);
