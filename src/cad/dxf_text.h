#pragma once

#include <string>
#include <string_view>

// A UTF-8 text as the ASCII a DXF text holds: printable ASCII as it is
// (a backslash as "\U+005C", so that no text of its own reads as an
// escape; percent signs that stand together as "%%%" each, so that they read as
// no control code), the diameter sign (U+00D8 or U+2300) as "%%c", any other character outside
// ASCII as "\U+XXXX" (four or more upper-case hex digits), and every byte
// that does not decode as UTF-8 (and every control character) as "?".
std::string dxfText(std::string_view utf8);
