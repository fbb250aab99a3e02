#pragma once

#include "input/anl_cursor.h"

#include <string>
#include <string_view>

// The member number of a column design header, which curLine holds: the
// number after "C O L U M N   N O.". Refuses one that is not a whole number
// from 1 to 16777216, the range in which a 32-bit float holds every whole
// number ("PATH:LINE: the member number \"1.5\" of the column design header
// is not a whole number from 1 to 16777216").
float headerMemberNo(const AnlCursor& cursor);

// The member number of a design header line as written: the run of number
// characters (digits, signs, points, exponent letters) after the keyword and
// any blanks, "" when it holds no digit.
std::string writtenMemberNo(std::string_view header);
