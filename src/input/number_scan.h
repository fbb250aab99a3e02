#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The numeric value at the start of text. Blanks, tabs and line feeds are
// ignored wherever they stand; then an optional sign, digits, optionally a
// point and more digits, and optionally an exponent (E or D in either case,
// an optional sign and digits; an exponent letter not followed by a digit
// ends the number before the letter). Reading stops at the first character
// that cannot continue the number; text without a leading number gives 0.
// ".5" reads as 0.5 and "5." as 5. A number beyond the range of a double
// gives plus or minus infinity (callers refuse it); one too small for a
// double gives 0.
double leadingNumber(std::string_view text);

// Number characters of the ANL reader, as skipNonNumeric and skipNumeric
// see them: "-", ".", "/" and the digits. Every other byte (blanks, "+",
// "E", "*", control bytes, NUL, bytes outside 7-bit ASCII) is a separator.

// The 1-based position of the first number character at or after the 1-based
// position p, or nullopt when none stands between p and the end of the line.
std::optional<size_t> skipNonNumeric(std::string_view line, size_t p);

// The 1-based position of the first separator after the run of number
// characters that starts at the 1-based position p, or line.size() + 1 when
// the run reaches the end of the line.
size_t skipNumeric(std::string_view line, size_t p);
