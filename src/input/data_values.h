#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reading the values of an echoed data line: "    12. 1 0 0 0; 2 0 3.5 0".
// Positions are 1-based.

// A data line is one whose leading number is not 0; blank lines, page
// headings and titles are not.
bool isDataLine(std::string_view line);

// True for a line that is never data, wherever it stands: an echoed comment
// (blanks, the echo's line number and a point, then after blanks a "*":
// "   116. * X = 0  (0.6 ? 3.6)") or a page heading (it holds
// "-- PAGE NO.", whatever its job title starts with).
bool isCommentOrPageHeading(std::string_view line);

// The start of the first value after the line number, or nullopt when the
// line holds no further value.
std::optional<size_t> firstValueStart(std::string_view line);

// The start of the value that follows the one starting at q, or nullopt.
std::optional<size_t> nextValueStart(std::string_view line, size_t q);

// The value starting at q (read up to the next separator "*" at the latest
// once blanks have been starred).
double valueAt(std::string_view line, size_t q);

// Replaces every blank by "*"; positions do not change.
void starBlanks(std::string& line);
