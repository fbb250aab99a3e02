#pragma once

#include "reinforcement/catalogue.h"

#include <cstdint>
#include <string>

// The reinforcement text of arrangement index (1..nArrangements): the bars of
// the whole section counted by diameter, "  4-20  8-16  ", followed by the
// area rounded up in parentheses, "(1710)", unless noArea is true. An index
// outside 1..nArrangements gives the empty text.
std::string arrangementText(const Catalogue& catalogue, int16_t index, bool noArea);

// arrangementText without the blanks around it: "4-20  8-16", "4-20  8-16  (1710)".
std::string trimmedArrangementText(const Catalogue& catalogue, int16_t index, bool noArea);
