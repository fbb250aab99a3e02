#pragma once

#include "input/project.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

// What the reader found, as one JSON object: the counts, unitFactor, the
// tables (rows 1 to their counts) and missedMembers. Floats are written so
// that they read back to the same 32-bit value.
nlohmann::json projectSummary(const Project& project);

// Reads the ANL file and prints what the reader found as one JSON object on
// out. A refused file prints its message on err and gives 2; else 0.
int runSummary(const std::string& anlPath, std::ostream& out, std::ostream& err);
