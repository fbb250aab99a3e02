#pragma once

#include <string>
#include <string_view>

// The analysis program's version as a line of the file's banner names it:
// the word after "Version" on a line that starts with "*" after its blanks
// ("             *           Version  25.00.01.424                  *" gives
// "25.00.01.424"), when that word starts with a digit; "" for any other line.
std::string bannerVersion(std::string_view line);
