#pragma once

#include <string>
#include <string_view>

// The job title of an echoed STAAD command line that opens the input,
// "     1. STAAD SPACE OFFICE BLOCK G+5" (SPACE, PLANE, FLOOR or TRUSS):
// what follows the structure type, without surrounding blanks ("OFFICE
// BLOCK G+5"). Empty for any other line and for a STAAD line without a
// title.
std::string jobTitleOf(std::string_view line);
