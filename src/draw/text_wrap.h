#pragma once

#include <cstddef>
#include <string>
#include <vector>

// text broken into lines of at most maxChars characters at blanks outside
// parentheses, so that "7 ( 5563 )" stays whole (at every blank when
// keepParentheses is false); a piece longer than a line stands on a line
// of its own; a parenthesis stays with the piece before it. Runs of blanks
// between pieces become one.
std::vector<std::string> wrapText(const std::string& text, std::size_t maxChars,
                                  bool keepParentheses = true);
