/*
 * Formats through std::to_chars, so the decimal point does not depend on the locale.
 */
#include "input/decimal_text.h"

#include <array>
#include <charconv>

std::string floatText(float value)
{
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    // to_chars writes no terminating zero; result.ptr marks the end.
    return std::string(buffer.data(), result.ptr);
}
