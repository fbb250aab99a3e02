#pragma once

#include <string>
#include <string_view>

// Texts made fit for a workbook (or any file that must hold UTF-8), which
// a reader refuses, or shows empty, when one byte of it is not UTF-8.

// bytes as valid UTF-8: every byte that does not belong to a well-formed
// UTF-8 sequence (a stray continuation byte, a cut or overlong sequence, a
// surrogate, a code point past U+10FFFF) becomes U+FFFD, the replacement
// character; well-formed text stays as it is. A path is read so, as the
// system's UTF-8 locale decodes it.
std::string validUtf8(std::string_view bytes);

// bytes as the text of one cell: valid UTF-8 as above, with each C0
// control character (codes 0 to 31: TAB, LF, CR ...) written as its
// visible symbol U+2400 + code (U+2409, U+240A, U+240D ...), so that
// nothing in it breaks a cell or a row.
std::string oneCellText(std::string_view bytes);
