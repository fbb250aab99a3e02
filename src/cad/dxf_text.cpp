#include "cad/dxf_text.h"

#include <cstdint>
#include <cstdio>

namespace {

// The code point that starts at text[i] and its length in bytes; 0 bytes
// when the bytes there are no well-formed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
struct Decoded {
    char32_t point = 0;
    size_t length = 0;
};

Decoded decodeAt(std::string_view text, size_t i)
{
    const auto byte = [&text](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t first = byte(i);
    size_t length = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if (first < 0x80)
        return {first, 1};
    if ((first & 0xE0) == 0xC0) {
        length = 2, point = first & 0x1F, smallest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, point = first & 0x0F, smallest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, point = first & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (i + length > text.size())
        return {};
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {};
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {};
    return {point, length};
}

} // namespace

std::string dxfText(std::string_view utf8)
{
    std::string ascii;
    ascii.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const Decoded decoded = decodeAt(utf8, i);
        if (decoded.length == 0) {
            ascii += '?';
            ++i;
            continue;
        }
        i += decoded.length;
        const char32_t point = decoded.point;
        if (point == '%') {
            // "%%" starts a control code ("%%c", "%%d"): a run of them is
            // written as "%%%" each, the code for one percent sign.
            size_t run = 1;
            while (i < utf8.size() && utf8[i] == '%')
                ++run, ++i;
            for (size_t k = 0; k < run; ++k)
                ascii += run == 1 ? "%" : "%%%";
        } else if (point == '\\') {
            // A backslash of the text itself, so that what follows it never
            // reads as an escape ("\\U+0041" stays those eight characters).
            ascii += "\\U+005C";
        } else if (point >= 0x20 && point < 0x7F) {
            ascii += static_cast<char>(point);
        } else if (point == 0xD8 || point == 0x2300) {
            ascii += "%%c";
        } else if (point < 0x80) {
            ascii += '?';
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "\\U+%04X", static_cast<unsigned>(point));
            ascii += code;
        }
    }
    return ascii;
}
