#pragma once

#include "input/line_source.h"

#include <string>
#include <string_view>

// The names this program gives the two Indian design codes it reads.
namespace designCode {
constexpr std::string_view is456 = "IS 456"; // classic limit state design
constexpr std::string_view is13920 = "IS 13920"; // ductile detailing
} // namespace designCode

// The name of the design code that text names, or "" when it names none.
// text is one line of an ANL file (a design section title or heading) or the
// lines of one column design block, from its header to its tie line, joined.
// Tested in this order, the first that applies gives the name:
//  1. "IS 13920" when text contains "CONFINING REINFORCEMENT", "IS-13920" or
//     "IS13920" (a ductile block, or the title "IS-13920:2016   C O L U M N
//     D E S I G N   R E S U L T S");
//  2. "IS 456" when it contains "C O L U M N   N O." (the header of an
//     Indian-code column design block) or "IS-456" or "IS 456";
//  3. the text between "(" and the next ")" that follow "CONCRETE DESIGN" on
//     the same line, without surrounding blanks, as STAAD's heading for other
//     codes prints it: "STAAD.PRO CONCRETE DESIGN - (ACI-318-14)   v2.0" gives
//     "ACI-318-14";
//  4. "" otherwise (an empty bracket included).
// An ANL file's echoed input ("CODE ACI") is not a heading and names nothing.
std::string designCodeOf(std::string_view text);

// True when text names the ductile code: designCodeOf's first test alone.
bool namesIs13920(std::string_view text);

// The name of the design code of the first line from source on that names
// one (designCodeOf), or "" when no line does. Reads source to that line or to
// its end. Meant for a file without Indian-code column design blocks, whose
// design heading is the only place its code is named.
std::string firstDesignCode(LineSource& source);

// The design code of a whole file from what its blocks are: "IS 456",
// "IS 13920", "IS 456 and IS 13920" when it has blocks of both, "" when it has
// none.
std::string fileDesignCode(bool hasIs456Blocks, bool hasIs13920Blocks);
